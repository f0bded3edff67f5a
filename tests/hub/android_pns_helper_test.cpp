/*
 * Checks the Android push helper in its two jobs: reporting the device token to the push server,
 * and handling the badge and link of an opened message. startRun() plays one run of the app with
 * new scripted services over the store left on disk, so several calls in one test show what
 * carries over between runs. A test then fires a token, an invoke or an opened notification. After
 * a token, settle() lets the report reach a local test server, whose recorded queries are compared
 * as text; badges are read back from the saved file.
 */
#include "hub/push/android_pns_helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"
#include "platform/settings.h"
#include "platform/value.h"
#include "runtime/core/clock.h"
#include "testing/scripted_services.h"
#include "testing/test_server.h"
#include "tests/platform/platform_test_support.h"

namespace {

using hub::AndroidPNSHelper;
using platform::Value;

// The leading "&" is part of what the helper sends. There is no old_registration_id, because a
// first run has no stored token to name.
const std::string FIRST_RUN_A = "&registration_id=tokA&app_id=81&app_version=1.2&apns_env=production";

// The parameters of a query in order, each name with its decoded value.
std::vector<std::pair<std::string, std::string>> parameters(const std::string& query) {
    return platform_test::decodePairs(query, false);
}

class AndroidPNSHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        AndroidPNSHelper::resetForTests();
        ASSERT_TRUE(server.start());
        // The settings outlive a single test, so the old address is kept here and put back in
        // TearDown().
        _previousServer = platform::Settings::current().pushServer();
        ASSERT_TRUE(platform::Settings::current().set("push_server", server.url(), "test"));
    }
    void TearDown() override {
        AndroidPNSHelper::resetForTests();
        // Requests still under way are dropped before the address is put back, so none runs on
        // into the next test.
        platform::Http::cancelAll();
        platform::Settings::current().set("push_server", _previousServer, "test");
        // Every test here ends with this check: a log line that the test has not put into
        // expectedLog makes it fail, and expectedLog starts empty.
        EXPECT_EQ(log.all(), expectedLog);
    }

    // One run of the app: a fresh helper over what the last run saved, started as the hub starts it.
    void startRun() {
        // New services begin with empty call logs, so their counts hold for one run, while the
        // store on disk is left as it was.
        services = std::make_unique<testing::ScriptedServices>();
        AndroidPNSHelper::resetForTests();
        AndroidPNSHelper::getInstance()->initPNS("81", "1.2", "production", services->services());
    }
    // Real network time passes here only; the callbacks then run on the virtual clock.
    void settle() {
        // A failed ASSERT leaves only settle(), not the test that called it, so the test goes on
        // and its own checks may fail too.
        ASSERT_TRUE(platform::Http::waitIdle(10000));
        runtime::clock().runDue();
    }
    std::vector<std::string> queries() const {
        std::vector<std::string> out;
        for (const auto& r : server.deviceRegistrations()) out.push_back(r.query);
        return out;
    }
    // The store as saved on disk, so an unflushed change does not count.
    const Value savedStore() const {
        auto v = Value::parse(dir.read("stores/app/gcmSO.json"));
        // Text that does not parse gives a null Value, which equals the badge of the cases that
        // expect nothing saved.
        return v ? *v : Value();
    }

    platform_test::TempDataDir dir;
    testing::TestServer server;
    platform_test::LogCapture log;
    std::string expectedLog;
    std::unique_ptr<testing::ScriptedServices> services;

  private:
    std::string _previousServer;
};

TEST_F(AndroidPNSHelperTest, FirstRunRegistersWithTheSenderIdAndReportsTheTokenInOrder) {
    startRun();
    ASSERT_EQ(services->push->log.count("registerForNotifications"), 1u);
    EXPECT_EQ(services->push->log.last("registerForNotifications")->args,
              std::vector<std::string>{platform::Settings::current().pushSenderId()});
    services->push->fireToken("tokA");
    // Saved before the request goes out.
    EXPECT_EQ(savedStore()["regId"], Value("tokA"));
    settle();
    auto sent = server.deviceRegistrations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/android_devices/add");
    EXPECT_EQ(sent[0].query, FIRST_RUN_A);
}

