#pragma once

#include <memory>

#include "runtime/anim/timer.h"

namespace wuzzel {

// The level clock: a repeating timer that can be paused and whose period can be re-armed while it runs.
// The levels listen to `timer` directly and read its tick count.
class PerfectTimer {
  public:
    // repeat 0: without end.
    explicit PerfectTimer(double delay, int repeat = 0);

    void start();
    // Stops the ticks; the count and the shown time stay as they were.
    void pause();
    // The current period starts afresh from now with the new length; the count goes on.
    void repeat(double newDelay);

    std::shared_ptr<runtime::Timer> timer;

  private:
    double _delay;
};

}  // namespace wuzzel
