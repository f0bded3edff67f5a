#include "games/quessa/game_screen.h"

#include "games/common/main_level.h"
#include "games/module/game_module.h"
#include "games/quessa/game_constants.h"
#include "games/quessa/level_timelines.h"
#include "games/quessa/main.h"
#include "kit/screens/part_names.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

namespace quessa {

namespace req = games::requests;

// Every "+" coloured; the panel opens a little further than the common one and never closes.
const common::HintPanelDef GameScreen::HINT_PANEL = {.closedX = 300,
                                                     .openX = -370,
                                                     .seconds = 0.4,
                                                     .opensOnlyWhenClosed = true,
                                                     .closesOnlyWhenOpen = true,
                                                     .coloursEveryPlus = true};

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = std::dynamic_pointer_cast<Main>(flowMain());
    if (!main) return;
    request(req::SHOWMINIBANNER);
    const auto& library = main->library();
    int level = main->currentLevel();
    if (level < 0 || level >= GameConstants::TOTAL_LEVELS) {
        runtime::log("quessa: play screen: level " + std::to_string(level) +
                     " out of range; playing level 1");
        level = 0;
    }

    auto art = std::make_shared<runtime::Sprite>();
    if (auto bg = library.create("BgGlobal")) art->addChild(bg);
    _levelUI = library.create<common::LevelTimeline>(common::LevelTimeline::className(level));
    if (_levelUI) {
        _levelUI->setName(std::string(kit::part_names::LEVEL));
        const auto& at = GameConstants::UI_REG_POINTS[static_cast<std::size_t>(level)];
        _levelUI->setX(at.x);
        _levelUI->setY(at.y);
        art->addChild(_levelUI);
    } else {
        runtime::log("quessa: " + library.fileName() + ": " + common::LevelTimeline::className(level) +
                     ": no level timeline; the level cannot be played");
    }
    setUI(art);

    main->logEvent(main->levelEventName("Start"), {{"Source", main->vars().INGAME_FROM}});
    main->logEvent("Start Screen");
    kit::SoundManager::callBack().playSound(std::string(main->def().levelMusicPrefix) +
                                            std::to_string(level));

    if (_levelUI) {
        if (auto* button = _levelUI->getChildByName("continue_btn"))
            addListener(button, runtime::TouchEvent::TOUCH_TAP,
                        runtime::listen(this, &GameScreen::onContinue));
        else
            runtime::log("quessa: " + library.fileName() + ": " + _levelUI->name() +
                         ": no continue_btn; the level cannot be stepped");
        addListener(_levelUI.get(), LEVEL_OVER, runtime::listen(this, &GameScreen::onLevelOver));
    }

    _levelTime = GameConstants::LEVEL_TIME[static_cast<std::size_t>(level)];
    _gameTimer = runtime::Timer::create(1000, _levelTime);
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER, runtime::listen(this, &GameScreen::onTimer));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER_COMPLETE,
                runtime::listen(this, &GameScreen::onTimerComplete));
    _gameTimer->start();

    tapMc = library.create("TapMc");
    if (tapMc) {
        // The effect lands where the finger is: it must never take the next tap itself.
        tapMc->setMouseEnabled(false);
        tapMc->setMouseChildren(false);
        addChild(tapMc);
    }

    _hud = library.create("HUDUI");
    if (_hud) {
        _hud->setName(std::string(kit::part_names::HUD));
        _hint =
            common::HintPanel(std::static_pointer_cast<runtime::DisplayObjectContainer>(_hud), HINT_PANEL);
        if (auto* label = dynamic_cast<runtime::TextField*>(_hud->findByPath("hint_btn.mc.hint_txt")))
            label->setText(main->text('G'));
        const auto& hints = main->vars().hints;
        // Without the hub the list is empty: the panel then shows nothing.
        auto index = static_cast<std::size_t>(level);
        _hint.setHint(index < hints.size() ? hints[index] : std::string());
        addChild(_hud);
        if (auto* button = _hint.button())
            addListener(button, runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &GameScreen::onHint));
        showTime(_levelTime);
    }
}

void GameScreen::onContinue(runtime::TouchEvent& e) {
    kit::SoundManager::callBack().playSound("tap_snd", false);
    if (tapMc) {
        auto at = globalToLocal({e.stageX, e.stageY});
        tapMc->setX(at.x);
        tapMc->setY(at.y);
        tapMc->gotoAndPlay(2);
    }
    if (_levelUI) _levelUI->playOn();
}

void GameScreen::onLevelOver() {
    auto main = flowMain();
    if (!main) return;
    _gameTimer->stop();
    main->show(common::FlowMain::Screen::Win);
}

void GameScreen::onTimer() {
    showTime(_levelTime - _gameTimer->currentCount());
}

void GameScreen::onTimerComplete() {
    if (auto main = flowMain()) main->show(common::FlowMain::Screen::Lose);
}

void GameScreen::onHint() {
    _hint.open();
}

void GameScreen::showTime(int secondsLeft) {
    if (!_hud) return;
    if (auto* field = dynamic_cast<runtime::TextField*>(_hud->findByPath("time_tf")))
        field->setText(common::MainLevel::formatTime(secondsLeft));
}

}  // namespace quessa
