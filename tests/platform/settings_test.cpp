#include "platform/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "platform/data_dir.h"
#include "platform_test_support.h"

namespace platform {
namespace {

using platform_test::LogCapture;
using platform_test::TempDataDir;

TEST(SettingsTest, DefaultsHaveTheFormsTheServicesExpectAndStayOnThisMachine) {
    Settings s;
    LogCapture log;
    for (std::string_view key : Settings::keys()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Settings().set(key, s.get(key)));  // every default passes its own check
    }
    EXPECT_TRUE(log.lines().empty()) << log.all();

    const std::regex adUnit("[0-9a-f]{32}"), local("http://127\\.0\\.0\\.1:[0-9]+(/.*)?");
    EXPECT_TRUE(std::regex_match(s.analyticsKey(), std::regex("[A-Z0-9]{20}")));
    EXPECT_TRUE(std::regex_match(s.pushSenderId(), std::regex("[0-9]{12}")));
    EXPECT_TRUE(std::regex_match(s.oauthClientId(),
                                 std::regex("[0-9]{12}-[a-z0-9]{32}\\.apps\\.googleusercontent\\.com")));
    std::set<std::string> units;
    for (AdSlot slot : {AdSlot::Banner, AdSlot::Interstitial, AdSlot::Exit})
        for (bool phone : {true, false}) {
            EXPECT_TRUE(std::regex_match(s.adUnit(slot, phone), adUnit));
            units.insert(s.adUnit(slot, phone));
        }
    EXPECT_EQ(units.size(), 6u);  // a mixed-up slot would show in the mediation's reports
    std::set<std::string> achievements;
    for (int i = 0; i <= 10; ++i) {
        ASSERT_EQ(s.achievementId(i).size(), 18u);
        EXPECT_EQ(s.achievementId(i).substr(0, 16), s.achievementId(0).substr(0, 16));
        achievements.insert(s.achievementId(i));
    }
    EXPECT_EQ(achievements.size(), 11u);
    EXPECT_TRUE(s.achievementId(11).empty());
    for (const std::string& address :
         {s.configServer(), s.pushServer(), s.moreGamesPage(), s.reachabilityProbe(), s.storeLink("x")})
        EXPECT_TRUE(std::regex_match(address, local)) << address;
}

TEST(SettingsTest, ValuesOfTheWrongFormAreRefusedAndNeverLogged) {
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"analytics_key", "ABCDEFGHIJ0123456789X"},
        {"analytics_key", "abcdefghij0123456789"},
        {"ad_banner_phone", "0123456789ABCDEF0123456789abcdef"},
        {"ad_exit_tablet", "0123"},
        {"achievement_3", "rumbletonAchieve3"},
        {"push_sender_id", "12345678901a"},
        {"oauth_client_id", "123456789012-abc.apps.googleusercontent.com"},
        {"config_server", "file:///etc/passwd"},
        {"config_server", "http://x y"},
        {"config_server", "http:///x"},
        {"push_server", "https://?q=1"},
        {"more_games_page", "http://:8080/more"},
        {"reachability_probe", "http://user@/"},
        {"store_link_form", "http:///details?id={id}"},
        {"push_server", "ftp://127.0.0.1/"},
        {"store_link_form", "http://127.0.0.1:9/details"},
        {"store_link_form", "http://a/{id}{id}"},
        {"app_id", "rumbleton"},
        {"promoted_app_id", "com..x"},
        {"no_such_key", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        Settings s;
        const std::string before = s.get(c.key);
        LogCapture log;
        EXPECT_FALSE(s.set(c.key, c.value));
        EXPECT_EQ(s.get(c.key), before);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(c.key), std::string::npos);
        EXPECT_EQ(log.lines()[0].find(c.value), std::string::npos)
            << log.lines()[0];  // keys stay out of logs
    }
}

TEST(SettingsTest, FileThenEnvironmentThenCommandLine) {
    TempDataDir dir;
    dir.write("settings.conf",
              "# local services\n"
              "config_server = http://127.0.0.1:8001\n"
              "push_server=http://127.0.0.1:8002\n"
              "analytics_key = ABCDEFGHIJ0123456789\n"
              "this line is wrong\n"
              "app_id = com.example.fromfile\r\n");
    std::map<std::string, std::string> env = {{"RUMBLETON_PUSH_SERVER", "http://127.0.0.1:8003"},
                                              {"RUMBLETON_APP_ID", "com.example.fromenv"}};
    Settings s;
    LogCapture log;
    EXPECT_FALSE(s.loadFile(dir.path() / "settings.conf"));
    s.applyEnvironment([&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_TRUE(s.applyArgument("app_id=com.example.fromargs"));
    EXPECT_EQ(s.configServer(), "http://127.0.0.1:8001");
    EXPECT_EQ(s.pushServer(), "http://127.0.0.1:8003");
    EXPECT_EQ(s.analyticsKey(), "ABCDEFGHIJ0123456789");
    EXPECT_EQ(s.appId(), "com.example.fromargs");
    ASSERT_EQ(log.lines().size(), 1u) << log.all();
    EXPECT_TRUE(log.contains("settings.conf: line 5"));

    EXPECT_TRUE(Settings().loadFile(dir.path() / "absent.conf"));  // no file is the normal case
}

TEST(SettingsTest, AnythingButASmallRegularFileIsRefusedUnread) {
    using platform_test::Squatter;
    for (Squatter squatter : platform_test::ALL_SQUATTERS) {
        SCOPED_TRACE(platform_test::squatterName(squatter));
        TempDataDir dir;
        platform_test::placeSquatter(dir.path() / "settings.conf", squatter);
        Settings s;
        LogCapture log;
        EXPECT_FALSE(s.loadFile(dir.path() / "settings.conf"));  // returns at once, the start goes on
        EXPECT_EQ(s.configServer(), Settings().configServer());
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_TRUE(log.contains("settings.conf: cannot read")) << log.all();
    }
}

TEST(SettingsTest, ConfigureTakesItsOptionsOutOfTheCommandLine) {
    TempDataDir previous;
    platform_test::TempDir data;
    data.write("settings.conf",
               "config_server = http://127.0.0.1:8100\npush_server = http://127.0.0.1:8101\n");
    const std::vector<std::string> args = {"--headless",
                                           "--data-dir",
                                           data.path().string(),
                                           "--set",
                                           "push_server=http://127.0.0.1:8200",
                                           "--set=ad_exit_phone=ffffffffffffffffffffffffffffffff",
                                           "script.txt",
                                           "--set"};
    Settings s;
    LogCapture log;
    EXPECT_EQ(s.configure(args), (std::vector<std::string>{"--headless", "script.txt"}));
    EXPECT_EQ(dataDir(), data.path());
    EXPECT_EQ(s.configServer(), "http://127.0.0.1:8100");
    EXPECT_EQ(s.pushServer(), "http://127.0.0.1:8200");
    EXPECT_EQ(s.adUnit(AdSlot::Exit, true), "ffffffffffffffffffffffffffffffff");
    EXPECT_TRUE(log.contains("--set needs a value"));
}

TEST(SettingsTest, StoreLinkEncodesTheApplicationId) {
    Settings s;
    ASSERT_TRUE(s.set("store_link_form", "https://store.example/apps/details?id={id}&ref=hub"));
    EXPECT_EQ(s.storeLink("com.example.promoted"),
              "https://store.example/apps/details?id=com.example.promoted&ref=hub");
    EXPECT_EQ(s.storeLink("a&b=c"), "https://store.example/apps/details?id=a%26b%3Dc&ref=hub");
}

}  // namespace
}  // namespace platform
