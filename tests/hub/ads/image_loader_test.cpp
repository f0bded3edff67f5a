/*
 * Downloads pictures from a local test server through ImageLoader, then checks how they are laid
 * out in their box and that oversized ones are refused. fetch() does the whole trip: it serves the
 * bytes, sets the box, starts the load and waits until the requests have settled, so a test sees
 * the final state.
 */
#include "hub/ads/image_loader.h"

#include <gtest/gtest.h>

#include "runtime/core/clock.h"
#include "testing/log_capture.h"
#include "testing/test_server.h"
#include "tests/hub/ads/ad_helper_fixture.h"

namespace {

class ImageLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // Runs before the server member is destroyed, so no request is left pending on it.
    void TearDown() override { platform::Http::cancelAll(); }

    std::shared_ptr<hub::ImageLoader> fetch(const std::string& png, double boxWidth, double boxHeight) {
        server.setImage("/p.png", png);
        auto loader = std::make_shared<hub::ImageLoader>();
        loader->fitInto(boxWidth, boxHeight);
        loader->load(server.url("/p.png"));
        hub_test::settleRequests();
        return loader;
    }

    ::testing::TestServer server;
};

// A downloaded picture that spills over its holder covers what lies around it and takes its taps.
TEST_F(ImageLoaderTest, PicturesAreScaledDownIntoTheirBoxKeepingTheirShapeAndCentred) {
    // The smaller of the two ratios sets the scale, capped at 1. For 720 x 360 in 360 x 290 that
    // is 0.5, giving 360 x 180 and a top margin of (290 - 180) / 2 = 55.
    const struct {
        const char* name;
        int width, height;
        double boxWidth, boxHeight;
        runtime::Rect expected;
    } cases[] = {
        {"wider than the box", 720, 360, 360, 290, {0, 55, 360, 180}},
        {"taller than the box", 300, 600, 360, 290, {107.5, 0, 145, 290}},
        {"smaller: never scaled up", 100, 50, 360, 290, {130, 120, 100, 50}},
        {"no box: its own size", 100, 50, 0, 0, {0, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto loader = fetch(hub_test::pngOfSize(c.width, c.height), c.boxWidth, c.boxHeight);
        ASSERT_NE(loader->picture(), nullptr);
        runtime::Rect r = loader->picture()->getBounds(loader.get());
        EXPECT_NEAR(r.x, c.expected.x, 0.01);
        EXPECT_NEAR(r.y, c.expected.y, 0.01);
        EXPECT_NEAR(r.width, c.expected.width, 0.01);
        EXPECT_NEAR(r.height, c.expected.height, 0.01);
    }
    // A box given after the picture came lays it out again.
    auto loader = fetch(hub_test::pngOfSize(400, 200), 0, 0);
    loader->fitInto(200, 200);
    EXPECT_NEAR(loader->picture()->getBounds(loader.get()).width, 200, 0.01);
}

// Decoding runs on the frame loop: a small file that claims a huge picture would freeze a frame.
TEST_F(ImageLoaderTest, PicturesLargerThanTheLimitAreRefusedBeforeDecoding) {
    // The first two only claim their size in the header, while the last is a real picture, so it
    // is refused for its height alone.
    const struct {
        const char* name;
        std::string png;
    } cases[] = {
        {"a small file claiming 4096 x 4096", hub_test::pngClaiming(4096, 4096)},
        {"one pixel too wide", hub_test::pngClaiming(hub::ImageLoader::MAX_WIDTH + 1, 10)},
        {"one pixel too tall", hub_test::pngOfSize(10, hub::ImageLoader::MAX_HEIGHT + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        log.allow("out of bounds");
        auto loader = fetch(c.png, 360, 290);
        EXPECT_EQ(loader->picture(), nullptr);
        // A refused picture must also end the load, or the loader would look busy for good.
        EXPECT_FALSE(loader->isLoading());
        EXPECT_TRUE(log.contains("out of bounds"));
    }
    // The limits are inclusive: a picture of exactly the largest width and height still loads.
    auto atTheLimit =
        fetch(hub_test::pngOfSize(hub::ImageLoader::MAX_WIDTH, hub::ImageLoader::MAX_HEIGHT), 0, 0);
    EXPECT_NE(atTheLimit->picture(), nullptr);
}

}  // namespace
