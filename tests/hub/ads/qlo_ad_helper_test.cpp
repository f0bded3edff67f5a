/*
 * Checks how the advert helper deals with the ad platform, the connection and the app going to and
 * from the background, with scripted doubles in place of the real services. A test starts the
 * helper through the fixture, fires ad, connection or activation events, and reads back the
 * recorded "load", "show" and "hide" calls and what is on screen. The counts run on while one
 * helper lives, so expectations build on earlier ones and a step put in between shifts the numbers
 * after it. Waiting times pass on the virtual clock, which lets the interstitial interval be
 * checked to the millisecond.
 */
#include "hub/ads/qlo_ad_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_helper_fixture.h"
#include "tests/platform/platform_test_support.h"

namespace hub_test {
namespace {

using platform::AdFormat;
using platform::AdId;
using platform::AdSize;
using platform::AdSlot;
using platform_test::LogCapture;

// The slot ids are looked up at each call and not kept, because table tests make a new helper in
// every round.
class QLOAdHelperTest : public AdHelperTest {
  protected:
    AdId banner() const { return slot(AdSlot::Banner); }
    AdId interstitial() const { return slot(AdSlot::Interstitial); }
    AdId exitBanner() const { return slot(AdSlot::Exit); }
    bool onScreen(AdId ad) const { return doubles->ads->isOnScreen(ad); }
    // x, y, width, height of the slot's placement.
    std::vector<int> placement(AdId ad) const {
        // An unknown slot gives an empty list, so a comparison with four numbers fails without
        // reading through a null pointer.
        const auto* s = doubles->ads->slot(ad);
        return s ? std::vector<int>{s->x, s->y, s->width, s->height} : std::vector<int>{};
    }
};

TEST_F(QLOAdHelperTest, ASecondHelperIsNeverMade) {
    EXPECT_EQ(hub::QLOAdHelper::getInstance(), helper);
    LogCapture log;
    // The fixture's helper already exists, so construct() hands back a null helper with the error
    // text, and logs that text as well.
    auto second = hub::QLOAdHelper::construct();
    EXPECT_FALSE(second.helper);
    EXPECT_EQ(second.error, "We cannot create a new instance. Please use QLOAdHelper.getInstance()");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(second.error));
    EXPECT_EQ(hub::QLOAdHelper::getInstance(), helper);
}

TEST_F(QLOAdHelperTest, OnlineStartCreatesTheSlotsForTheDeviceAndLoadsThem) {
    const auto& settings = platform::Settings::current();
    for (bool isPhone : {true, false}) {
        SCOPED_TRACE(isPhone ? "phone" : "tablet");
        fresh();
        // Read after fresh(), so the check below counts only the request of this round.
        std::size_t asked = server.requests("/games/init").size();
        start(true, 1280, isPhone);
        const char* kind = isPhone ? "phone" : "tablet";
        // The slot is found through the setting for this kind of device. One created from the
        // other kind's setting would not turn up here, and the ASSERT below would stop the test.
        AdId b = doubles->ads->slotOf(settings.get(std::string("ad_banner_") + kind));
        AdId i = doubles->ads->slotOf(settings.get(std::string("ad_interstitial_") + kind));
        AdId e = doubles->ads->slotOf(settings.get(std::string("ad_exit_") + kind));
        ASSERT_TRUE(b && i && e);
        EXPECT_EQ(doubles->ads->slot(b)->format, AdFormat::Banner);
        EXPECT_TRUE(doubles->ads->slot(b)->autoRefresh);
        EXPECT_EQ(doubles->ads->slot(i)->format, AdFormat::Interstitial);
        EXPECT_EQ(doubles->ads->slot(e)->format, AdFormat::MediumRectangle);
        EXPECT_FALSE(doubles->ads->slot(e)->autoRefresh);
        // Checked before settle(): the loads go out during start() and do not wait for the
        // configuration reply.
        for (AdId ad : {b, i, e}) EXPECT_EQ(calls("load", ad), 1u) << ad;
        EXPECT_FALSE(onScreen(b) || onScreen(e));
        settle();
        auto requests = server.requests("/games/init");
        ASSERT_EQ(requests.size(), asked + 1);
        EXPECT_EQ(requests.back().method, "GET");
        EXPECT_EQ(requests.back().query, "game_id=rumbleton_android");
    }
}

TEST_F(QLOAdHelperTest, OfflineStartAsksForNothingUntilTheFirstChangeToOnline) {
    serveResult(R"({"ingame_multi_promo":{"1":)" + promo("A", "a.png") + "}}");
    start(false);
    helper->onConnectionChange(false);  // a report that changes nothing
    settle();
    EXPECT_TRUE(server.requests("/games/init").empty());
    for (AdId ad : {banner(), interstitial(), exitBanner()}) EXPECT_EQ(calls("load", ad), 0u) << ad;

    // The first change to online makes up for what the offline start left out: one configuration
    // request and one load for each slot.
    helper->onConnectionChange(true);
    settle();
    EXPECT_EQ(server.requests("/games/init").size(), 1u);
    for (AdId ad : {banner(), interstitial(), exitBanner()}) EXPECT_EQ(calls("load", ad), 1u) << ad;
    auto sticker = helper->getNextYoyo();
    ASSERT_TRUE(sticker);
    EXPECT_TRUE(sticker->loader->picture());

    helper->onConnectionChange(true);  // the same again
    settle();
    EXPECT_EQ(server.requests("/games/init").size(), 1u);
    EXPECT_EQ(calls("load", banner()), 1u);

    // Back online with the interstitial still loading: everything but the interstitial is asked again.
    helper->onConnectionChange(false);
    helper->onConnectionChange(true);
    settle();
    EXPECT_EQ(server.requests("/games/init").size(), 2u);
    // The banners are asked again although no answer to their first load has come; only the
    // interstitial is held back by a load still open.
    EXPECT_EQ(calls("load", banner()), 2u);
    EXPECT_EQ(calls("load", exitBanner()), 2u);
    EXPECT_EQ(calls("load", interstitial()), 1u);
}

TEST_F(QLOAdHelperTest, BannersArePlacedAtTheTopCentredOnTheDeviceWidth) {
    // x is half of the width left over, rounded down: (1280 - 320) / 2 = 480, (1080 - 728) / 2 =
    // 176, and (1081 - 300) / 2 = 390.5 becomes 390. A loaded creative takes the place of the
    // format's size in this sum, for both slots.
    const struct {
        const char* name;
        int appWidth;
        AdSize creative;  // {0, 0}: nothing loaded, the format's size
        std::vector<int> banner;
        std::vector<int> exit;
    } cases[] = {
        {"standard sizes", 1280, {}, {480, 0, 320, 50}, {490, 0, 300, 250}},
        {"larger creative", 1080, {728, 90}, {176, 0, 728, 90}, {176, 0, 728, 90}},
        {"odd width", 1081, {}, {380, 0, 320, 50}, {390, 0, 300, 250}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        start(true, c.appWidth);
        // A width of 0 skips the loaded event, so these cases also show that placing works before
        // an ad has arrived.
        if (c.creative.width) {
            doubles->ads->fireLoaded(banner(), c.creative);
            doubles->ads->fireLoaded(exitBanner(), c.creative);
        }
        helper->showBanner();
        // Both are shown together, and neither takes the other off the screen.
        helper->showExitBanner();
        EXPECT_TRUE(onScreen(banner()));
        EXPECT_TRUE(onScreen(exitBanner()));
        EXPECT_EQ(placement(banner()), c.banner);
        EXPECT_EQ(placement(exitBanner()), c.exit);
    }
}

TEST_F(QLOAdHelperTest, ABannerThatLoadsWhileHiddenIsTakenOffAtOnce) {
    // start() comes before the table, which reads the slot ids.
    start(true);
    const struct {
        const char* name;
        AdId ad;
        std::function<void()> show, hide;
    } cases[] = {
        {"banner", banner(), [&] { helper->showBanner(); }, [&] { helper->hideBanner(); }},
        {"exit banner", exitBanner(), [&] { helper->showExitBanner(); }, [&] { helper->hideExitBanner(); }},
    };
    // The hide count goes 1, 1, 2, 3: a load while hidden, a load while shown, the hide asked for
    // by the test, and another load while hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubles->ads->fireLoaded(c.ad);
        EXPECT_EQ(calls("hide", c.ad), 1u);
        c.show();
        doubles->ads->fireLoaded(c.ad);  // a refresh while shown stays
        EXPECT_EQ(calls("hide", c.ad), 1u);
        EXPECT_TRUE(onScreen(c.ad));
        c.hide();
        EXPECT_FALSE(onScreen(c.ad));
        doubles->ads->fireLoaded(c.ad);
        EXPECT_EQ(calls("hide", c.ad), 3u);
        doubles->ads->fireFailed(c.ad);  // ignored
    }
}

TEST_F(QLOAdHelperTest, ExitBannerRefreshesOnlyWhileShownAndReloadsOnEveryHide) {
    // An offline start loads nothing, so the one load counted at the end comes from the hide
    // alone.
    start(false);
    helper->showExitBanner();
    EXPECT_TRUE(doubles->ads->slot(exitBanner())->autoRefresh);
    helper->hideExitBanner();
    EXPECT_FALSE(doubles->ads->slot(exitBanner())->autoRefresh);
    EXPECT_FALSE(onScreen(exitBanner()));
    EXPECT_EQ(calls("load", exitBanner()), 1u);  // offline too
    EXPECT_EQ(calls("load", banner()), 0u);
}

// The helper marks a banner that it hides on deactivation, and activation brings back only a
// marked one. A hideBanner() in the background clears the mark, so a banner the hub no longer
// wants stays away.
TEST_F(QLOAdHelperTest, DeactivationHidesAShownBannerUntilActivation) {
    start(true);
    auto& app = *doubles->application;

    helper->showBanner();
    app.fireDeactivate();
    EXPECT_FALSE(onScreen(banner()));
    app.fireActivate();
    EXPECT_TRUE(onScreen(banner()));
    EXPECT_EQ(placement(banner()), (std::vector<int>{480, 0, 320, 50}));
    helper->hideBanner();
    app.fireActivate();  // the mark was cleared
    EXPECT_FALSE(onScreen(banner()));

    // Hidden before: stays hidden.
    app.fireDeactivate();
    app.fireActivate();
    EXPECT_FALSE(onScreen(banner()));
    // One show from showBanner() and one from the activation after it; the two later activations
    // add none.
    EXPECT_EQ(calls("show", banner()), 2u);

    // Hidden by the hub while in the background: the hub's word stands.
    helper->showBanner();
    app.fireDeactivate();
    helper->hideBanner();
    app.fireActivate();
    EXPECT_FALSE(onScreen(banner()));
}

TEST_F(QLOAdHelperTest, InterstitialWaitsItsIntervalFromTheStartAndThenFromEachClose) {
    int started = 0, stopped = 0;
    // Listeners have to use the event names in exactly this spelling.
    helper->addEventListener("interstitalStarted", runtime::Listener([&](runtime::Event&) { ++started; }));
    helper->addEventListener("interstitalStoped", runtime::Listener([&](runtime::Event&) { ++stopped; }));
    start(true);
    // Ready from the beginning, so only the clock holds the ad back below. No timer was served,
    // and the interval is then 60 seconds.
    doubles->ads->fireLoaded(interstitial());

    runtime::clock().advance(59999);
    helper->showInterStitial();
    EXPECT_EQ(calls("show", interstitial()), 0u);
    runtime::clock().advance(1);
    helper->showInterStitial();
    EXPECT_EQ(calls("show", interstitial()), 1u);
    EXPECT_EQ(started, 1);
    helper->showInterStitial();  // no longer ready
    EXPECT_EQ(started, 1);

    // These 40 seconds pass with the ad open. If the interval ran from the show, 40000 + 59999 ms
    // would be enough and the next check would find a second start; counted from the close, 1 ms
    // is still missing.
    runtime::clock().advance(40000);
    doubles->ads->fireClosed(interstitial());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(calls("load", interstitial()), 2u);
    doubles->ads->fireLoaded(interstitial());
    runtime::clock().advance(59999);
    helper->showInterStitial();
    EXPECT_EQ(started, 1);
    runtime::clock().advance(1);
    helper->showInterStitial();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(calls("show", interstitial()), 2u);

    // Past the interval with none ready: nothing.
    doubles->ads->fireClosed(interstitial());
    // The close asked for a new ad, but none has been reported loaded. Time alone is not enough,
    // and without a show there is no started event either.
    runtime::clock().advance(120000);
    helper->showInterStitial();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(calls("show", interstitial()), 2u);
}

// A load sets the loading mark, and a loaded or failed event clears it. While it is set, an expiry
// asks for nothing, but a failure asks again at once. Offline, none of the events sends a request.
TEST_F(QLOAdHelperTest, InterstitialLoadsFollowTheLoadingMarkAndTheOnlineFlag) {
    start(true);
    AdId ad = interstitial();
    EXPECT_EQ(calls("load", ad), 1u);
    doubles->ads->fireExpired(ad);  // loading: no second request
    EXPECT_EQ(calls("load", ad), 1u);
    doubles->ads->fireFailed(ad);  // forced again at once
    EXPECT_EQ(calls("load", ad), 2u);
    doubles->ads->fireLoaded(ad);
    requestAgain();  // ready: nothing to load
    EXPECT_EQ(calls("load", ad), 2u);
    doubles->ads->fireExpired(ad);  // stale and not loading: loads
    EXPECT_EQ(calls("load", ad), 3u);
    doubles->ads->fireLoaded(ad);
    doubles->ads->fireExpired(ad);
    EXPECT_EQ(calls("load", ad), 4u);

    helper->onConnectionChange(false);
    // The fourth load is still open here. Without this failure the mark would stay set and the
    // return to online would skip the interstitial, as in the connection test above.
    doubles->ads->fireFailed(ad);
    doubles->ads->fireExpired(ad);
    doubles->ads->fireClosed(ad);
    EXPECT_EQ(calls("load", ad), 4u);
    helper->onConnectionChange(true);  // the failure cleared the mark
    EXPECT_EQ(calls("load", ad), 5u);
}

}  // namespace
}  // namespace hub_test
