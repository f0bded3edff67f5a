/*
 * Drives a PerfectTimer by advancing the runtime's shared clock by hand, and checks how many ticks
 * reach a listener and at what time. Each test hooks its listener through count() before start(),
 * so that no tick is missed. The clock is global, so the fixture resets it before and after each
 * test.
 */
#include "games/wuzzel/perfect_timer.h"

#include <gtest/gtest.h>

#include "runtime/core/clock.h"

namespace {

class PerfectTimerTest : public ::testing::Test {
  protected:
    void SetUp() override { runtime::clock().reset(); }
    void TearDown() override { runtime::clock().reset(); }
    int ticks = 0;
    std::vector<double> tickTimes;
    // The listener captures the fixture and stores the clock time at each tick, so a test can
    // check when a tick came as well as how many there were.
    void count(wuzzel::PerfectTimer& t) {
        t.timer->addEventListener(runtime::TimerEvent::TIMER, runtime::Listener([this](runtime::Event&) {
                                      ++ticks;
                                      tickTimes.push_back(runtime::clock().nowMs());
                                  }));
    }
};

TEST_F(PerfectTimerTest, DoesNotRunUntilStartedThenTicksEveryPeriod) {
    wuzzel::PerfectTimer t(1000);
    count(t);
    runtime::clock().advance(3000);
    EXPECT_EQ(ticks, 0);
    t.start();
    runtime::clock().advance(3000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(t.timer->currentCount(), 3);
}

TEST_F(PerfectTimerTest, PauseKeepsTheCountAndNoTickFollows) {
    wuzzel::PerfectTimer t(1000);
    count(t);
    t.start();
    runtime::clock().advance(2500);
    t.pause();
    runtime::clock().advance(10000);
    // Ticks fall at 1000 and 2000; the one due at 3000 is cut off by the pause at 2500.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(t.timer->currentCount(), 2);
}

TEST_F(PerfectTimerTest, RepeatStartsTheCurrentPeriodAfreshAndKeepsTheCount) {
    wuzzel::PerfectTimer t(1000);
    count(t);
    t.start();
    runtime::clock().advance(1000);
    ASSERT_EQ(ticks, 1);
    runtime::clock().advance(600);
    // This is 1600, so the re-armed period ends at 2600 rather than 2000; advancing by 999 stops
    // at 2599, one short.
    double at = runtime::clock().nowMs();
    t.repeat(1000);
    runtime::clock().advance(999);
    EXPECT_EQ(ticks, 1) << "the period was measured from the re-arming, not from the last tick";
    runtime::clock().advance(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_DOUBLE_EQ(tickTimes.back(), at + 1000);
    EXPECT_EQ(t.timer->currentCount(), 2);
}

TEST_F(PerfectTimerTest, RepeatOnAPausedTimerDoesNotStartIt) {
    wuzzel::PerfectTimer t(1000);
    count(t);
    t.start();
    runtime::clock().advance(1000);
    t.pause();
    t.repeat(500);
    runtime::clock().advance(5000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(PerfectTimerTest, ARepeatLimitEndsTheTicks) {
    wuzzel::PerfectTimer t(100, 3);
    count(t);
    t.start();
    runtime::clock().advance(1000);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
