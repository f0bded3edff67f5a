#include "platform/desktop/desktop_links.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"
#include "runtime/core/clock.h"

namespace {

using platform::DesktopLinks;
using platform_test::LogCapture;

// Addresses come from servers' replies and payloads: anything but a plain web address could make the
// opener run a program, read a file or take an option.
TEST(DesktopLinksTest, OpensOnlyWebAddresses) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/games?utm_source=game", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.example.rumbleton", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"ftp://example.com/", false},
        {"http://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {"", false},
    };
    // A stand-in opener that succeeds, so a refusal cannot hide behind a failed start.
    DesktopLinks links({.opener = "true"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        EXPECT_EQ(links.open(c.url), c.opens);
        if (c.opens) {
            EXPECT_TRUE(log.lines().empty()) << log.all();
        } else {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("not an http or https address"), std::string::npos);
            EXPECT_EQ(log.lines()[0].find("passwd"), std::string::npos) << "the address stays out of the log";
        }
    }
    runtime::clock().poll();
}

TEST(DesktopLinksTest, MissingOpenerFailsWithALogLine) {
    DesktopLinks links({.opener = "/nonexistent/rumbleton-opener"});
    LogCapture log;
    EXPECT_FALSE(links.open("https://example.com/"));
    EXPECT_TRUE(log.contains("could not start"));
}

}  // namespace
