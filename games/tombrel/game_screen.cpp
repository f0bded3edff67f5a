#include "games/tombrel/game_screen.h"

#include "games/common/flow_main.h"
#include "games/common/game_variables.h"
#include "games/common/tap_effect.h"
#include "games/module/game_module.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_constants.h"
#include "kit/screens/part_names.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace tombrel {

namespace {

constexpr int EVENTS_PER_LEVEL = 5;
constexpr common::PlayHudDef HUD = {.clockPath = "a_mc.time_txt", .logsTime = false};

}  // namespace

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    const common::GameVariables& vars = main->vars();
    kit::SoundManager::callBack().playSound("Level" + std::to_string(vars.LEVEL + 1) + "Sound");
    _level = vars.LEVEL < GameConstants::LEVEL_TIME.size() ? vars.LEVEL : 0;
    if (_level != vars.LEVEL)
        runtime::log("tombrel: GameScreen: level " + std::to_string(vars.LEVEL) +
                     " does not exist; playing level 0");
    _levelTime = GameConstants::LEVEL_TIME[_level];

    _levelUI = main->library().create("LevelUI_" + std::to_string(_level));
    if (_levelUI) {
        _levelUI->setName(std::string(kit::part_names::LEVEL));
        addChild(_levelUI);
    }
    main->logEvent(main->levelEventName("Start"), {{"Source", vars.INGAME_FROM}});
    main->startTimedEvent(main->timedEventName());
    request(games::requests::SHOWMINIBANNER);

    _gameTimer = runtime::Timer::create(1000, static_cast<int>(_levelTime));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER, runtime::listen(this, &GameScreen::onTick));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER_COMPLETE,
                runtime::listen(this, &GameScreen::onTimeOut));
    _currentEvent = 0;
    _currentSubEvent = 0;

    _hud = main->library().create("HUDUI");
    if (_hud) {
        _hud->setName(std::string(kit::part_names::HUD));
        _hud->setY(HUD_Y);
        addChild(_hud);
    }
    _playHud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(_hud), HUD);
    eventID = 1;
    createEvent();
    if (auto* button = _playHud.labelHintButton(main->text('G')))
        addListener(button, runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &GameScreen::onHint));
    _press = runtime::listen(this, &GameScreen::onObstaclePress);
    armObject();
    setGlow(1, false);
    showTime();

    _hitClickEffect = common::addTapEffect(main->library(), "EffectUI", *this);
    if (auto* holder = eventContainer())
        addListener(holder, EVENT_FINISHED, runtime::listen(this, &GameScreen::onEventFinished));
    else if (_levelUI)
        runtime::log("tombrel: LevelUI_" + std::to_string(_level) + ": no container; no prank can end");
    _gameTimer->start();
}

runtime::DisplayObjectContainer* GameScreen::eventContainer() const {
    return _levelUI ? _levelUI->getChild<runtime::DisplayObjectContainer>("container") : nullptr;
}

void GameScreen::createEvent() {
    if (event_mc) {
        if (auto* holder = event_mc->parent()) holder->removeChild(event_mc.get());
        event_mc.reset();
    }
    auto main = flowMain();
    auto* holder = eventContainer();
    if (!main || !holder || eventID < 1 || eventID > EVENTS_PER_LEVEL) return;
    event_mc = main->library().create("Event_" + std::to_string(_level) + "_" + std::to_string(eventID));
    if (!event_mc) return;
    const EventPlacement& place = PLACEMENTS[_level];
    double scale = place.scales[eventID - 1];
    event_mc->setX(place.x);
    event_mc->setY(place.y);
    event_mc->setScaleX(scale);
    event_mc->setScaleY(scale);
    holder->addChild(event_mc);
}

void GameScreen::armObject() {
    if (!_levelUI || _currentEvent >= EVENTS_PER_LEVEL || _currentSubEvent > 1) return;
    _levelUI->gotoAndStop("event" + std::to_string(_currentEvent + 1));
    const EventPair& pair = eventsOf(_level)[_currentEvent];
    _eventObstacle = std::string(_currentSubEvent == 0 ? pair.first : pair.second);
    auto* object = _levelUI->getChildByName(_eventObstacle);
    if (!object) {
        runtime::log("tombrel: LevelUI_" + std::to_string(_level) + ": no object " + _eventObstacle +
                     "; it cannot be pressed");
        return;
    }
    object->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, _press);
    _armed = object->self();
    setGlow(_currentSubEvent, true);
}

void GameScreen::disarmObject() {
    if (auto armed = _armed.lock()) armed->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN, _press);
    _armed.reset();
}

void GameScreen::onObstaclePress(runtime::TouchEvent& e) {
    // The listener sits on the armed object only; a press that bubbles from elsewhere is not ours.
    auto armed = _armed.lock();
    if (!armed || e.currentTarget() != armed.get()) return;
    setGlow(_currentSubEvent, false);
    if (_hitClickEffect) common::playTapEffect(*_hitClickEffect, e.stageX, e.stageY);
    disarmObject();
    ++_currentSubEvent;
    if (_currentSubEvent == 1) {
        armObject();
    } else if (_currentSubEvent == 2) {
        if (event_mc) {
            if (event_mc->currentLabel() == START_LABEL)
                event_mc->play();
            else
                event_mc->gotoAndPlay(START_LABEL);
        }
        if (_currentEvent == EVENTS_PER_LEVEL - 1) _gameTimer->stop();
    }
}

void GameScreen::onEventFinished() {
    if (_currentEvent >= EVENTS_PER_LEVEL) return;
    ++_currentEvent;
    _currentSubEvent = 0;
    if (_currentEvent < EVENTS_PER_LEVEL) {
        if (_levelUI) _levelUI->gotoAndStop("event" + std::to_string(_currentEvent + 1));
        ++eventID;
        createEvent();
        _playHud.hint().close();
        setGlow(0, false);
        setGlow(1, false);
        armObject();
        return;
    }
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
    disarmObject();
    main->endTimedEvent(main->timedEventName());
    main->show(common::FlowMain::Screen::Lose);
}

void GameScreen::onHint() {
    auto main = flowMain();
    if (!main || _currentEvent >= EVENTS_PER_LEVEL) return;
    const auto& hints = main->vars().hints;
    std::size_t index = _level * EVENTS_PER_LEVEL + static_cast<std::size_t>(_currentEvent);
    _playHud.hint().open(index < hints.size() ? hints[index] : std::string());
}

void GameScreen::showTime() {
    _playHud.showTime(static_cast<int>(_levelTime) - (_gameTimer ? _gameTimer->currentCount() : 0));
}

void GameScreen::setGlow(int index, bool visible) const {
    if (!_levelUI) return;
    if (auto* glow = _levelUI->getChildByName("glow_mc_" + std::to_string(index))) glow->setVisible(visible);
}

}  // namespace tombrel
