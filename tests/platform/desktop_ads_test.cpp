/*
 * Creates, loads, shows and places desktop ads, with the clock supplying their load, refresh and
 * expiry times. Events are collected in heard as type and ad id, in order of arrival, and what is
 * drawn is found in the overlay by a child name made from the id. A panel exists only after the
 * load has finished, so the tests advance 500 ms before they look for one. The interstitial tests
 * also check who receives a tap, through beneathHeard and the stage's hit target.
 */
#include "platform/desktop/desktop_ads.h"

#include "platform_test_support.h"
#include "tests/platform/desktop_ui_fixture.h"

namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdId;

const std::string UNIT = "0123456789abcdef0123456789abcdef";

class DesktopAdsTest : public DesktopUiTest {
  protected:
    void SetUp() override {
        DesktopUiTest::SetUp();
        // The advances in the tests are built from these: a load answers after 500 ms, a refresh
        // follows every 30 seconds and an unseen interstitial expires after an hour.
        ads = platform::DesktopAds::create(overlay, {.loadMs = 500, .refreshMs = 30000, .expiryMs = 3600000});
        for (const char* type : {AdEvent::LOADED, AdEvent::FAILED, AdEvent::CLOSED, AdEvent::EXPIRED})
            ads->addEventListener(
                type, runtime::Listener([this](runtime::Event& e) {
                    // The cast holds because this listener is registered for AdEvent types only.
                    // The id in each entry keeps the events of two ads apart.
                    heard.push_back(e.type() + ":" + std::to_string(static_cast<AdEvent&>(e).ad));
                }));
    }
    // Null while the ad is not drawn, whether it has not loaded yet, was hidden or was closed.
    runtime::DisplayObject* panel(AdId ad) { return overlay->getChildByName("ad_" + std::to_string(ad)); }
    std::string ev(const char* type, AdId ad) { return std::string(type) + ":" + std::to_string(ad); }

    std::shared_ptr<platform::DesktopAds> ads;
    std::vector<std::string> heard;
};

TEST_F(DesktopAdsTest, BannerDrawsWherePlacedOnceLoadedAndRefreshesOnlyWhileAsked) {
    AdId banner = ads->createBanner(UNIT, AdFormat::Banner, true);
    ads->load(banner);
    // For a banner, show and setPlacement may come before the creative: both are remembered and
    // take effect when the load completes.
    ads->show(banner);
    ads->setPlacement(banner, 480, 0, 320, 50);
    EXPECT_EQ(panel(banner), nullptr) << "nothing to draw before the creative arrives";
    runtime::clock().advance(499);
    EXPECT_TRUE(heard.empty());
    runtime::clock().advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{ev(AdEvent::LOADED, banner)});
    ASSERT_NE(panel(banner), nullptr);
    runtime::Rect r = panel(banner)->getBounds(nullptr);
    EXPECT_NEAR(r.x, 480, 1);
    EXPECT_NEAR(r.y, 0, 1);
    EXPECT_NEAR(r.width, 320, 1.5);
    EXPECT_NEAR(r.height, 50, 1.5);
    EXPECT_EQ(ads->creativeSize(banner), platform::Ads::BANNER_SIZE);

    // 60000 ms hold two refresh periods of 30000, and each adds one event to the first LOADED: 1 +
    // 2 = 3.
    runtime::clock().advance(60000);
    EXPECT_EQ(heard.size(), 3u);  // two refreshes
    ads->setAutoRefresh(banner, false);
    // Four more periods pass here, so a refresh still running would raise the count to 7.
    runtime::clock().advance(120000);
    EXPECT_EQ(heard.size(), 3u);

    ads->hide(banner);
    EXPECT_EQ(panel(banner), nullptr);
    EXPECT_FALSE(ads->isOnScreen(banner));
}

