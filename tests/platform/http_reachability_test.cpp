/*
 * Checks the monitor that probes a web address and sends an event when the server becomes
 * available or stops being so. Two kinds of time are in play: the request takes real time, while
 * intervals and answers follow the virtual clock. So settle first waits for the network and then
 * runs the clock, and nextProbe advances the clock to make the request start before it settles.
 */
#include "platform/desktop/http_reachability.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/clock.h"
#include "testing/test_server.h"

namespace {

using platform::HttpReachability;

class HttpReachabilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        ASSERT_TRUE(server.start());
        server.setReply("/probe", {.status = 200, .body = "ok"});
    }
    void TearDown() override {
        platform::Http::cancelAll();
        runtime::clock().reset();
    }
    std::shared_ptr<HttpReachability> monitor() {
        auto m = HttpReachability::create(server.url("/probe"), {.intervalMs = 10000, .timeoutMs = 5000});
        m->addEventListener(platform::ReachabilityEvent::STATUS, runtime::Listener([this](runtime::Event& e) {
                                reports.push_back(static_cast<platform::ReachabilityEvent&>(e).available);
                            }));
        return m;
    }
    // Lets the probe in flight finish, then runs its answer on the clock.
    void settle() {
        ASSERT_TRUE(platform::Http::waitIdle(10000));
        runtime::clock().runDue();
    }
    // The next probe is due one interval after the last answer.
    void nextProbe() {
        runtime::clock().advance(10000);
        settle();
    }

    ::testing::TestServer server;
    std::vector<bool> reports;
};

TEST_F(HttpReachabilityTest, FirstAnswerIsReportedAsTheServerStands) {
    const struct {
        const char* name;
        int status;  // 0: the server is down
        // The down case must stay last, since stopping the server ends it for the rest of the
        // test.
        bool online;
    } cases[] = {{"up", 200, true}, {"error status", 503, false}, {"down", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        if (c.status) server.setReply("/probe", {.status = c.status, .body = "x"});
        // Taken while the server still runs; in the down case the probe then finds nobody at that
        // address.
        std::string address = server.url("/probe");
        if (!c.status) server.stop();
        auto m = HttpReachability::create(address, {});
        m->addEventListener(platform::ReachabilityEvent::STATUS, runtime::Listener([this](runtime::Event& e) {
                                reports.push_back(static_cast<platform::ReachabilityEvent&>(e).available);
                            }));
        m->start();
        EXPECT_TRUE(reports.empty()) << "never inside start()";
        EXPECT_FALSE(m->isAvailable());
        settle();
        // The first answer is reported even when it is false, although isAvailable was already
        // false before it.
        EXPECT_EQ(reports, std::vector<bool>{c.online});
        EXPECT_EQ(m->isAvailable(), c.online);
        m->stop();
    }
}

// Only changes are news: a monitor that repeated every answer would flood its listener each interval.
TEST_F(HttpReachabilityTest, LaterProbesReportOnlyChanges) {
    auto m = monitor();
    m->start();
    settle();
    nextProbe();
    EXPECT_EQ(reports, std::vector<bool>{true});
    // The second probe was sent but brought no report, as its answer was the same.
    EXPECT_EQ(server.requests("/probe").size(), 2u);

    server.setReply("/probe", {.status = 500, .body = "down"});
    nextProbe();
    // Two failing probes in a row make a single false in the reports.
    nextProbe();
    server.setReply("/probe", {.status = 200, .body = "ok"});
    nextProbe();
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));

    m->stop();
    // Six intervals pass without a request, so stop has ended the schedule too.
    runtime::clock().advance(60000);
    EXPECT_EQ(platform::Http::inFlight(), 0u);
    // Two probes at first, two against the failing server and one after it came back.
    EXPECT_EQ(server.requests("/probe").size(), 5u);
}

TEST_F(HttpReachabilityTest, DroppedMonitorCallsNobody) {
    auto m = monitor();
    m->start();
    // Dropped with the probe still unanswered; neither that answer nor a later interval may reach
    // the listener.
    m.reset();
    settle();
    runtime::clock().advance(60000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
