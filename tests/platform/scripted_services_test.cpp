/*
 * Checks the scripted doubles that tests use in place of the platform's services. The doubles and
 * the Services handed out by services() are two views of the same objects: a test fires an event
 * on one side and listens on the other, or calls through the service interface and reads back what
 * the double recorded. Alert callbacks are queued on the global clock and run when the test calls
 * runDue(), so the fixture resets that clock around each test.
 */
#include "testing/scripted_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/events/input_events.h"

namespace {

// Listens for one event type and keeps what each event carried, as text.
struct Heard {
    std::vector<std::string> events;
    // Each listener keeps a pointer to this object, so a Heard must stay alive and in place for as
    // long as events can be fired at it.
    runtime::Listener listener() {
        return runtime::Listener([this](runtime::Event& e) {
            // The text starts with the type, and a cast that succeeds adds the payload: an AdEvent
            // for ad 1 becomes "adLoaded:1". An event matching none of the casts stays as its bare
            // type, such as "activate".
            std::string what = e.type();
            if (auto* a = dynamic_cast<platform::AdEvent*>(&e)) what += ":" + std::to_string(a->ad);
            if (auto* p = dynamic_cast<platform::PushEvent*>(&e))
                what += ":" + p->token + ":" + p->data.serialize();
            if (auto* r = dynamic_cast<platform::ReachabilityEvent*>(&e))
                what += r->available ? ":on" : ":off";
            if (auto* d = dynamic_cast<platform::DeviceInfoEvent*>(&e)) what += ":" + d->productModel;
            if (auto* i = dynamic_cast<platform::InvokeEvent*>(&e))
                what += ":" + i->reason + ":" + i->arguments.at(0);
            events.push_back(what);
        });
    }
};

class ScriptedServicesTest : public ::testing::Test {
  protected:
    // The clock is shared by the whole process, so it is reset before and after a test to keep one
    // test's state out of the next.
    void SetUp() override { runtime::clock().reset(); }
    void TearDown() override { runtime::clock().reset(); }
    testing::ScriptedServices doubles;
    // Must be declared after doubles: members are built in declaration order, and this initializer
    // calls into that object.
    platform::Services services = doubles.services();
};

// A double that drops a listener or mislabels an event would let a hub test pass against nothing.
TEST_F(ScriptedServicesTest, FiredEventsReachListenersOfTheRegistry) {
    Heard heard;
    auto ads = services.ads;
    for (const char* type : {platform::AdEvent::LOADED, platform::AdEvent::FAILED, platform::AdEvent::CLOSED,
                             platform::AdEvent::EXPIRED})
        ads->addEventListener(type, heard.listener());
    services.push->addEventListener(platform::PushEvent::TOKEN, heard.listener());
    services.push->addEventListener(platform::PushEvent::OPENED, heard.listener());
    services.deviceInfo->addEventListener(platform::DeviceInfoEvent::PROPERTIES, heard.listener());
    for (const char* type : {runtime::Event::ACTIVATE, runtime::Event::DEACTIVATE,
                             platform::InvokeEvent::INVOKE, platform::Application::NETWORK_CHANGE})
        services.application->addEventListener(type, heard.listener());
    // Both monitors have the same address and just the first is started below, so a double that
    // mixed them up by address would be caught.
    auto first = services.makeReachability("http://probe.test/");
    auto second = services.makeReachability("http://probe.test/");
    first->addEventListener(platform::ReachabilityEvent::STATUS, heard.listener());
    second->addEventListener(platform::ReachabilityEvent::STATUS, heard.listener());

    platform::AdId id = ads->createInterstitial("unit");
    first->start();
    // The expected strings rely on the interstitial being the first slot made, which gets id 1. A
    // push event writes its token and then its data, so an opened push without a token shows two
    // colons in a row: pushOpened::{"badge":"3"}.
    const struct {
        std::function<void()> fire;
        std::vector<std::string> expected;
    } cases[] = {
        {[&] { doubles.ads->fireLoaded(id); }, {"adLoaded:1"}},
        {[&] { doubles.ads->fireFailed(id); }, {"adFailed:1"}},
        {[&] { doubles.ads->fireClosed(id); }, {"adClosed:1"}},
        {[&] { doubles.ads->fireExpired(id); }, {"adExpired:1"}},
        {[&] { doubles.push->fireToken("tok"); }, {"pushToken:tok:{}"}},
        {[&] {
             doubles.push->fireOpened(platform::Value::object({{"badge", "3"}}));
         },
         {R"(pushOpened::{"badge":"3"})"}},
        {[&] { doubles.deviceInfo->fireProperties("Pixel"); }, {"deviceProperties:Pixel"}},
        {[&] { doubles.application->fireActivate(); }, {"activate"}},
        {[&] { doubles.application->fireDeactivate(); }, {"deactivate"}},
        {[&] { doubles.application->fireInvoke("openUrl", {"{}"}); }, {"invoke:openUrl:{}"}},
        {[&] { doubles.application->fireNetworkChange(); }, {"networkChange"}},
        // Only the started monitor reports.
        {[&] { doubles.network->setOnline(true); }, {"status:on"}},
    };
    for (const auto& c : cases) {
        // Starting from an empty list lets the comparison catch repeated or extra events as well
        // as missing ones.
        heard.events.clear();
        c.fire();
        EXPECT_EQ(heard.events, c.expected);
    }
    EXPECT_TRUE(first->isAvailable());
    // The network is online by now, but a monitor that was not started keeps reporting
    // unavailable.
    EXPECT_FALSE(second->isAvailable());
    ASSERT_EQ(doubles.network->monitors().size(), 2u);
    EXPECT_EQ(doubles.network->monitors()[0]->address(), "http://probe.test/");
}

TEST_F(ScriptedServicesTest, InterstitialIsReadyOnlyBetweenLoadAndShow) {
    auto& ads = *doubles.ads;
    platform::AdId banner = ads.createBanner("b", platform::AdFormat::MediumRectangle, false);
    platform::AdId inter = ads.createInterstitial("i");
    EXPECT_EQ(ads.creativeSize(banner), platform::Ads::MEDIUM_RECTANGLE_SIZE);
    EXPECT_EQ(ads.slotOf("i"), inter);

    ads.show(inter);  // nothing loaded: stays off screen
    EXPECT_FALSE(ads.isOnScreen(inter));
    ads.fireLoaded(inter);
    EXPECT_TRUE(ads.isReady(inter));
    ads.show(inter);
    EXPECT_TRUE(ads.isOnScreen(inter));
    // Showing uses up the loaded ad, so another load is needed before the slot is ready again.
    EXPECT_FALSE(ads.isReady(inter));
    ads.fireClosed(inter);
    EXPECT_FALSE(ads.isOnScreen(inter));
    ads.fireLoaded(inter);
    // Expiry takes readiness away from an ad that was loaded but not shown.
    ads.fireExpired(inter);
    EXPECT_FALSE(ads.isReady(inter));

    ads.setPlacement(banner, 490, 0, 300, 250);
    // Unlike the interstitial, the banner comes on screen without a fireLoaded first.
    ads.show(banner);
    EXPECT_TRUE(ads.isOnScreen(banner));
    // The log counts calls and not successes: the show that had nothing loaded, the one that
    // worked and the banner's make three.
    EXPECT_EQ(ads.log.count("show"), 3u);
    // The first argument is the banner's id, 1 because it was created first, followed by the
    // placement as text.
    EXPECT_EQ(ads.log.last("setPlacement")->args, (std::vector<std::string>{"1", "490", "0", "300", "250"}));
}

// The platform answers an alert after it has closed; running the callback inside press() would let the
// hub re-enter itself.
TEST_F(ScriptedServicesTest, AlertButtonRunsItsCallbackOnTheClockAfterClosing) {
    auto& alert = *doubles.nativeAlert;
    std::vector<std::string> ran;
    // The Yes callback records isOpen() at the moment it runs, so "yes:0" below proves the alert
    // had closed by then.
    services.nativeAlert->show("", "Want to prank someone else?",
                               {{"Yes", [&] { ran.push_back("yes:" + std::to_string(alert.isOpen())); }},
                                {"No", [&] { ran.push_back("no"); }}});
    EXPECT_EQ(alert.buttonLabels(), (std::vector<std::string>{"Yes", "No"}));
    // With two buttons the valid indexes are 0 and 1. The refused press leaves the alert open, or
    // the press by label after it would fail.
    EXPECT_FALSE(alert.press(2));
    EXPECT_TRUE(alert.press("Yes"));
    // press() has accepted the button but merely queued its callback; runDue() is what runs it.
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(alert.press("No"));  // closed already
    runtime::clock().runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"yes:0"}));

    alert.setSupported(false);
    // Without support the call is still logged, which makes the count 2, but no alert opens.
    services.nativeAlert->show("a", "b", {{"Ok", {}}});
    EXPECT_FALSE(alert.isOpen());
    EXPECT_EQ(alert.log.count("show"), 2u);
}