TEST_F(AndroidPNSHelperTest, TokenIsReportedOnlyWhenNewOrChangedNamingTheStoredOne) {
    const std::string changedToB =
        "&registration_id=tokB&old_registration_id=tokA&app_id=81&app_version=1.2&apns_env=production";
    const std::string changedBackToA =
        "&registration_id=tokA&old_registration_id=tokB&app_id=81&app_version=1.2&apns_env=production";
    // A token is compared with the last stored one only. In "back and forth" the third run gets
    // tokA while tokB is stored, so tokA is reported a second time and names tokB as the old one.
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> runs;  // tokens handed out, run by run
        std::vector<std::string> queries;
    } cases[] = {
        {"same token next run", {{"tokA"}, {"tokA"}}, {FIRST_RUN_A}},
        {"same token twice in a run", {{"tokA", "tokA"}}, {FIRST_RUN_A}},
        {"new token next run", {{"tokA"}, {"tokB"}}, {FIRST_RUN_A, changedToB}},
        {"token changes within a run", {{"tokA", "tokB"}}, {FIRST_RUN_A, changedToB}},
        {"back and forth", {{"tokA"}, {"tokB"}, {"tokA"}}, {FIRST_RUN_A, changedToB, changedBackToA}},
        {"no token at all", {{}, {}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a stored token the first one of each case counts as new; a tokA left over from
        // the case before would go unreported.
        std::filesystem::remove_all(dir.path() / "stores");
        // The server keeps the registrations of all cases, so the comparison below starts at this
        // position.
        std::size_t before = server.deviceRegistrations().size();
        for (const auto& run : c.runs) {
            startRun();
            for (const auto& token : run) {
                services->push->fireToken(token);
                // Settling after each token lets its report arrive before the next goes out, which
                // fixes the order compared below.
                settle();
            }
        }
        auto all = queries();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.queries);
    }
}

TEST_F(AndroidPNSHelperTest, FailedReportIsNotRepeatedUntilTheTokenChanges) {
    const std::string pushServer = server.url();
    // With the server gone the report fails, but the token is already stored, as it is saved
    // before the request goes out.
    server.stop();
    startRun();
    services->push->fireToken("tokA");
    settle();
    // Takes over the failure's log text, so that the check in TearDown() accepts it.
    expectedLog = log.all();
    EXPECT_NE(expectedLog.find("/android_devices/add"), std::string::npos);  // Http names the failure

    testing::TestServer again;
    ASSERT_TRUE(again.start());
    // Set before startRun(), so the second run reports to a server that would answer.
    ASSERT_TRUE(platform::Settings::current().set("push_server", again.url(), "test"));
    startRun();
    services->push->fireToken("tokA");
    settle();
    // The stored tokA equals the new one, so nothing is sent, although the first report never
    // arrived.
    EXPECT_TRUE(again.deviceRegistrations().empty());
    services->push->fireToken("tokB");
    settle();
    auto sent = again.deviceRegistrations();
    ASSERT_EQ(sent.size(), 1u);
    // tokA is named as the old token because it is the stored one, even though no server has
    // received it.
    EXPECT_EQ(sent[0].query,
              "&registration_id=tokB&old_registration_id=tokA&app_id=81&app_version=1.2&apns_env=production");
}

