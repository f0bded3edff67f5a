/*
 * Runs the hub against a local test server that lists two stickers, then drives the sticker holder
 * through the stage events the games send. Each SHOWYOYO event puts the next sticker into
 * gs_StickerLoader, a tap opens the link of the sticker on show, and HIDEYOYO hides the holder.
 * The server must have its images and its reply before the hub boots, and a game must be open
 * before the events are sent. A second fixture does the same without setting up any sticker list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "games/module/game_module.h"
#include "hub/package_class.h"
#include "platform/http.h"
#include "testing/test_server.h"
#include "tests/hub/ads/ad_helper_fixture.h"
#include "tests/hub/hub_fixture.h"

namespace {

using hub::PackageClass;
using testing::ElementsAre;

// The hub on its game frame, with the configuration server listing two stickers.
class PromotionStickerTest : public hub_test::HubFixture {
  protected:
    // The server's address goes into the settings and its replies are in place before
    // bootToCarousel, so the hub's requests find them. The last assertion stops a test early if
    // the game screen was not reached, since the holder is looked up there.
    void SetUp() override {
        ASSERT_TRUE(server.start());
        // Saved before it is overwritten, because the settings object is shared and TearDown has
        // to put the old value back.
        _previousServer = platform::Settings::current().configServer();
        platform::Settings::current().set("config_server", server.url());
        server.setImage("/img/a.png", hub_test::TINY_PNG);
        server.setImage("/img/b.png", hub_test::pngOfSize(360, 280));  // larger than its area
        server.setInitReply(R"({"result": {"ingame_multi_promo": {)"
                            R"("1": {"campaign": "Alpha", "image_url": ")" +
                            server.url("/img/a.png") +
                            R"(", "click_url": "https://example.com/alpha"},)"
                            R"("2": {"campaign": "Beta", "image_url": ")" +
                            server.url("/img/b.png") + R"(", "click_url": "https://example.com/beta"}}}})");
        bootToCarousel();
        settle();
        tap("help_snd.start_btn");
        ASSERT_TRUE(tap("levelSelect.firstScreen.game_7"));
        advance(50);
        ASSERT_EQ(label(), "gameScreen");
    }
    void TearDown() override {
        platform::Http::cancelAll();
        platform::Settings::current().set("config_server", _previousServer);
    }
    void settle() { hub_test::settleRequests(); }
    runtime::DisplayObjectContainer* holder() const {
        return dynamic_cast<runtime::DisplayObjectContainer*>(find("gs_StickerLoader"));
    }
    // The campaign of the sticker in the holder, by the picture's address.
    std::string shown() const {
        // A missing holder, a hidden one and one without exactly one child all give "none", so a
        // test that cares which it was must check the child count or the visibility itself.
        if (!holder() || !holder()->visible() || holder()->numChildren() != 1) return "none";
        auto* image = holder()->getChildAt(0);
        EXPECT_DOUBLE_EQ(image->scaleX(), 0.9);
        EXPECT_DOUBLE_EQ(image->scaleY(), 0.9);
        // Any picture other than _first counts as Beta, so a test must fill _first while Alpha is
        // on show. It also means Alpha has to come back as the same display object to be
        // recognised.
        return image == _first ? "Alpha" : "Beta";
    }

    testing::TestServer server;
    // Not owned; it is only compared by address.
    runtime::DisplayObject* _first = nullptr;

  private:
    std::string _previousServer;
};

// With two stickers the order is Alpha, Beta, Alpha, so the third event proves the wrap-around.
// The tap comes while Beta is up, and the link and the analytics entry are read after Alpha has
// returned, so they must have been fixed by the tap.
TEST_F(PromotionStickerTest, StickersCycleAndATapOpensTheOneShownLast) {
    EXPECT_EQ(shown(), "none");  // the game frame starts with an empty, hidden holder
    stage->dispatchEvent(games::requests::SHOWYOYO);
    ASSERT_EQ(holder()->numChildren(), 1);
    _first = holder()->getChildAt(0);
    EXPECT_EQ(shown(), "Alpha");
    stage->dispatchEvent(games::requests::SHOWYOYO);
    EXPECT_EQ(shown(), "Beta");
    EXPECT_TRUE(tap("gs_StickerLoader"));
    stage->dispatchEvent(games::requests::SHOWYOYO);
    EXPECT_EQ(shown(), "Alpha");

    // Exactly one link may have been opened; a second one would fail the match as well.
    EXPECT_THAT(doubles.links->opened(), ElementsAre("https://example.com/beta"));
    const auto& entries = doubles.analytics->entries();
    auto clicked =
        std::find_if(entries.begin(), entries.end(), [](auto& e) { return e.name == "Yoyo Clicked"; });
    // An assertion, not an expectation, because the next line dereferences the iterator.
    ASSERT_NE(clicked, entries.end());
    EXPECT_EQ(clicked->params, (platform::AnalyticsParams{{"Property", "Beta"}}));

    stage->dispatchEvent(games::requests::HIDEYOYO);
    EXPECT_FALSE(holder()->visible());
}

// The connection drops only after the sticker is up, so the tap has something to hit. It must then
// raise the alert and leave the list of opened links empty.
TEST_F(PromotionStickerTest, AStickerTapOfflineShowsOnlyTheAlert) {
    stage->dispatchEvent(games::requests::SHOWYOYO);
    setOnline(false);
    EXPECT_TRUE(tap("gs_StickerLoader"));
    EXPECT_TRUE(doubles.nativeAlert->isOpen());
    EXPECT_EQ(doubles.nativeAlert->first(), PackageClass::NET_ALERT_MESSAGE);
    EXPECT_TRUE(doubles.links->opened().empty());
}

TEST_F(PromotionStickerTest, TheHolderIsEmptiedWhenTheGameFrameComesBack) {
    stage->dispatchEvent(games::requests::SHOWYOYO);
    stage->dispatchEvent(games::requests::HOME);
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_7"));
    EXPECT_EQ(shown(), "none");
    // Checked separately because shown() also says "none" for a hidden holder that still has its
    // picture.
    EXPECT_EQ(holder()->numChildren(), 0);
}

// A large sticker ran off the stage and over the end screens' more-games and achievements buttons.
TEST_F(PromotionStickerTest, ALargeStickerFitsItsAreaOnTheStage) {
    stage->dispatchEvent(games::requests::SHOWYOYO);
    stage->dispatchEvent(games::requests::SHOWYOYO);  // the second, Beta, is the large one
    ASSERT_EQ(holder()->numChildren(), 1);
    const runtime::Rect shown = holder()->getBounds(nullptr);
    const runtime::Rect area{holder()->x(), holder()->y(), PackageClass::STICKER_BOX_WIDTH,
                             PackageClass::STICKER_BOX_HEIGHT};
    // Empty bounds could satisfy the limits below without any picture on show.
    EXPECT_GT(shown.width, 0);
    EXPECT_GE(shown.x, area.x - 0.01);
    EXPECT_GE(shown.y, area.y - 0.01);
    // The tighter of the two edges applies: an area ending at 1300 would still hold the sticker to
    // the stage's 1280. The 0.01 allows for rounding in the scaling.
    EXPECT_LE(shown.right(), std::min(area.right(), 1280.0) + 0.01);
    EXPECT_LE(shown.bottom(), std::min(area.bottom(), 720.0) + 0.01);
}

}  // namespace

namespace {

class NoStickerTest : public hub_test::HubFixture {};

TEST_F(NoStickerTest, ShowYoyoBeforeAnyStickerIsListedShowsNothing) {
    bootToCarousel(false);
    tap("help_snd.start_btn");
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_7"));
    stage->dispatchEvent(games::requests::SHOWYOYO);
    auto* holder = dynamic_cast<runtime::DisplayObjectContainer*>(find("gs_StickerLoader"));
    // The holder itself must exist even with nothing to show; the assertion also guards the two
    // dereferences that follow.
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->visible());
    EXPECT_EQ(holder->numChildren(), 0);
}

}  // namespace
