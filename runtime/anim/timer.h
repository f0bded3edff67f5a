#pragma once

#include <cstdint>

#include "runtime/core/clock.h"
#include "runtime/events/event_dispatcher.h"

namespace runtime {

class TimerEvent : public Event {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

// Ticks every delay on the runtime clock, repeatCount times (0: without end). currentCount is 1 at the first
// tick; "timerComplete" follows the last "timer" in the same turn. Owned by whoever uses it: a destroyed
// timer never ticks again. Runs in the scope it was started in.
class Timer : public EventDispatcher {
  public:
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0) {
        return std::make_shared<Timer>(delayMs, repeatCount);
    }
    Timer(double delayMs, int repeatCount = 0) : _delayMs(delayMs), _repeatCount(repeatCount) {}
    ~Timer() override;

    void start();
    // Keeps the count.
    void stop();
    // Stops and sets the count back to 0.
    void reset();
    bool running() const { return _task != 0 && clock().isPending(_task); }
    int currentCount() const { return _currentCount; }
    int repeatCount() const { return _repeatCount; }
    // A count at or below the ticks already made stops a running timer at once, with no completion.
    void setRepeatCount(int n);
    double delay() const { return _delayMs; }
    // On a running timer the current period starts afresh from now; the count goes on.
    void setDelay(double delayMs);

  private:
    void schedule();
    void tick();

    double _delayMs;
    int _repeatCount;
    int _currentCount = 0;
    TaskId _task = 0;
    ScopeId _scope = 0;
};

}  // namespace runtime
