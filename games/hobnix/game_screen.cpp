/*
 * Builds the play screen for the chosen level and runs its clock, its hints and the teacher's
 * patrol. Two timers drive it: one ticks once a second for the clock, the other every 33 ms for
 * the teacher's position. The level scene steps itself through taps and reports back by events,
 * which move the hint on, pause the teacher or win. Pauses are one-shot clock callbacks that hold
 * only weak pointers, so they can end after the screen has gone. The handlers share _teacherWalk:
 * whatever stops the teacher clears it, and the callback that ends the pause sets it again.
 */
#include "games/hobnix/game_screen.h"

#include <algorithm>
#include <cmath>

#include "games/common/flow_main.h"
#include "games/common/tap_effect.h"
#include "games/hobnix/game_constants.h"
#include "games/hobnix/level_timelines.h"
#include "games/module/game_module.h"
#include "kit/screens/part_names.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"

namespace hobnix {

// The panel moves whenever it is asked, wherever it stands.
const common::PlayHudDef GameScreen::HUD = {.panel = {.closedX = 300,
                                                      .openX = -360,
                                                      .seconds = 0.4,
                                                      .opensOnlyWhenClosed = false,
                                                      .closesOnlyWhenOpen = false}};

// The order matters: the clock timer and the head-up display must exist before the first showTime,
// and the tap effect before the scene starts. A missing main ends the setup early, while a missing
// level or HUDUI only leaves out the parts that need it.
void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    kit::SoundManager::callBack().playSound("BGSound");
    const auto& vars = main->vars();
    // LEVEL counts from 0, so 0 to 2 are valid; a value of 3 falls back to index 0, which the log
    // calls level 1.
    _level = vars.LEVEL < GameConstants::LEVEL_TIME.size() ? vars.LEVEL : 0;
    if (_level != vars.LEVEL)
        runtime::log("hobnix: play screen: level " + std::to_string(vars.LEVEL) +
                     " does not exist; playing level 1");
    _levelTime = GameConstants::LEVEL_TIME[_level];
    const auto& library = main->library();
    std::string levelName = common::LevelTimeline::className(static_cast<int>(_level));
    _levelUI = library.create<Scene>(levelName);
    if (_levelUI) {
        _levelUI->setName(std::string(kit::part_names::LEVEL));
        addChild(_levelUI);
    } else {
        runtime::log("hobnix: " + library.fileName() + ": " + levelName +
                     ": no level timeline; the level cannot be played");
    }

    main->logEvent(main->levelEventName("Start"));
    main->logEvent("Start Screen");
    request(games::requests::SHOWMINIBANNER);

    // One tick a second, as many ticks as the level has seconds: 200 ticks end after 200 seconds,
    // and TIMER_COMPLETE then loses the level.
    _gameTimer = runtime::Timer::create(1000, static_cast<int>(_levelTime));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER, runtime::listen(this, &GameScreen::onTimer));
    addListener(_gameTimer.get(), runtime::TimerEvent::TIMER_COMPLETE,
                runtime::listen(this, &GameScreen::onTimerComplete));
    _currentEvent = 0;

    _hud = library.create("HUDUI");
    if (_hud) {
        _hud->setName(std::string(kit::part_names::HUD));
        _playHud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(_hud), HUD);
        auto* button = _playHud.labelHintButton(main->text('G'));
        addChild(_hud);
        if (button)
            addListener(button, runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &GameScreen::onHint));
        // Shows the full time at once; otherwise the clock would keep the art's own text until the
        // first tick a second later.
        showTime();
    }
    if (_levelUI) {
        // The scene keeps only a weak pointer to the effect, so _tapMc is what this screen holds
        // on to it with.
        _tapMc = common::addTapEffect(library, "TapMc", *_levelUI);
        _levelUI->start(_tapMc);
    }

    _updateTimer = runtime::Timer::create(PATROL_MS);
    addListener(_updateTimer.get(), runtime::TimerEvent::TIMER, runtime::listen(this, &GameScreen::onUpdate));
    _teacherWalk = true;
    // Must be set before the update timer starts: the first tick would otherwise measure its
    // elapsed time from 0 and throw the teacher far out of the band.
    _lastUpdate = runtime::clock().nowMs();
    _teachSpeed = TEACHER_SPEED;
    if (_levelUI)
        addListener(_levelUI.get(), EVENT_FINISHED, runtime::listen(this, &GameScreen::onEventFinished));
    _updateTimer->start();

    showHint();
    _gameTimer->start();

    if (_levelUI) {
        auto* level = _levelUI.get();
        addListener(level, TEACHER_OUT, runtime::listen(this, &GameScreen::onTeacherOut));
        addListener(level, TEACHER_BB, runtime::listen(this, &GameScreen::onTeacherBB));
        addListener(level, GAME_WIN, runtime::listen(this, &GameScreen::onGameWin));
    }
}

// Looked up by name on each call instead of being kept, so callers must expect null without a
// level or without the instance.
runtime::MovieClip* GameScreen::teacher() const {
    return _levelUI ? teacherOf(*_levelUI) : nullptr;
}

runtime::MovieClip* GameScreen::teacherOf(runtime::MovieClip& levelUI) {
    return levelUI.getChild<runtime::MovieClip>("teacher");
}

runtime::MovieClip* GameScreen::walkCycleOf(runtime::MovieClip& teacher) {
    return teacher.getChild<runtime::MovieClip>("mc");
}

// The count goes up before showHint, which picks the text by it; the panel closes so that the
// player has to ask for the new hint.
void GameScreen::onEventFinished() {
    ++_currentEvent;
    _playHud.hint().close();
    showHint();
}

