/*
 * Forwards each call to one runtime timer; pause stops it without a reset, so its count can still
 * be read.
 */
#include "games/wuzzel/perfect_timer.h"

namespace wuzzel {

PerfectTimer::PerfectTimer(double delay, int repeat)
    : timer(runtime::Timer::create(delay, repeat)), _delay(delay) {}

void PerfectTimer::start() {
    timer->start();
}

void PerfectTimer::pause() {
    timer->stop();
}

void PerfectTimer::repeat(double newDelay) {
    _delay = newDelay;
    timer->setDelay(newDelay);
}

}  // namespace wuzzel
