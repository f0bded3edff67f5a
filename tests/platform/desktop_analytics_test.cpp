/*
 * Logs through DesktopAnalytics and reads the file back as one JSON object per line. A
 * DesktopAnalytics built without arguments writes into the directory that the TempDataDir member
 * provides, so that member must exist first. The later tests give it a size cap or a place that
 * cannot be written, where logging has to go on without stalling or flooding the log.
 */
#include "platform/desktop/desktop_analytics.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform_test_support.h"
#include "runtime/core/clock.h"

namespace {

using platform::DesktopAnalytics;
using platform::Value;

// Each line is parsed on its own, so a record split over two lines fails here. A bad line is
// reported but left out of the result, which shifts the indexes after it.
std::vector<Value> readLines(const std::filesystem::path& file) {
    std::istringstream in(platform_test::TempDir::readFile(file));
    std::vector<Value> out;
    for (std::string line; std::getline(in, line);) {
        auto v = Value::parse(line);
        EXPECT_TRUE(v && v->isObject()) << "not a JSON object: " << line;
        if (v) out.push_back(*v);
    }
    return out;
}

class DesktopAnalyticsTest : public ::testing::Test {
  protected:
    // The clock is shared between tests, and times such as the t of 2500 below count from this
    // reset.
    void SetUp() override { runtime::clock().reset(); }
    void TearDown() override { runtime::clock().reset(); }
    platform_test::TempDataDir dir;
};

// Names and values come from level numbers, campaigns and typed text; a quote or newline in one must
// not split or break a line.
TEST_F(DesktopAnalyticsTest, EveryCallIsOneWellFormedLine) {
    DesktopAnalytics analytics;
    analytics.startSession("ABCDEFGHIJ0123456789");
    analytics.logEvent("Also Play 1", {{"Property", "camp \"x\"\nnext"}});
    analytics.startTimedEvent("TRB - Level 1 - Time");
    runtime::clock().advance(2500);
    analytics.endTimedEvent("TRB - Level 1 - Time");
    analytics.endTimedEvent("never started");
    analytics.endSession();

    auto lines = readLines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["type"].asString(), "sessionStart");
    EXPECT_EQ(lines[1]["name"].asString(), "Also Play 1");
    EXPECT_EQ(lines[1]["params"]["Property"].asString(), "camp \"x\"\nnext");
    EXPECT_EQ(lines[3]["type"].asString(), "timedEnd");
    EXPECT_EQ(lines[3]["durationMs"].asNumber(), 2500);
    EXPECT_EQ(lines[3]["t"].asNumber(), 2500);
    EXPECT_FALSE(lines[4].has("durationMs"));
    EXPECT_EQ(lines[5]["type"].asString(), "sessionEnd");
    // Searching for the first ten characters only also catches a shortened key.
    EXPECT_EQ(dir.read("analytics.jsonl").find("ABCDEFGHIJ"), std::string::npos) << "the key is a secret";
}

TEST_F(DesktopAnalyticsTest, AppendsToWhatEarlierRunsWrote) {
    dir.write("analytics.jsonl", "{\"t\":0,\"type\":\"event\",\"name\":\"old\"}\n");
    // The temporary is destroyed at the end of this statement, so the line must have reached the
    // file by then.
    DesktopAnalytics().logEvent("Game Start");
    auto lines = readLines(dir.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"].asString(), "old");
}

TEST_F(DesktopAnalyticsTest, UnwritableFileLogsOnceAndGoesOn) {
    DesktopAnalytics analytics(dir.path() / "missing-parent-is-a-file" / "analytics.jsonl");
    // A plain file now stands where the log needs a directory, so both events below fail, yet only
    // one log line may result.
    dir.write("missing-parent-is-a-file", "x");
    platform_test::LogCapture log;
    analytics.logEvent("a");
    analytics.logEvent("b");
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
    EXPECT_TRUE(log.contains("analytics.jsonl"));
}

TEST_F(DesktopAnalyticsTest, TheLogRotatesAtItsCapAndKeepsOneOlderFile) {
    constexpr std::size_t CAP = 2000;
    DesktopAnalytics analytics(dir.path() / "analytics.jsonl", CAP);
    // A line takes about 40 bytes, so 200 events need some 8000 and cannot fit into two files of
    // 2000; the oldest are dropped.
    for (int i = 0; i < 200; ++i) analytics.logEvent("event " + std::to_string(i));

    EXPECT_EQ(dir.list(), (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
    auto older = readLines(dir.path() / "analytics.jsonl.1");
    auto current = readLines(dir.path() / "analytics.jsonl");
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"})
        EXPECT_LE(std::filesystem::file_size(dir.path() / name), CAP) << name;
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["name"].asString(), "event 199");
    // Nothing lost at the seam: the older file ends where the current one begins.
    std::string last = older.back()["name"].asString(), first = current.front()["name"].asString();
    // substr(6) skips "event " and leaves the number, so the two names at the seam must differ by
    // exactly one.
    EXPECT_EQ(std::stoi(first.substr(6)), std::stoi(last.substr(6)) + 1);
}

TEST_F(DesktopAnalyticsTest, AFifoInTheLogsPlaceNeverStallsAFrame) {
    platform_test::placeSquatter(dir.path() / "analytics.jsonl", platform_test::Squatter::Fifo);
    DesktopAnalytics analytics;
    platform_test::LogCapture log;
    analytics.logEvent("a");  // would block for good if it opened the FIFO for writing
    analytics.logEvent("b");
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
    EXPECT_TRUE(log.contains("analytics.jsonl")) << log.all();
}

}  // namespace