TEST_F(ScriptedServicesTest, ChoiceBoxSendsChangeOnlyForThePlayersChoice) {
    auto box = services.makeChoiceBox();
    // The double keeps the boxes it makes, so the test can act as the player on the same box that
    // the code under test holds.
    ASSERT_EQ(doubles.choiceBoxes.size(), 1u);
    int changes = 0;
    box->addEventListener(runtime::Event::CHANGE, runtime::Listener([&](runtime::Event&) { ++changes; }));
    box->setPrompt("Select");
    box->setItems({"Girl", "Boy"});
    EXPECT_EQ(box->selectedIndex(), -1);
    box->setSelectedIndex(1);
    // Index 5 is outside the two items and clears the selection to -1 instead of keeping the
    // earlier 1. Neither call by the program sends CHANGE.
    box->setSelectedIndex(5);
    EXPECT_EQ(box->selectedIndex(), -1);
    EXPECT_EQ(changes, 0);
    auto& scripted = *doubles.choiceBoxes[0];
    // A choice outside the items is refused without an event, which is why the final count is 1
    // and not 2.
    EXPECT_FALSE(scripted.choose(2));
    EXPECT_TRUE(scripted.choose(0));
    EXPECT_EQ(box->selectedIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScriptedServicesTest, StateFollowsWhatWasFiredAndCalled) {
    auto& games = *doubles.gamesService;
    games.fireSignIn(true);
    EXPECT_TRUE(services.gamesService->isSignedIn());
    games.fireSignIn(false);
    EXPECT_FALSE(services.gamesService->isSignedIn());
    services.gamesService->unlockAchievement("a");
    services.gamesService->unlockAchievement("a");
    // Repeated unlocks are kept in the list and not merged, so a test can notice an achievement
    // being unlocked twice.
    EXPECT_EQ(games.unlocked(), (std::vector<std::string>{"a", "a"}));

    // The back key's default is leaving the app: a listener that prevents it must be seen by the caller.
    EXPECT_TRUE(services.application->fireKeyDown(runtime::Keyboard::BACK));
    services.application->addEventListener(runtime::KeyboardEvent::KEY_DOWN,
                                           runtime::Listener([](runtime::Event& e) { e.preventDefault(); }));
    // The return value turns false once a listener has prevented the default; with no listener it
    // was true.
    EXPECT_FALSE(services.application->fireKeyDown(runtime::Keyboard::BACK));

    // The double refuses the market link and takes the https one, and a refused link is left out
    // of opened().
    EXPECT_FALSE(services.links->open("market://details?id=x"));
    EXPECT_TRUE(services.links->open("https://example.com/"));
    EXPECT_EQ(doubles.links->opened(), (std::vector<std::string>{"https://example.com/"}));

    services.analytics->startTimedEvent("TRB - Level 1 - Time");
    services.analytics->logEvent("TRB - Start (1)", {{"Source", "Level Selection Screen"}});
    // Starting a timed event does not count as logging one, so just the logEvent name is listed.
    EXPECT_EQ(doubles.analytics->eventNames(), (std::vector<std::string>{"TRB - Start (1)"}));
    // Parameters are recorded as name=value text in the second argument of the logged call.
    EXPECT_EQ(doubles.analytics->log.last("event")->args[1], "Source=Level Selection Screen");
}

}  // namespace
