/*
 * Moves the shared runtime clock by hand and checks when queued work runs. Work goes in through
 * callLater or addPoller and runs inside advance, which steps from one due task to the next. All
 * tests use the same clock, so the fixture resets it before and after each one.
 */
#include "runtime/core/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/core/scope.h"

namespace {

class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override { runtime::clock().reset(); }
    void TearDown() override { runtime::clock().reset(); }
    runtime::Clock& clock = runtime::clock();
};

TEST_F(ClockTest, RunsTasksInDueOrderAndSameInstantInSchedulingOrder) {
    std::vector<std::string> order;
    clock.callLater(30, [&] { order.push_back("c30"); });
    clock.callLater(10, [&] { order.push_back("a10"); });
    clock.callLater(10, [&] { order.push_back("b10"); });
    clock.callLater(20, [&] {
        order.push_back("d20");
        // Zero delay inside the task at 20 means due at 20, so this runs within the same
        // advance(25), while c30 waits for the next one.
        clock.callLater(0, [&] { order.push_back("e20-posted"); });
    });
    clock.advance(25);
    EXPECT_EQ(order, (std::vector<std::string>{"a10", "b10", "d20", "e20-posted"}));
    EXPECT_DOUBLE_EQ(clock.nowMs(), 25);
    clock.advance(5);
    EXPECT_EQ(order.back(), "c30");
}

TEST_F(ClockTest, EachTaskSeesItsOwnInstant) {
    std::vector<double> seen;
    for (int ms : {5, 15, 40}) clock.callLater(ms, [&] { seen.push_back(clock.nowMs()); });
    clock.advance(100);
    EXPECT_EQ(seen, (std::vector<double>{5, 15, 40}));
}

TEST_F(ClockTest, CancelledAndOwnerlessTasksDoNotRun) {
    int runs = 0;
    auto id = clock.callLater(10, [&] { ++runs; });
    clock.cancel(id);
    auto owner = std::make_shared<int>(1);
    clock.callLater(10, owner, [&] { ++runs; });
    owner.reset();
    clock.advance(20);
    EXPECT_EQ(runs, 0);
}

TEST_F(ClockTest, EndingAScopeCancelsOnlyItsTasks) {
    int app = 0, module = 0;
    runtime::ScopeId scope = runtime::newScope();
    {
        runtime::ScopeGuard guard(scope);
        clock.callLater(10, [&] {
            ++module;
            clock.callLater(10, [&] { ++module; });  // inherits the scope
        });
    }
    clock.callLater(30, [&] { ++app; });
    // At 15 the task due at 10 has run and queued another for 20. Ending the scope then cancels
    // that one, so module stays 1.
    clock.advance(15);
    runtime::endScope(scope);
    clock.advance(30);
    EXPECT_EQ(module, 1);
    EXPECT_EQ(app, 1);
}

TEST_F(ClockTest, AThrowingTaskIsLoggedAndTheNextRuns) {
    std::vector<std::string> lines;
    auto previous = runtime::setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    bool next = false;
    clock.callLater(1, [] { throw std::runtime_error("boom"); });
    clock.callLater(1, [&] { next = true; });
    clock.advance(1);
    // The sink writes into a local vector, so the old one goes back before a failed ASSERT can
    // leave the test.
    runtime::setLogSink(previous);
    EXPECT_TRUE(next);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(ClockTest, PollersRunBeforeTasksAndMayPostWork) {
    bool ready = false, handled = false;
    clock.addPoller([&] {
        if (ready) {
            ready = false;
            clock.callLater(0, [&] { handled = true; });
        }
    });
    clock.advance(10);
    ready = true;
    // No time passes, yet the poller runs and its zero-delay task follows in the same call.
    clock.advance(0);
    EXPECT_TRUE(handled);
}

}  // namespace