TEST_F(AndroidPNSHelperTest, TokenCannotAddParametersToTheReport) {
    const struct {
        const char* token;
        const char* sentAs;
    } cases[] = {
        {"APA91b-x_Y.z~0", "APA91b-x_Y.z~0"},  // the usual alphabet goes out unchanged
        {"tok&app_id=99", "tok%26app_id%3D99"},
        {"a=b&old_registration_id=evil", "a%3Db%26old_registration_id%3Devil"},
        {"sp ace+plus#frag", "sp%20ace%2Bplus%23frag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        // An old token in the store would add old_registration_id to the query and break the
        // comparison.
        std::filesystem::remove_all(dir.path() / "stores");
        startRun();
        services->push->fireToken(c.token);
        settle();
        // Stops the test here if nothing was sent, as back() on an empty vector is undefined.
        ASSERT_FALSE(server.deviceRegistrations().empty());
        const std::string query = server.deviceRegistrations().back().query;
        EXPECT_EQ(query, std::string("&registration_id=") + c.sentAs +
                             "&app_id=81&app_version=1.2&apns_env=production");
        // The first pair is empty because the query begins with "&". A token sent raw would change
        // the list: "tok&app_id=99" would give registration_id "tok" and an extra app_id of "99"
        // before the real "81".
        const std::vector<std::pair<std::string, std::string>> expected = {{"", ""},
                                                                           {"registration_id", c.token},
                                                                           {"app_id", "81"},
                                                                           {"app_version", "1.2"},
                                                                           {"apns_env", "production"}};
        EXPECT_EQ(parameters(query), expected);
        EXPECT_EQ(savedStore()["regId"], Value(c.token));  // stored as handed out, not encoded
    }
}

// Badge and link are judged apart: the script link is refused, yet its badge "2" is saved. Text
// that does not parse gives nothing at all, even in the cut case, where the badge stands complete
// before the break.
TEST_F(AndroidPNSHelperTest, OpenUrlInvokeStoresTheBadgeAndOpensOnlyWebAddresses) {
    const struct {
        const char* name;
        std::string reason;
        std::vector<std::string> arguments;
        // The badge is saved as text, so the number 7 becomes "7"; an empty one is not saved.
        Value badge;  // saved badgeNumber; null when none
        std::vector<std::string> opened;
        const char* logged;  // part of the one log line expected, or null
    } cases[] = {
        {"badge and an empty link", "openUrl", {R"({"badge":"3","open_url":""})"}, Value("3"), {}, nullptr},
        {"link only",
         "openUrl",
         {R"({"open_url":"https://example.com/news?id=4&x=y"})"},
         Value(),
         {"https://example.com/news?id=4&x=y"},
         nullptr},
        {"both",
         "openUrl",
         {R"({"badge":"12","open_url":"http://example.com/"})", "extra"},
         Value("12"),
         {"http://example.com/"},
         nullptr},
        {"numeric badge", "openUrl", {R"({"badge":7})"}, Value("7"), {}, nullptr},
        {"empty badge", "openUrl", {R"({"badge":""})"}, Value(), {}, nullptr},
        {"not JSON", "openUrl", {"badge=3&open_url=http://example.com/"}, Value(), {}, "not JSON"},
        {"cut JSON", "openUrl", {R"({"badge":"3","open_url":"http://exa)"}, Value(), {}, "not JSON"},
        {"JSON array", "openUrl", {R"(["3"])"}, Value(), {}, "not an object"},
        {"no argument", "openUrl", {}, Value(), {}, "arguments: none"},
        {"script link",
         "openUrl",
         {R"js({"badge":"2","open_url":"javascript:alert(1)"})js"},
         Value("2"),
         {},
         "not an http or https address"},
        {"file link",
         "openUrl",
         {R"({"open_url":"file:///etc/passwd"})"},
         Value(),
         {},
         "not an http or https"},
        {"link with a blank",
         "openUrl",
         {R"({"open_url":"https://example.com/a b"})"},
         Value(),
         {},
         "not an http or https"},
        {"link not text",
         "openUrl",
         {R"({"open_url":["http://example.com/"]})"},
         Value(),
         {},
         "not an http or https"},
        {"other reason",
         "login",
         {R"({"badge":"3","open_url":"http://example.com/"})"},
         Value(),
         {},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A badge saved by the case before would otherwise still be there in the cases that expect
        // none.
        std::filesystem::remove_all(dir.path() / "stores");
        startRun();
        // This inner capture takes the lines of the invoke, so they do not reach the fixture's
        // log, which has to be empty in TearDown().
        platform_test::LogCapture caught;
        services->application->fireInvoke(c.reason, c.arguments);
        EXPECT_EQ(savedStore()["badgeNumber"], c.badge);
        EXPECT_EQ(services->links->log.count("open"), c.opened.size());  // never asked to open the others
        EXPECT_EQ(services->links->opened(), c.opened);
        if (c.logged) {
            ASSERT_EQ(caught.lines().size(), 1u);
            EXPECT_TRUE(caught.contains(c.logged)) << caught.all();
        } else {
            EXPECT_TRUE(caught.lines().empty()) << caught.all();
        }
    }
    // No token was fired in any of these runs, so starting the helper and handling invokes must
    // not have reported a device.
    EXPECT_TRUE(server.deviceRegistrations().empty());
}

TEST_F(AndroidPNSHelperTest, NotificationBadgeIsSavedAndKeptWhenALaterOneHasNone) {
    startRun();
    services->push->fireOpened(Value::object({{"badge", "4"}, {"message", "hi"}}));
    EXPECT_EQ(savedStore()["badgeNumber"], Value("4"));
    // A message without a badge leaves the saved one alone instead of clearing it.
    services->push->fireOpened(Value::object({{"message", "no badge"}}));
    EXPECT_EQ(savedStore()["badgeNumber"], Value("4"));
    // The badge from an invoke goes to the same place as the one from a notification and replaces
    // the "4".
    services->application->fireInvoke("openUrl", {R"({"badge":"5"})"});
    startRun();  // survives the run
    EXPECT_EQ(savedStore()["badgeNumber"], Value("5"));
}

}  // namespace
