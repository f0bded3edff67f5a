/*
 * Chains one-shot clock tasks: tick books the next one before its listeners run, so a listener
 * that calls stop or reset has a task to cancel. A nonzero _task means a tick is booked, and
 * start, stop and setDelay all go by it.
 */
#include "runtime/anim/timer.h"

namespace runtime {

Timer::~Timer() {
    if (_task) clock().cancel(_task);
}

void Timer::start() {
    if (_task) return;
    if (_repeatCount > 0 && _currentCount >= _repeatCount) return;
    _scope = currentScope();
    schedule();
}

void Timer::schedule() {
    ScopeGuard scope(_scope);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    _task = clock().callLater(_delayMs < 1 ? 1 : _delayMs, [this, weak] {
        if (auto keep = weak.lock()) tick();
    });
}

void Timer::tick() {
    _task = 0;
    ++_currentCount;
    bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (!last) schedule();
    TimerEvent tickEvent(TimerEvent::TIMER);
    dispatchEvent(tickEvent);
    // A listener of the last tick may have called reset and start, which books a new task; the
    // completion is then left out.
    if (last && !_task) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

void Timer::stop() {
    if (_task) clock().cancel(_task);
    _task = 0;
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::setRepeatCount(int n) {
    _repeatCount = n;
    if (n > 0 && _currentCount >= n) stop();
}

void Timer::setDelay(double delayMs) {
    _delayMs = delayMs;
    if (!_task) return;
    clock().cancel(_task);
    schedule();
}

}  // namespace runtime
