/*
 * Runs one level of play: initialize builds the scene, the clock, the head-up display and the tap
 * effect, and the rest reacts to their events. Each timer tick redraws the time, and its
 * completion leads to the lose screen, while LEVEL_WON from the scene leads to the win screen.
 * Both endings close the timed event opened at the start.
 */
#include "games/tombrel/game_screen.h"

#include "games/common/flow_main.h"
#include "games/common/game_variables.h"
#include "games/common/tap_effect.h"
#include "games/module/game_module.h"
#include "games/tombrel/game_constants.h"
#include "kit/screens/part_names.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace tombrel {

namespace {

constexpr common::PlayHudDef HUD = {.clockPath = "a_mc.time_txt", .logsTime = false};

}  // namespace

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    const common::GameVariables& vars = main->vars();
    // LEVEL counts from 0 and the sound names from 1, so LEVEL 1 plays "Level2Sound".
    kit::SoundManager::callBack().playSound("Level" + std::to_string(vars.LEVEL + 1) + "Sound");
    _level = vars.LEVEL < GameConstants::LEVEL_TIME.size() ? vars.LEVEL : 0;
    if (_level != vars.LEVEL)
        runtime::log("tombrel: GameScreen: level " + std::to_string(vars.LEVEL) +
                     " does not exist; playing level 0");
    _levelTime = GameConstants::LEVEL_TIME[_level];

    _levelUI = main->library().create<Scene>("LevelUI_" + std::to_string(_level));
    if (_levelUI) {
        _levelUI->setName(std::string(kit::part_names::LEVEL));
        addChild(_levelUI);
        addListener(_levelUI.get(), Scene::PRANK_ENDED, runtime::listen(this, &GameScreen::onPrankEnded));
        addListener(_levelUI.get(), Scene::LEVEL_WON, runtime::listen(this, &GameScreen::onWon));
    }
    main->logEvent(main->levelEventName("Start"), {{"Source", vars.INGAME_FROM}});
    main->startTimedEvent(main->timedEventName());
    request(games::requests::SHOWMINIBANNER);

    // One tick per 1000 ms, repeated _levelTime times: 220 ticks make 220 seconds, and then
    // TIMER_COMPLETE fires.
    _gameTimer = runtime::Timer::create(1000, static_cast<int>(_levelTime));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER, runtime::listen(this, &GameScreen::onTick));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER_COMPLETE,
                runtime::listen(this, &GameScreen::onTimeOut));

    _hud = main->library().create("HUDUI");
    if (_hud) {
        _hud->setName(std::string(kit::part_names::HUD));
        _hud->setY(HUD_Y);
        addChild(_hud);
    }
    _playHud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(_hud), HUD);
    if (auto* button = _playHud.labelHintButton(main->text('G')))
        addListener(button, runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &GameScreen::onHint));
    // Shows the full time at once; otherwise the field would keep its old text until the first
    // tick.
    showTime();

    _hitClickEffect = common::addTapEffect(main->library(), "EffectUI", *this);
    // The scene keeps only weak references to the timer and the effect, so both must exist by now
    // and stay owned by this screen.
    if (_levelUI) _levelUI->start(_gameTimer, _hitClickEffect);
    _gameTimer->start();
}

void GameScreen::onPrankEnded() {
    _playHud.hint().close();
}

void GameScreen::onWon() {
    auto main = flowMain();
    if (!main) return;
    main->endTimedEvent(main->timedEventName());
    main->show(common::FlowMain::Screen::Win);
}

void GameScreen::onTick() {
    showTime();
}

void GameScreen::onTimeOut() {
    auto main = flowMain();
    if (!main) return;
    // Disarms the scene first, so that no press can start another clip once the time is up.
    if (_levelUI) _levelUI->endPlay();
    main->endTimedEvent(main->timedEventName());
    main->show(common::FlowMain::Screen::Lose);
}

void GameScreen::onHint() {
    auto main = flowMain();
    if (!main || !_levelUI || _levelUI->eventID < 1) return;
    const auto& hints = main->vars().hints;
    // The hints of all levels lie in one list, five per level: level 1 with eventID 3 gives 1 * 5
    // + 2 = 7. An index past the end opens an empty hint.
    std::size_t index = _level * Scene::PRANKS + static_cast<std::size_t>(_levelUI->eventID - 1);
    _playHud.hint().open(index < hints.size() ? hints[index] : std::string());
}

void GameScreen::showTime() {
    // Time left is the total less the ticks so far: 220 - 30 shows 190. Without a timer the full
    // time is shown.
    _playHud.showTime(static_cast<int>(_levelTime) - (_gameTimer ? _gameTimer->currentCount() : 0));
}

}  // namespace tombrel
