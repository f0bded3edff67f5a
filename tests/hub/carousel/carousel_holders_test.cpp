/*
 * Tests the cross-promotion holders at the far end of the strip against a local server that
 * supplies the configuration and pictures. startAds brings the entries into the ads helper, and
 * enterWithHolders makes a new carousel clip and fills its holders from that helper, so entries
 * show only if they arrived before the carousel was entered. Taps are then judged by the links,
 * events and alerts the frame records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "carousel_fixture.h"
#include "hub/ads/image_loader.h"
#include "platform/http.h"
#include "testing/scripted_services.h"
#include "testing/test_server.h"
#include "tests/hub/ads/ad_helper_fixture.h"

namespace hub_test {
namespace {

// The carousel with an ads helper whose configuration lists cross-promotion entries 0 and 1, not 2.
class CarouselHoldersTest : public CarouselTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        server.setImage("/img/a.png", TINY_PNG);
        server.setImage("/img/b.png", TINY_PNG);
        server.setInitReply(R"({"result":{"more_games":{"one":)" + entry("Alpha", "a") + R"(,"two":)" +
                            entry("Beta", "b") + "}}}");
    }
    // Runs while the server is still alive, as fixture members are destroyed only afterwards, so
    // requests are cancelled before it goes.
    void TearDown() override {
        hub::QLOAdHelper::resetInstance();
        platform::Http::cancelAll();
    }

    std::string entry(const std::string& campaign, const std::string& image) {
        return R"({"campaign":")" + campaign + R"(","image_url":")" + server.url("/img/" + image + ".png") +
               R"(","click_url":"https://example.com/)" + image + R"("})";
    }
    void startAds() {
        hub::QLOAdHelper::getInstance()->initAdHelper(
            doubles.services(), true, hub::QLOAdHelper::configRequestUrl(server.url()), 1280, 720, true);
        // Real network time passes here only: the reply, then its pictures.
        for (int round = 0; round < 5; ++round) {
            // Each round lets the network finish and then runs what is due on the virtual clock.
            // That can start further requests, as the reply leads to the pictures, so the count in
            // flight is read last; five rounds are the limit.
            ASSERT_TRUE(platform::Http::waitIdle(10000));
            runtime::clock().runDue();
            if (platform::Http::inFlight() == 0) return;
        }
        FAIL() << "requests kept coming";
    }
    CarouselFrame& enterWithHolders() {
        CarouselFrame& hub = enter();
        hub.carousel->refreshHolders(hub);
        return hub;
    }
    std::string holder(int i) const { return "levelSelect.firstScreen.holder_" + std::to_string(i); }
    void tapHolder(int i) {
        const auto b = find(holder(i))->getBounds(nullptr);
        stage->press(b.x + 2, b.y + 2);
        stage->release(b.x + 2, b.y + 2);
    }

    ::testing::TestServer server;
    ::testing::ScriptedServices doubles;
};

TEST_F(CarouselHoldersTest, WithoutEntriesEveryHolderShowsItsOwnDefaultPicture) {
    enterWithHolders();
    for (int i = 0; i < hub::Carousel::HOLDERS; ++i) {
        SCOPED_TRACE(i);
        auto* clip = dynamic_cast<runtime::MovieClip*>(find(holder(i)));
        EXPECT_EQ(clip->currentLabel(), "ap_" + std::to_string(i));
        EXPECT_TRUE(find(holder(i) + ".mc")->visible());
        EXPECT_EQ(dynamic_cast<runtime::DisplayObjectContainer*>(find(holder(i) + ".tHold"))->numChildren(),
                  0);
    }
}

TEST_F(CarouselHoldersTest, EntriesReplaceTheDefaultPicturesOnEveryEntry) {
    enterWithHolders();
    startAds();
    // Entries that arrive while the carousel is shown wait for the next entry.
    EXPECT_TRUE(find(holder(0) + ".mc")->visible());
    // Two rounds, because each entry makes new holders: the same loader must move from the old
    // tHold to the new one.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        leave();
        enterWithHolders();
        for (int i = 0; i < hub::Carousel::HOLDERS; ++i) {
            SCOPED_TRACE(i);
            const bool listed = i < 2;
            auto* tHold = dynamic_cast<runtime::DisplayObjectContainer*>(find(holder(i) + ".tHold"));
            EXPECT_EQ(find(holder(i) + ".mc")->visible(), !listed);
            ASSERT_EQ(tHold->numChildren(), listed ? 1 : 0);
            if (listed) {
                EXPECT_EQ(tHold->getChildAt(0),
                          hub::QLOAdHelper::getInstance()->getAlsoPlay(i)->loader.get());
            }
        }
    }
}

TEST_F(CarouselHoldersTest, AHolderTapOpensItsEntryOnlyOnlineAndAtRest) {
    startAds();
    CarouselFrame& hub = enterWithHolders();
    // Holder 0 lies at 5260 in the strip, so it now stands at 5260 - 5196 = 64 on the stage,
    // holder 1 at 204 and holder 2 at 344, within reach of a tap.
    setStripX(-5196);

    tapHolder(1);
    EXPECT_EQ(hub.links, std::vector<std::string>{"https://example.com/b"});
    // The event counts holders from 1, so holder 1 reports as 2.
    EXPECT_EQ(hub.events, std::vector<std::string>{"Also Play 2 Property=Beta"});

    tapHolder(2);  // no entry
    // No frame runs between this and the tap, so the strip still counts as moving.
    hub.carousel->velocity.x = -3;
    tapHolder(0);  // still moving
    EXPECT_EQ(hub.links.size(), 1u);
    EXPECT_EQ(hub.alerts, 0);

    hub.online = false;
    tapHolder(0);  // offline: the alert, moving or not
    EXPECT_EQ(hub.alerts, 1);
    EXPECT_EQ(hub.links.size(), 1u);
    EXPECT_EQ(hub.events.size(), 1u);
}

// A picture larger than its holder once spilled over the lower carousel, and taps on the spill opened it.
TEST_F(CarouselHoldersTest, ALargePictureFitsInsideItsHolderAndTapsBesideItOpenNothing) {
    // Replaces the tiny picture, so it must come before startAds. The holder is 100 x 100: the
    // width asks for a scale of 100 / 700, the height for 100 / 560, and the smaller one gives 100
    // x 80.
    server.setImage("/img/a.png", pngOfSize(700, 560));
    startAds();
    CarouselFrame& hub = enterWithHolders();
    setStripX(-5196);
    auto* picture = hub::QLOAdHelper::getInstance()->getAlsoPlay(0)->loader->picture().get();
    ASSERT_NE(picture, nullptr);
    const runtime::Rect shown = picture->getBounds(nullptr);
    // The default picture is hidden by now but still measures the holder's box.
    const runtime::Rect holderBox = find(holder(0) + ".mc")->getBounds(nullptr);
    EXPECT_GE(shown.x, holderBox.x - 0.01);
    EXPECT_GE(shown.y, holderBox.y - 0.01);
    EXPECT_LE(shown.right(), holderBox.right() + 0.01);
    EXPECT_LE(shown.bottom(), holderBox.bottom() + 0.01);
    EXPECT_NEAR(shown.width, holderBox.width, 1) << "scaled down to the holder, not below it";

    // The box spans 210 to 310 down the stage, so this point is at 370. A picture 560 high
    // starting at the box's top would cover it.
    const double belowX = holderBox.x + holderBox.width / 2, belowY = holderBox.bottom() + 60;
    stage->press(belowX, belowY);
    stage->release(belowX, belowY);
    EXPECT_TRUE(hub.links.empty());
}

}  // namespace
}  // namespace hub_test
