/*
 * Runs a timed level that waits behind an overlay for its go button and reports its result once.
 * After onGo starts play, a win goes straight to end, while a time-out shows the popup and reaches
 * end through a delay timer. The _started and _ended flags keep a second go, a late tick or a
 * second result from acting again.
 */
#include "games/common/go_button_level.h"

#include "games/common/flow_main.h"
#include "runtime/core/log.h"

namespace common {

namespace {
constexpr std::string_view GO_BUTTON = "lets_Start.goButton";
}

GoButtonLevel::GoButtonLevel(PrankLevelDef def, GoButtonDef go, LevelEnv env)
    : PrankLevel(def, std::move(env)), _go(go) {}

void GoButtonLevel::initMain() {
    setUpLevel();
    addPointer();
    setUpTimeline();
    if (auto* popup = findByPath("lose_pop_mc")) popup->setVisible(false);
    if (auto* go = findByPath(GO_BUTTON))
        go->addEventListener(
            _go.goOnPress ? runtime::TouchEvent::TOUCH_BEGIN : runtime::TouchEvent::TOUCH_TAP,
            runtime::listen(this, &GoButtonLevel::onGo));
    else
        runtime::log("level: " + name() + ": no " + std::string(GO_BUTTON) + "; the level cannot start");
    if (_go.showsClockAtStart) setClock(TIME);
}

void GoButtonLevel::addPointer() {
    if (_go.pointer.empty() || !_env.library) return;
    _pointer = _env.library->create(_go.pointer);
    if (!_pointer) return;
    // The clip sits under the finger or cursor, so it must not take the taps meant for the level.
    _pointer->setMouseEnabled(false);
    _pointer->setX(mouseX());
    _pointer->setY(mouseY());
    auto* marker = getChildByName("emptyMC");
    // Taking the index of emptyMC pushes emptyMC one place up; without that marker the clip goes
    // on top.
    addChildAt(_pointer, marker ? getChildIndex(marker) : numChildren());
    addEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &GoButtonLevel::onPointer));
}

void GoButtonLevel::onPointer(runtime::Event&) {
    if (!_pointer) return;
    _pointer->setX(mouseX());
    _pointer->setY(mouseY());
}

void GoButtonLevel::onGo(runtime::TouchEvent&) {
    if (_started) return;
    _started = true;
    if (auto* go = findByPath(GO_BUTTON)) {
        // Only one of these two was added, depending on goOnPress.
        go->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN,
                                runtime::listen(this, &GoButtonLevel::onGo));
        go->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &GoButtonLevel::onGo));
    }
    if (auto* overlay = findByPath("lets_Start")) overlay->setVisible(false);
    startPlay();
}

void GoButtonLevel::onTimer1(runtime::Event&) {
    // Unlike the base, a time-out shows the popup first and loses later.
    if (_ended) return;
    int count = timer1->currentCount();
    timerem = TIME - count;
    isTimerOver = count >= TIME;
    if (count < TIME) setClock(timerem);
    // Passes on one tick only, so the popup and delay are not set up twice. With TIME 60, count 59
    // shows 1 second left and count 60 gets here.
    if (count != TIME) return;
    hud().setClockText(_go.timeOutClock);
    if (auto* popup = findByPath("lose_pop_mc")) popup->setVisible(true);
    dispatchEvent(HIDE_PAUSE_BTN, true);
    if (_go.inputEndsAtTimeOut) {
        endInput();
        prop1.reset();
    }
    // Ticks once a second, so a loseDelaySeconds of 4 completes after four seconds.
    _loseDelay = runtime::Timer::create(1000, _go.loseDelaySeconds);
    _loseDelay->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                                 runtime::listen(this, &GoButtonLevel::onLoseDelay));
    _loseDelay->start();
}

void GoButtonLevel::onLoseDelay(runtime::Event&) {
    end(false);
}

void GoButtonLevel::levelWon() {
    end(true);
}

void GoButtonLevel::end(bool won) {
    if (_ended) return;
    _ended = true;
    // A win during the popup cancels the pending loss.
    if (_loseDelay) _loseDelay->stop();
    // Listeners go before the result is reported, since that may replace the screen holding this
    // level.
    removeListens();
    if (_go.endsByScreen) {
        // If the module is already gone, no result is shown.
        if (auto main = _env.main.lock()) main->show(won ? FlowMain::Screen::Win : FlowMain::Screen::Lose);
    } else if (won) {
        doLevelWin();
    } else {
        dispatchEvent(_go.lostEvent, true);
    }
}

void GoButtonLevel::removeListens() {
    if (_go.hidesHintAtEnd) PrankLevel::removeListens();
    MainLevel::removeListens();
}

}  // namespace common
