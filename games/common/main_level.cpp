/*
 * Gives a level its clock, its frame poll and its one armed prop, and reports the result as
 * events. initMain makes the timer, so it must run before a level starts the clock; each tick then
 * updates timerem, and the last one reports a loss.
 */
#include "games/common/main_level.h"

#include "games/common/play_hud.h"
#include "runtime/core/log.h"

namespace common {

MainLevel::MainLevel(int timeSeconds) : TIME(timeSeconds), timerem(timeSeconds) {}

std::string MainLevel::formatTime(int totalSecondsLeft) {
    if (totalSecondsLeft < 0) totalSecondsLeft = 0;
    runtime::log("level: time " + std::to_string(totalSecondsLeft / 60) + " " +
                 std::to_string(totalSecondsLeft % 60));
    return clockText(totalSecondsLeft);
}

void MainLevel::initMain() {
    // Ticks every 1000 ms and ends after TIME ticks, so 220 lasts 220 seconds.
    timer1 = runtime::Timer::create(1000, TIME);
    timer1->addEventListener(runtime::TimerEvent::TIMER, runtime::listen(this, &MainLevel::onTimer1));
    addEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &MainLevel::onLoop));
}

void MainLevel::onLoop(runtime::Event&) {}

void MainLevel::onTimer1(runtime::Event&) {
    // With TIME 220, timerem still reads 1 while the loss is sent at tick 220, and becomes 0 just
    // after.
    if (timer1->currentCount() == TIME) doLevelLose();
    timerem = TIME - timer1->currentCount();
}

void MainLevel::addProps(runtime::DisplayObject* mc) {
    if (!mc) {
        runtime::log("level: " + name() + ": addProps: no object to arm; nothing armed");
        // The earlier prop goes too, so a failed lookup leaves no old object armed.
        prop1.reset();
        return;
    }
    prop1 = std::make_shared<Props>(mc->self());
    prop1->clicked.addOnce(this, &MainLevel::onitem1Clicked);
}

void MainLevel::removeListens() {
    if (timer1)
        timer1->removeEventListener(runtime::TimerEvent::TIMER, runtime::listen(this, &MainLevel::onTimer1));
    removeEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &MainLevel::onLoop));
}

void MainLevel::doLevelWin() {
    dispatchEvent(LEVEL_WON, true);
}

void MainLevel::doLevelLose() {
    dispatchEvent(LEVEL_LOOSE, true);
}

}  // namespace common
