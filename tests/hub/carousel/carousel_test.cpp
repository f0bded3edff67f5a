/*
 * Drives the level-select carousel one frame at a time and pins down how its strip glides, follows
 * a finger, stops at its ends, tells a tap from a swipe and comes back after the player leaves.
 * The tests place the strip and set its speed by hand, run frames with tick() or moves(), and
 * compare the positions that result. The strip travels between x 8 at its start and -5196 at its
 * far end, and these two numbers recur throughout the cases.
 */
#include "hub/carousel/carousel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "carousel_fixture.h"

namespace hub_test {
namespace {

using Moves = std::vector<double>;

// Tile 3 of the test art stands at stage x 268 to 368 while the strip is at its start.
constexpr double ON_TILE_3_X = 300;
constexpr double ON_TILE_3_Y = 250;

// A frame first multiplies the speed by 0.8, then moves the strip by the whole part while the
// speed keeps its fraction: 10 becomes 8, 6.4, 5.12, 4.096, 3.28, 2.62, 2.10 and then 1.68, which
// is under 2 and is set to 0. Because damping comes first, a start at 2.4 drops to 1.92 and moves
// nothing.
TEST_F(CarouselTest, GlideMovesByTheTruncatedSpeedAndStopsOnceItFallsBelowTwo) {
    const struct {
        const char* name;
        double velocity;
        Moves moves;
    } cases[] = {
        {"to the right", 10, {8, 6, 5, 4, 3, 2, 2, 0}},
        // Truncated toward zero, not rounded down: -6.4 moves 6, not 7.
        {"to the left", -10, {-8, -6, -5, -4, -3, -2, -2, 0}},
        {"too slow to start", 2.4, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarouselFrame& hub = enter();
        setStripX(-2000);
        hub.carousel->velocity.x = c.velocity;
        // The length of the list decides how many frames run, so the closing 0 is the frame that
        // clears the speed for the next check.
        EXPECT_EQ(moves(static_cast<int>(c.moves.size())), c.moves);
        EXPECT_EQ(hub.carousel->velocity.x, 0);
    }
}

TEST_F(CarouselTest, DragFollowsTheFingerAndKeepsADampedSpeedAndTheDistance) {
    CarouselFrame& hub = enter();
    setStripX(-1000);
    stage->press(600, 400);
    EXPECT_TRUE(hub.carousel->isDragging);
    EXPECT_EQ(hub.carousel->dragDistance, 0);
    Moves seen;
    for (double step : {-30.0, -30.0, 10.0}) {
        stage->move(stage->pointerX() + step, 400);
        // Read after the pointer has moved but before the frame runs, so the difference shows that
        // the strip takes up the finger's step in tick().
        const double before = stripX();
        tick();
        seen.push_back(stripX() - before);
    }
    EXPECT_EQ(seen, (Moves{-30, -30, 10}));
    // The distance adds up absolute steps, 30 + 30 + 10, and not the net shift of 50.
    EXPECT_EQ(hub.carousel->dragDistance, 70);
    // (((0 - 30) * 0.6 - 30) * 0.6 + 10) * 0.6
    EXPECT_NEAR(hub.carousel->velocity.x, -11.28, 1e-9);
    stage->release(stage->pointerX(), 400);
    EXPECT_FALSE(hub.carousel->isDragging);
    // The glide takes over from the drag's speed: -11.28 * 0.8 = -9.024.
    EXPECT_EQ(moves(1), (Moves{-9}));
}

// Three steps of 15 would carry the strip from -20 to 25 and from -5170 to -5215, past the ends at
// 8 and -5196.
TEST_F(CarouselTest, TheStripStopsAtEitherEndAndLosesItsSpeed) {
    const struct {
        const char* name;
        double startX;
        std::initializer_list<double> steps;
        double pinnedAt;
    } cases[] = {
        {"right end", -20, {15, 15, 15}, 8},
        {"left end", -5170, {-15, -15, -15}, -5196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarouselFrame& hub = enter();
        setStripX(c.startX);
        swipe(640, c.steps);
        EXPECT_EQ(stripX(), c.pinnedAt);
        EXPECT_EQ(hub.carousel->velocity.x, 0);
        EXPECT_EQ(moves(3), (Moves{0, 0, 0}));
    }
    // A glide into an end stops there too.
    CarouselFrame& hub = enter();
    setStripX(-5190);
    // The damped speed of -32 would take the strip to -5222, so the move is cut short at the end.
    hub.carousel->velocity.x = -40;
    tick();
    EXPECT_EQ(stripX(), -5196);
    EXPECT_EQ(hub.carousel->velocity.x, 0);
}

// In "back and forth" the first 10 pixels are blocked by the right end yet still count toward the
// distance, and the step back gives the strip a speed again. The finger stays over tile 3 in each
// case, so an empty list comes from the rule and not from a missed tile.
TEST_F(CarouselTest, ALiftOnATileIsATapBelowTwentyPixelsOrWhileTheStripStands) {
    const struct {
        const char* name;
        std::initializer_list<double> steps;
        bool loads;
    } cases[] = {
        {"19 pixels, still moving", {-10, -9}, true},
        {"20 pixels, still moving", {-10, -10}, false},
        {"20 pixels, back and forth", {10, -10}, false},
        // Pushed against the right end the strip stands, so its speed is 0 when the finger lifts.
        {"20 pixels, standing at the end", {10, 10}, true},
        {"no move", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarouselFrame& hub = enter();
        hub.loaded.clear();
        setStripX(8);
        swipe(ON_TILE_3_X, c.steps, ON_TILE_3_Y);
        if (c.loads)
            EXPECT_EQ(hub.loaded, std::vector<int>{3});
        else
            EXPECT_TRUE(hub.loaded.empty());
    }
}

TEST_F(CarouselTest, AGlideOfAnEarlierSwipeDoesNotHideAQuickTap) {
    CarouselFrame& hub = enter();
    setStripX(-100);
    hub.carousel->velocity.x = 30;
    tick();
    // At speed 0 the lift would be a tap whatever the distance, so the strip has to be gliding
    // here (30 * 0.8 = 24).
    ASSERT_NE(hub.carousel->velocity.x, 0);
    // Press and lift within one frame: no distance, so it counts while the strip still glides.
    const double x = find("levelSelect.firstScreen.game_3")->getBounds(nullptr).x + 5;
    stage->press(x, ON_TILE_3_Y);
    stage->release(x, ON_TILE_3_Y);
    EXPECT_EQ(hub.loaded, std::vector<int>{3});
}

// The title stands at the smaller of 200 and the panel's stage x minus 1450. With the strip at
// -4000 the panel is at 5220 - 4000 = 1220, which puts the title at -230.
TEST_F(CarouselTest, TheTitleRestsUntilThePanelComesNearAndThenLeadsIt) {
    // The test art's "ALSO PLAY" panel stands at 5220 on the strip.
    const struct {
        double stripX;
        double titleX;
    } cases[] = {
        {8, 200},     {-3570, 200},  // the panel exactly 1450 from the title's rest
        {-3571, 199}, {-4000, -230}, {-5196, -1426},
    };
    CarouselFrame& hub = enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stripX);
        setStripX(c.stripX);
        // A leftover glide would shift the strip inside tick() and change the title's expected
        // place.
        hub.carousel->velocity.x = 0;
        tick();
        EXPECT_EQ(titleX(), c.titleX);
    }
}

// Positions are cut toward zero, so -730.7 comes back as -730. Values from -0.99 to 0.99 become 0,
// which counts as nothing remembered, and the strip starts at 8 again.
TEST_F(CarouselTest, AChapterLoadRemembersWholePositionsAndNoneWithinOnePixelOfZero) {
    const struct {
        double stripX;
        double comesBackAt;
    } cases[] = {
        {-0.99, 8}, {-0.5, 8}, {0, 8}, {0.5, 8}, {0.99, 8}, {-1.5, -1}, {-730.7, -730}, {-5196, -5196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stripX);
        CarouselFrame& hub = enter();
        setStripX(c.stripX);
        // The title is remembered separately from the strip: it returns at -12 even where the
        // strip returns to 8. No frame may run before the check, since tick() would place the
        // title by the strip again.
        find("levelSelect.chapter_mc")->setX(-12.8);
        hub.carousel->rememberPositions(hub);
        EXPECT_EQ(hub.carousel->dragDistance, 1000);
        leave();
        enter();
        EXPECT_EQ(stripX(), c.comesBackAt);
        EXPECT_EQ(find("levelSelect.firstScreen")->y(), 210);
        EXPECT_EQ(titleX(), -12);
    }
}

TEST_F(CarouselTest, FirstEntryStandsAtTheStartWithTheTitleAsDrawn) {
    // Starts from a different rate, so the check proves that entering sets 60.
    stage->setFrameRate(24);
    enter();
    EXPECT_EQ(stage->frameRate(), 60);
    EXPECT_EQ(stripX(), 8);
    EXPECT_EQ(titleX(), 200);
}

TEST_F(CarouselTest, TilesShowTheirChapterAndHeartsAndTheLockFollowTheStore) {
    {
        // The inner scope ends this reference before restart() drops the frame it refers to.
        CarouselFrame& hub = enter();
        hub.data.restore();
        hub.data.onLevelCompleted(1);
        hub.data.onLevelCompleted(7);
    }
    const auto tileState = [this](int n) {
        auto* tile =
            dynamic_cast<runtime::MovieClip*>(find("levelSelect.firstScreen.game_" + std::to_string(n)));
        std::string s = std::to_string(tile->currentFrame());
        if (find("levelSelect.firstScreen.game_" + std::to_string(n) + ".heart_mc")->visible()) s += " heart";
        if (find("levelSelect.firstScreen.game_" + std::to_string(n) + ".lockMc")->visible()) s += " lock";
        return s;
    };
    // A restart: the store is read from its file again.
    const auto restart = [this] {
        stage->removeChildren();
        frame.reset();
        enter();
    };
    restart();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        std::string expected = std::to_string(n);
        if (n == 1 || n == 7) expected += " heart";
        if (n == 5) expected += " lock";
        EXPECT_EQ(tileState(n), expected);
    }
    frame->data.unlockChapter();
    EXPECT_EQ(tileState(5), "5 lock");  // the shown carousel keeps it until the next entry
    restart();
    EXPECT_EQ(tileState(5), "5");
    EXPECT_EQ(tileState(7), "7 heart");
}

// A doubled frame listener would damp and move twice per tick, making the first move 8 + 6 = 14,
// and a doubled tap listener would record a second load or opening.
TEST_F(CarouselTest, LaterEntriesSubscribeNothingTwice) {
    CarouselFrame* hub = nullptr;
    for (int entry = 0; entry < 3; ++entry) {
        hub = &enter();
        leave();
    }
    enter();
    // Three entries in the loop and the one above, counted on the same frame object.
    EXPECT_EQ(hub->setUps, 4);
    setStripX(-2000);
    hub->carousel->velocity.x = 10;
    EXPECT_EQ(moves(2), (Moves{8, 6}));
    hub->carousel->velocity.x = 0;
    setStripX(8);
    swipe(ON_TILE_3_X, {}, ON_TILE_3_Y);
    EXPECT_EQ(hub->loaded, std::vector<int>{3});
    auto* feedback = find("feedback_btn");
    const auto b = feedback->getBounds(nullptr);
    stage->press(b.x + 5, b.y + 5);
    stage->release(b.x + 5, b.y + 5);
    EXPECT_EQ(hub->feedbackOpens, 1);
}

TEST_F(CarouselTest, TheStripStandsStillBehindPopupsAndOffItsFrame) {
    const struct {
        const char* name;
        bool ratePopup;
        bool feedbackForm;
        bool shown;
    } cases[] = {
        {"rate popup", true, false, true},
        {"feedback form", false, true, true},
        {"another frame", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarouselFrame& hub = enter();
        setStripX(-2000);
        hub.ratePopupOpen = c.ratePopup;
        hub.feedbackFormOpen = c.feedbackForm;
        hub.carousel->velocity.x = 10;
        if (!c.shown) leave();
        for (int i = 0; i < 3; ++i) tick();
        // The glide is paused, not damped: a single running frame would have left 8.
        EXPECT_EQ(hub.carousel->velocity.x, 10);
        if (c.shown) {
            EXPECT_EQ(stripX(), -2000);
        }
        hub.ratePopupOpen = hub.feedbackFormOpen = false;
        hub.carousel->velocity.x = 0;
    }
}

}  // namespace
}  // namespace hub_test