// The hints lie in one flat list, three to a level: level index 1 with two pranks done gives 1 * 3
// + 2 = 5, the sixth hint.
void GameScreen::showHint() {
    auto main = flowMain();
    if (!main) return;
    const auto& hints = main->vars().hints;
    // Without the hub there are no hints: the panel then stays empty.
    std::size_t index = _level * GameConstants::PRANKS_PER_LEVEL + static_cast<std::size_t>(_currentEvent);
    _playHud.hint().setHint(index < hints.size() ? hints[index] : std::string());
}

// Scale 1 faces her left. The reset finds her on "out" and not on frame 1, so she is not turned
// and walks on to the left after the pause.
void GameScreen::onTeacherOut() {
    _teacherWalk = false;
    if (auto* t = teacher()) {
        t->gotoAndStop("out");
        t->setScaleX(1);
    }
    scheduleReset(OUT_PAUSE_MS);
}

void GameScreen::onTeacherBB() {
    // Only the first event counts for the life of the screen, so a repeated one cannot start a
    // second pause.
    if (_boardHeard) return;
    _boardHeard = true;
    _teacherWalk = false;
    if (auto* t = teacher()) {
        t->setX(BOARD_X);
        t->setScaleX(1);
        t->gotoAndStop("stick");
    }
    std::weak_ptr<Scene> level = _levelUI;
    auto screen = std::dynamic_pointer_cast<GameScreen>(self());
    std::weak_ptr<GameScreen> weakScreen = screen;
    // A tap during the pause has already played on to a later stop; playing on from that one would skip
    // the player's next tap, so the timeline plays on only from the stop the pause began at.
    int boardStop = _levelUI ? _levelUI->currentFrame() : 0;
    // For a pause begun at frame 77, a tap meanwhile plays on to the stop at 84; 84 differs from
    // 77, so the callback leaves the timeline alone and only sets the teacher walking.
    runtime::clock().callLater(BOARD_PAUSE_MS, [level, weakScreen, boardStop] {
        auto clip = level.lock();
        if (!clip) return;
        if (auto* t = teacherOf(*clip)) {
            t->gotoAndStop("walk");
            if (auto* walk = walkCycleOf(*t)) walk->play();
        }
        if (clip->currentFrame() == boardStop) clip->playOn();
        if (auto s = weakScreen.lock()) s->_teacherWalk = true;
    });
}

void GameScreen::onGameWin() {
    if (auto main = flowMain()) main->show(common::FlowMain::Screen::Win);
}

void GameScreen::onTimer() {
    showTime();
}

void GameScreen::onTimerComplete() {
    if (auto main = flowMain()) main->show(common::FlowMain::Screen::Lose);
}

void GameScreen::onHint() {
    _playHud.hint().open();
}
// Whole seconds left: after 75 ticks of 200 it shows 125. Without a timer it shows the full time.
void GameScreen::showTime() {
    _playHud.showTime(static_cast<int>(_levelTime) - (_gameTimer ? _gameTimer->currentCount() : 0));
}

// Moves the teacher by the time really passed, so late ticks do not slow her: 33 ms at 0.1 pixels
// per millisecond is 3.3 pixels.
void GameScreen::onUpdate() {
    double now = runtime::clock().nowMs();
    double elapsed = now - _lastUpdate;
    if (auto* t = teacher()) {
        if (t->x() < BAND_LEFT || t->x() > BAND_RIGHT) {
            _teacherWalk = false;
            // Snapped to the hundred, and never left outside the band however late the tick came, so
            // the stop fires once per arrival.
            double snapped = std::floor(t->x() / 100 + 0.5) * 100;
            // Both results lie inside the band, so the next tick does not stop her again: x 178
            // becomes 200, 903 becomes 900, and 130 would round to 100 but is clamped to 200.
            t->setX(std::clamp(snapped, 200.0, BAND_RIGHT));
            // The walk cycle is a clip of its own inside the teacher, so it has to be stopped
            // apart from her movement.
            if (auto* walk = walkCycleOf(*t)) walk->gotoAndStop(1);
            scheduleReset(END_PAUSE_MS);
        }
        // Positive scale faces left, so x falls; the turn in resetTeacher flips the sign and with
        // it the direction.
        if (_teacherWalk) t->setX(t->x() + (t->scaleX() >= 0 ? -elapsed : elapsed) * _teachSpeed);
    }
    // Updated while she stands still too; otherwise the first step after a 3000 ms pause would be
    // a jump of 300 pixels.
    _lastUpdate = now;
}

void GameScreen::scheduleReset(double delayMs) {
    std::weak_ptr<Scene> level = _levelUI;
    std::weak_ptr<GameScreen> weakScreen = std::dynamic_pointer_cast<GameScreen>(self());
    // Never cancelled: a pause that ends after the screen has gone still turns the teacher on her clip.
    runtime::clock().callLater(delayMs, [level, weakScreen] {
        auto clip = level.lock();
        // The level clip has gone as well, so there is no teacher left to turn.
        if (!clip) return;
        resetTeacher(*clip);
        if (auto s = weakScreen.lock()) s->_teacherWalk = true;
    });
}

// Turns her only if she stands on frame 1, the "walk" label, as after reaching an end of the band.
// The test has to come before gotoAndStop("walk"), which puts her on that frame in every case.
void GameScreen::resetTeacher(runtime::MovieClip& levelUI) {
    auto* t = teacherOf(levelUI);
    if (!t) return;
    if (t->currentFrame() == 1) t->setScaleX(t->scaleX() * -1);
    t->gotoAndStop("walk");
    if (auto* walk = walkCycleOf(*t)) walk->play();
}

}  // namespace hobnix
