/*
 * Drives timers by hand through the runtime's clock, so no test waits for real time. The fixture's
 * helper makes a timer whose listeners log each tick and completion with the clock's time; tests
 * advance the clock and compare that log, the count and the running state.
 */
#include "runtime/anim/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime_fixture.h"

namespace {

using runtime::Event;
using runtime::Listener;
using runtime::Timer;
using runtime::TimerEvent;

class TimerTest : public RuntimeTest {
  protected:
    std::shared_ptr<Timer> make(double delay, int repeat) {
        auto t = Timer::create(delay, repeat);
        // The listener holds a plain pointer to its timer. A shared one would make the timer keep
        // itself alive through its own listener, and it would never be destroyed.
        t->addEventListener(TimerEvent::TIMER, Listener([this, t = t.get()](Event&) {
                                seen.push_back("tick" + std::to_string(t->currentCount()) + "@" +
                                               std::to_string(int(runtime::clock().nowMs())));
                            }));
        t->addEventListener(TimerEvent::TIMER_COMPLETE, Listener([this](Event&) {
                                seen.push_back("complete@" + std::to_string(int(runtime::clock().nowMs())));
                            }));
        return t;
    }
    std::vector<std::string> seen;
};

TEST_F(TimerTest, CountsFromOneAndCompletesRightAfterTheLastTick) {
    auto t = make(1000, 3);
    t->start();
    runtime::clock().advance(5000);
    // Completion carries the same time as the third tick, and the two seconds left over add
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"tick1@1000", "tick2@2000", "tick3@3000", "complete@3000"}));
    EXPECT_FALSE(t->running());
}

TEST_F(TimerTest, ARepeatCountChangedWhileRunningCountsFromTheTicksAlreadyMade) {
    const struct {
        int setTo;  // after three ticks
        std::vector<std::string> after;
        bool running;
        int count;
    } cases[] = {
        {2, {}, false, 3},
        {3, {}, false, 3},
        {5, {"tick4@4000", "tick5@5000", "complete@5000"}, false, 5},
        {0, {"tick4@4000", "tick5@5000", "tick6@6000"}, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setTo);
        // Expected times are absolute, so each case needs the clock back at zero.
        runtime::clock().reset();
        auto t = make(1000, 10);
        t->start();
        runtime::clock().advance(3500);
        seen.clear();
        // Three ticks are done at 3500. A count of 2 or 3 is already reached, so the timer ends
        // without a further tick or a completion event; 5 allows two more, and 0 makes it endless.
        t->setRepeatCount(c.setTo);
        runtime::clock().advance(3000);
        EXPECT_EQ(seen, c.after);
        EXPECT_EQ(t->running(), c.running);
        EXPECT_EQ(t->currentCount(), c.count);
    }
}

TEST_F(TimerTest, EndlessTimerKeepsTicking) {
    auto t = make(100, 0);
    t->start();
    runtime::clock().advance(10000);
    EXPECT_EQ(t->currentCount(), 100);
    EXPECT_TRUE(t->running());
}

TEST_F(TimerTest, PeriodChangeWhileRunningStartsTheCurrentPeriodAfreshAndKeepsTheCount) {
    auto t = make(1000, 0);
    t->start();
    runtime::clock().advance(1500);  // one tick, half a period gone
    t->setDelay(400);
    // The new period counts from 1500, giving ticks at 1900 and 2300; the advance ends exactly on
    // the second, which still fires.
    runtime::clock().advance(800);
    EXPECT_EQ(seen, (std::vector<std::string>{"tick1@1000", "tick2@1900", "tick3@2300"}));
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsIt) {
    auto t = make(100, 5);
    t->start();
    runtime::clock().advance(250);
    t->stop();
    runtime::clock().advance(1000);
    EXPECT_EQ(t->currentCount(), 2);
    t->start();
    runtime::clock().advance(100);
    EXPECT_EQ(t->currentCount(), 3);
    t->reset();
    EXPECT_EQ(t->currentCount(), 0);
    EXPECT_FALSE(t->running());
}

TEST_F(TimerTest, DestroyedTimerNeverTicksAgain) {
    auto t = make(100, 0);
    t->start();
    // This is the shared pointer's reset, not the timer's: it drops the last reference the test
    // holds.
    t.reset();
    runtime::clock().advance(1000);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TimerTest, TimerStartedInAModuleScopeEndsWithIt) {
    auto t = make(100, 0);
    auto scope = runtime::newScope();
    {
        runtime::ScopeGuard guard(scope);
        // The timer is made outside the scope; what ties it to the scope is being started while
        // the guard is active.
        t->start();
    }
    // Leaving the guard does not stop the timer, so it ticks at 100; only endScope stops it, even
    // though the test still holds it.
    runtime::clock().advance(150);
    runtime::endScope(scope);
    runtime::clock().advance(1000);
    EXPECT_EQ(t->currentCount(), 1);
    EXPECT_FALSE(t->running());
}

}  // namespace
