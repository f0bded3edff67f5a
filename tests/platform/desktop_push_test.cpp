/*
 * Checks that the push token is made once, kept in the data directory as push_token, and made anew
 * when what lies there is no token. Each call of registerAndGetToken builds a new DesktopPush, so
 * two calls in a row act like two runs of the app that share only the directory.
 */
#include "platform/desktop/desktop_push.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"
#include "runtime/core/clock.h"

namespace {

std::string registerAndGetToken() {
    auto push = std::make_shared<platform::DesktopPush>();
    std::string token;
    // The listener writes to a local, which works because the event fires inside runDue, before
    // the return.
    push->addEventListener(platform::PushEvent::TOKEN, runtime::Listener([&](runtime::Event& e) {
                               token = static_cast<platform::PushEvent&>(e).token;
                           }));
    push->registerForNotifications("123456789012");
    EXPECT_TRUE(token.empty()) << "the token comes on the clock";
    runtime::clock().runDue();
    return token;
}

// The push server is told only of new tokens; a token that changed every run would re-register each start.
TEST(DesktopPushTest, TokenIsMadeOncePerInstall) {
    runtime::clock().reset();
    platform_test::TempDataDir dir;
    std::string first = registerAndGetToken();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(registerAndGetToken(), first);

    // The last entry is 64 characters long, like a real token, so its length cannot give it away;
    // only its characters can.
    const char* corrupt[] = {"", "short", "zz!not-a-token-at-all-zz!not-a-token-at-all-zz!not-a-token-at-al"};
    for (const char* bytes : corrupt) {
        SCOPED_TRACE(bytes);
        dir.write("push_token", bytes);
        platform_test::LogCapture log;
        std::string fresh = registerAndGetToken();
        EXPECT_EQ(fresh.size(), 64u);
        EXPECT_TRUE(log.contains("push_token"));
        EXPECT_EQ(registerAndGetToken(), fresh);
    }
    runtime::clock().reset();
}

TEST(DesktopPushTest, WhatCannotBeATokenFileIsNeverReadAndATokenIsWrittenWhole) {
    using platform_test::Squatter;
    runtime::clock().reset();
    for (Squatter squatter : platform_test::ALL_SQUATTERS) {
        SCOPED_TRACE(platform_test::squatterName(squatter));
        platform_test::TempDataDir dir;
        const std::filesystem::path file = dir.path() / "push_token";
        platform_test::placeSquatter(file, squatter);
        platform_test::LogCapture log;
        EXPECT_EQ(registerAndGetToken().size(), 64u);  // at once: the first frame waits on it
        EXPECT_TRUE(log.contains("push_token")) << log.all();
        if (squatter == Squatter::HugeFile) {
            // The 64 characters of the token and one byte more.
            EXPECT_EQ(std::filesystem::file_size(file), 65u);  // replaced by a fresh token
        } else {
            // symlink_status looks at the link itself, so a link to a regular file does not count
            // as one.
            EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        }
        EXPECT_EQ(dir.list().size(), 1u) << "no temporary file left beside it";
    }
    runtime::clock().reset();
}

}  // namespace