// The hub counts its minimum interval from CLOSED and reloads on it; a close that is lost or comes
// inside the tap would break both.
TEST_F(DesktopAdsTest, InterstitialCoversTheStageUntilClosed) {
    AdId inter = ads->createInterstitial(UNIT);
    // Unlike a banner's, this early show is dropped. Had it been kept, the ad would have appeared
    // on loading and would no longer be ready below.
    ads->show(inter);
    EXPECT_FALSE(ads->isOnScreen(inter)) << "not ready: nothing to show";
    ads->load(inter);
    runtime::clock().advance(500);
    ASSERT_TRUE(ads->isReady(inter));
    ads->show(inter);
    EXPECT_FALSE(ads->isReady(inter));
    ASSERT_NE(panel(inter), nullptr);
    tapAt(300, 300);
    EXPECT_TRUE(beneathHeard.empty());
    ads->hide(inter);  // only the player closes it
    EXPECT_TRUE(ads->isOnScreen(inter));

    tap(*static_cast<runtime::DisplayObjectContainer*>(panel(inter))->getChildByName("close"));
    EXPECT_EQ(panel(inter), nullptr);
    // The panel goes at once, but CLOSED waits on the clock, so LOADED is still the last entry
    // until runDue.
    EXPECT_EQ(heard.back(), ev(AdEvent::LOADED, inter));
    runtime::clock().runDue();
    EXPECT_EQ(heard.back(), ev(AdEvent::CLOSED, inter));
    EXPECT_TRUE(beneathHeard.empty());
}

// As on a phone, an interstitial covers the whole screen, banners shown or refreshed meanwhile included.
TEST_F(DesktopAdsTest, BannersStayBeneathAShownInterstitial) {
    AdId banner = ads->createBanner(UNIT, AdFormat::Banner, true);
    AdId inter = ads->createInterstitial(UNIT);
    ads->load(banner);
    ads->load(inter);
    runtime::clock().advance(500);
    ads->show(inter);
    ads->show(banner);  // a game-over screen asks for the interstitial, then the banner
    ads->setPlacement(banner, 480, 0, 320, 50);
    ASSERT_NE(panel(banner), nullptr);
    ASSERT_NE(panel(inter), nullptr);
    // The lower child index is drawn beneath, so the banner must have it although it was shown
    // second.
    EXPECT_LT(overlay->getChildIndex(panel(banner)), overlay->getChildIndex(panel(inter)));
    runtime::clock().advance(30000);  // a refresh draws the banner again
    ASSERT_NE(panel(banner), nullptr);
    EXPECT_LT(overlay->getChildIndex(panel(banner)), overlay->getChildIndex(panel(inter)));
    // The banner spans x 480 to 800 and y 0 to 50, so this point lies on it; the interstitial must
    // take the touch there as well.
    EXPECT_EQ(stage->hitTarget(640, 25), panel(inter));

    tap(*static_cast<runtime::DisplayObjectContainer*>(panel(inter))->getChildByName("close"));
    EXPECT_NE(panel(banner), nullptr) << "closing the interstitial leaves the banner";
}

TEST_F(DesktopAdsTest, UnseenInterstitialExpiresAndBadUnitsFail) {
    AdId inter = ads->createInterstitial(UNIT);
    ads->load(inter);
    // One advance covers the 500 ms load and the hour after it, so heard also proves the order of
    // the two events.
    runtime::clock().advance(500 + 3600000);
    EXPECT_FALSE(ads->isReady(inter));
    EXPECT_EQ(heard, (std::vector<std::string>{ev(AdEvent::LOADED, inter), ev(AdEvent::EXPIRED, inter)}));

    heard.clear();
    platform_test::LogCapture log;
    // A malformed unit is logged and still gets an id. The caller learns of the failure through a
    // FAILED event, and show then draws nothing.
    AdId bad = ads->createBanner("not-a-unit", AdFormat::MediumRectangle, false);
    EXPECT_TRUE(log.contains("not-a-unit"));
    ads->load(bad);
    ads->show(bad);
    runtime::clock().advance(500);
    EXPECT_EQ(heard, std::vector<std::string>{ev(AdEvent::FAILED, bad)});
    EXPECT_EQ(panel(bad), nullptr);
}

}  // namespace
