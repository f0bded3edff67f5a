/*
 * Plays one level from set-up to win or loss. initialize builds the art, the level timeline, the
 * clock and the HUD in turn, and from then on events drive the screen. Taps on continue_btn step
 * the timeline, whose LEVEL_OVER event shows the win, while the timer counts down and shows the
 * loss when it runs out. The HUD's clock is worked out from _levelTime and the timer's count.
 */
#include "games/quessa/game_screen.h"

#include "games/common/flow_main.h"
#include "games/common/tap_effect.h"
#include "games/module/game_module.h"
#include "games/quessa/game_constants.h"
#include "games/quessa/level_timelines.h"
#include "kit/screens/part_names.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"
#include "runtime/display/sprite.h"

namespace quessa {

namespace req = games::requests;

// Every "+" coloured; the panel opens a little further than the common one and never closes.
const common::PlayHudDef GameScreen::HUD = {.panel = {.closedX = 300,
                                                      .openX = -370,
                                                      .seconds = 0.4,
                                                      .opensOnlyWhenClosed = true,
                                                      .closesOnlyWhenOpen = true,
                                                      .coloursEveryPlus = true}};

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    // Without the main flow the screen stays bare: no level, no clock, no HUD.
    if (!main) return;
    request(req::SHOWMINIBANNER);
    const auto& library = main->library();
    int level = static_cast<int>(main->vars().LEVEL);
    // LEVEL counts from 0, so 0 to 6 are valid, and index 0 is what the log calls level 1. The
    // correction comes before level is used as an index into the constant arrays, which do no
    // range check of their own.
    if (level < 0 || level >= GameConstants::TOTAL_LEVELS) {
        runtime::log("quessa: play screen: level " + std::to_string(level) +
                     " out of range; playing level 1");
        level = 0;
    }

    auto art = std::make_shared<runtime::Sprite>();
    if (auto bg = library.create("BgGlobal")) art->addChild(bg);
    // May be null. The screen then still runs its clock and HUD, but with no timeline to send
    // LEVEL_OVER it can only end in a loss.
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
    // The level number in the sound's name is the corrected index, counted from 0.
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
    // One tick per 1000 ms, as many ticks as the level has seconds: 60 for each level at present.
    // The listeners are added before the start so that no tick goes unheard.
    _gameTimer = runtime::Timer::create(1000, _levelTime);
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER, runtime::listen(this, &GameScreen::onTimer));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER_COMPLETE,
                runtime::listen(this, &GameScreen::onTimerComplete));
    _gameTimer->start();

    tapMc = common::addTapEffect(library, "TapMc", *this);
    _hud = library.create("HUDUI");
    if (_hud) {
        _hud->setName(std::string(kit::part_names::HUD));
        // Replaces the PlayHud made with the screen around an empty container. If HUDUI cannot be
        // created, that first one stays in use.
        _playHud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(_hud), HUD);
        auto* button = _playHud.labelHintButton(main->text('G'));
        const auto& hints = main->vars().hints;
        // Without the hub the list is empty: the panel then shows nothing.
        auto index = static_cast<std::size_t>(level);
        _playHud.hint().setHint(index < hints.size() ? hints[index] : std::string());
        addChild(_hud);
        if (button)
            addListener(button, runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &GameScreen::onHint));
        // Shows the full time at once; the first tick comes only a second later.
        _playHud.showTime(_levelTime);
    }
}

// Each tap plays the level on to its next stop. Level 0 stops at frames 1, 40 and 169, so two taps
// finish it: the first runs to 40, the second to 169, which sends LEVEL_OVER.
void GameScreen::onContinue(runtime::TouchEvent& e) {
    kit::SoundManager::callBack().playSound("tap_snd", false);
    if (tapMc) common::playTapEffect(*tapMc, e.stageX, e.stageY);
    if (_levelUI) _levelUI->playOn();
}

// Stops the clock before showing the win, or it could still run out and call for the lose screen
// as well.
void GameScreen::onLevelOver() {
    auto main = flowMain();
    if (!main) return;
    _gameTimer->stop();
    main->show(common::FlowMain::Screen::Win);
}

void GameScreen::onTimer() {
    // The count goes up while the clock goes down: with 60 seconds the first tick shows 59 and the
    // last shows 0.
    _playHud.showTime(_levelTime - _gameTimer->currentCount());
}

void GameScreen::onTimerComplete() {
    if (auto main = flowMain()) main->show(common::FlowMain::Screen::Lose);
}

// HUD sets opensOnlyWhenClosed, so a tap while the panel is open does not open it again.
void GameScreen::onHint() {
    _playHud.hint().open();
}

}  // namespace quessa
