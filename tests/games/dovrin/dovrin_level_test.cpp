/*
 * Checks how Dovrin's four levels play from the inside: which object takes a tap at which step,
 * which clip labels follow, and how the clock and hints behave. The tests tap parts by name and
 * then wait for eventID, a label or a screen, because a prank's animation takes many frames and
 * its end is what moves the level on. eventID, the level's own label and the hint index advance
 * separately, so they are checked separately. Tests that go through several levels load and unload
 * the module for each one.
 */
#include <gtest/gtest.h>

#include "dovrin_fixture.h"
#include "games/dovrin/prank_tables.h"

namespace {

using common::GameScreen;
using common::LoseScreen;
using common::WinScreen;
using Step = common::PrankLevel::Step;

class DovrinLevelTest : public DovrinTest {
  protected:
    // Writes a store with levels 1 to 4 unlocked before any test calls load, so that startLevel
    // can open each of them directly.
    void SetUp() override {
        DovrinTest::SetUp();
        std::filesystem::create_directories(dataDir / "stores" / "Dovrin");
        std::ofstream(dataDir / "stores" / "Dovrin" / "gameId.json")
            << R"({"previouslyViewed": true, "levelUnlocked": [1, 1, 1, 1, 0],
                   "levelCompleted": [0, 0, 0, 0, 0], "stars": [0, 0, 0, 0, 0]})";
    }
    double panelX() const { return part("hint_btn.panel")->x(); }
};

TEST_F(DovrinLevelTest, AHintTapBeforeTheGoButtonShowsTheLevelsFirstHint) {
    const struct {
        unsigned level;
        const char* hint;
        bool coloured;
    } cases[] = {{1, "Soda bottle + Girl", true},
                 {2, "Blue pipe + Cylinder", true},
                 {3, "Cheerleader's Shoes", false},
                 {4, "Girl + Chair", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        load();
        startLevel(c.level);
        tap("hint_btn");
        // Gives the panel time to finish sliding; -360 is its x when fully open.
        seconds(0.5);
        EXPECT_EQ(text("hint_btn.panel.hint_txt"), c.hint);
        EXPECT_DOUBLE_EQ(panelX(), -360);
        auto* field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
        // The three hints that join two objects with a plus must show this colour on at least one
        // character, and the hint with a single object on none.
        bool anyColoured = false;
        for (int i = 0; i < static_cast<int>(field->text().size()); ++i)
            anyColoured = anyColoured || field->formatAt(i).color == 0xFF0167u;
        EXPECT_EQ(anyColoured, c.coloured);
        // A second tap while open slides it to the same place and writes the same text.
        tap("hint_btn");
        seconds(0.5);
        EXPECT_DOUBLE_EQ(panelX(), -360);
        EXPECT_EQ(text("hint_btn.panel.hint_txt"), c.hint);
        unload();
    }
}

TEST_F(DovrinLevelTest, TheSecondObjectOfTheFieldTripCountsOnlyAfterItsLabel) {
    load();
    startLevel(1);
    auto* l = level();
    tap("lets_Start.goButton");
    EXPECT_FALSE(part("lets_Start")->visible());
    tap("girl_mc");
    EXPECT_EQ(l->step(), Step::Armed) << "the girl is not armed yet";
    tap("soda_mc");
    ASSERT_EQ(l->step(), Step::Primed);
    tap("girl_mc");
    EXPECT_NE(clip("event1_mc")->currentLabel(), "event1_click2") << "tapped before event1_click1_over";
    ASSERT_TRUE(until([&] { return clip("event1_mc")->currentLabel() == "event1_click1_over"; }));
    frames(1);
    tap("girl_mc");
    EXPECT_EQ(l->step(), Step::Playing);
    ASSERT_TRUE(until([&] { return l->eventID == 2; }));
    EXPECT_EQ(l->currentLabel(), "event2");
    // Hint numbers run on from level to level instead of starting again: 1 at the second event of
    // level 1, 8 at the fifth of level 2, 11 at the third of level 3 and 13 at the second of level
    // 4.
    EXPECT_EQ(l->hintIndex(), 1);
}

TEST_F(DovrinLevelTest, TheSororityBalloonChangesNothingButArmsTheGirl) {
    load();
    startLevel(2);
    // With four rows passed, the helper treats the fourth as the last and returns while it is
    // still playing. The test then waits for event 5 itself and taps that prank by hand.
    auto pranks = std::span<const common::PrankRow>(dovrin::LEVEL2_PRANKS).first(4);
    ASSERT_NO_FATAL_FAILURE(playPrankLevel(pranks));
    auto* l = level();
    ASSERT_TRUE(until([&] { return l->eventID == 5; }));
    EXPECT_EQ(l->hintIndex(), 8);
    // Taken before the tap, because the balloon must advance the step to Primed while the clip
    // stays on the same frame.
    int before = clip("event5_mc")->currentFrame();
    tap("balloon_mc");
    EXPECT_EQ(clip("event5_mc")->currentFrame(), before);
    EXPECT_EQ(l->step(), Step::Primed);
    tap("girl2_mc");
    EXPECT_EQ(l->step(), Step::Playing);
    ASSERT_TRUE(until([&] { return screenIs<WinScreen>() != nullptr; }, 400));
}

TEST_F(DovrinLevelTest, TheCheerLevelHidesBothShoesOnOneTapAndSkipsToEvent4) {
    load();
    startLevel(3);
    auto* l = level();
    tap("lets_Start.goButton");
    tap("r_shoe_mc");
    EXPECT_EQ(l->step(), Step::Armed) << "the right shoe never takes a tap";
    tap("l_shoe_mc");
    EXPECT_FALSE(part("l_shoe_mc")->visible());
    EXPECT_FALSE(part("r_shoe_mc")->visible());
    ASSERT_TRUE(until([&] { return clip("g1_mc")->currentFrame() == 2; }));
    EXPECT_EQ(clip("boy")->currentFrame(), 2);
    ASSERT_TRUE(until([&] { return l->eventID == 2; }));
    EXPECT_EQ(l->currentLabel(), "event2");
    tap("boy_mc");
    ASSERT_TRUE(until([&] { return clip("event2_mc")->currentLabel() == "event2_click2_over"; }));
    frames(1);
    tap("mascot_eye_mc");
    ASSERT_TRUE(until([&] { return l->eventID == 3; }));
    // The third prank sits at the label "event4", so the label cannot be worked out from eventID,
    // which is 3 here.
    EXPECT_EQ(l->currentLabel(), "event4");
    EXPECT_EQ(l->hintIndex(), 11);
}

TEST_F(DovrinLevelTest, TheClockCountsFromTheGoButtonAndATimeOutLosesFourSecondsLater) {
    load();
    startLevel(2);
    auto* l = level();
    std::string before = text("a_mc.timer_txt");
    seconds(3);
    EXPECT_EQ(text("a_mc.timer_txt"), before) << "no clock before the go button";
    tap("lets_Start.goButton");
    // Slightly more than a second, so that the first tick has surely passed: 200 seconds become
    // 199, shown as 3:19.
    seconds(1.01);
    EXPECT_EQ(text("a_mc.timer_txt"), "3:19");
    EXPECT_EQ(l->timerem, 199);
    // About 135 seconds have now run since the go button, and 200 - 135 = 65 is shown as 1:05. The
    // 62 seconds that follow leave about three, too few for the prank to end before the clock
    // does.
    seconds(134);
    EXPECT_EQ(text("a_mc.timer_txt"), "1:05");
    seconds(62);
    // Start the first prank's animation and let the clock run out during it.
    tap("pipe_mc");
    tap("cylinder_mc");
    bool hidePause = false;
    // Added before the last three seconds run, because the event comes as the clock reaches zero.
    l->addEventListener("Hide Pause Btn", runtime::Listener([&](runtime::Event&) { hidePause = true; }));
    seconds(3);
    EXPECT_EQ(text("a_mc.timer_txt"), "00:00");
    EXPECT_TRUE(l->isTimerOver);
    EXPECT_TRUE(hidePause);
    EXPECT_TRUE(part("lose_pop_mc")->visible());
    tap("hint_btn");
    // 3.9 seconds stay just short of the four-second popup and the further 0.2 pass it, so the two
    // checks enclose the moment the lose screen appears.
    seconds(3.9);
    ASSERT_TRUE(screenIs<GameScreen>()) << "the popup stays for four seconds whatever the prank does";
    EXPECT_EQ(level()->eventID, 1) << "the end of that prank is ignored";
    seconds(0.2);
    EXPECT_TRUE(screenIs<LoseScreen>());
}

TEST_F(DovrinLevelTest, ALastTapAtOneSecondLeftStopsTheClockAndWins) {
    load();
    startLevel(1);
    ASSERT_NO_FATAL_FAILURE(playPrankLevel(dovrin::LEVEL1_PRANKS, true));
    // The helper stopped before the last tap, so the clock is still running. It is stepped a frame
    // at a time, so that the tap comes while 0:01 is showing.
    auto* l = level();
    while (text("a_mc.timer_txt") != "0:01") frames(1);
    tap("bee_mc");
    // Longer than the one second left, so a clock that the tap had not stopped would have run out
    // by now.
    seconds(3);
    EXPECT_FALSE(l->isTimerOver);
    EXPECT_FALSE(part("lose_pop_mc")->visible());
    EXPECT_EQ(text("a_mc.timer_txt"), "0:01");
    ASSERT_TRUE(until([&] { return screenIs<WinScreen>() != nullptr; }, 600));
}

TEST_F(DovrinLevelTest, TheGraduationRunsThroughItsCharactersToTheWin) {
    load();
    startLevel(4);
    auto* l = level();
    tap("lets_Start.goButton");
    tap("chair");
    EXPECT_EQ(clip("chair")->currentFrame(), 1) << "the chair waits for the thread";
    tap("thread");
    // The thread tap moves the chair to frame 2, and from then on the chair takes the tap it
    // ignored on frame 1.
    EXPECT_EQ(clip("chair")->currentFrame(), 2);
    tap("chair");
    EXPECT_FALSE(part("thread")->visible());
    EXPECT_EQ(clip("girl1")->currentLabel(), "tripevent1");
    // The principal and the audience react some way into the girl's trip, and the event number
    // changes after that, so the waits follow this order.
    ASSERT_TRUE(until([&] { return clip("principal")->currentLabel() == "reactevent1"; }));
    EXPECT_EQ(clip("audience")->currentLabel(), "reactevent1");
    ASSERT_TRUE(until([&] { return l->eventID == 2; }));
    EXPECT_EQ(l->currentLabel(), "event2");
    EXPECT_EQ(clip("rope1")->currentFrame(), 2);
    EXPECT_EQ(clip("girl112")->currentLabel(), "idleevent2");
    EXPECT_EQ(l->hintIndex(), 13);
    tap("rope11");
    tap("girl112");
    ASSERT_TRUE(until([&] { return clip("girl112")->currentLabel() == "tripevent2"; }));
    ASSERT_TRUE(until([&] { return l->eventID == 3; }));
    EXPECT_EQ(clip("girl1")->currentLabel(), "idleevent3") << "the level's frame 3 sends her there";
    EXPECT_FALSE(part("rope1")->visible()) << "her animation hid the rope";
    // girl2 may reach her idle label later than the event number changes, so the test waits for it
    // before tapping her.
    ASSERT_TRUE(until([&] { return clip("girl2")->currentLabel() == "idleevent3"; }));
    tap("girl2");
    EXPECT_EQ(clip("fan")->currentFrame(), 3);
    tap("fan");
    EXPECT_EQ(clip("girl1")->currentLabel(), "tripevent3");
    ASSERT_TRUE(until([&] { return l->eventID == 4; }));
    EXPECT_EQ(clip("girl1")->currentLabel(), "idleevent4");
    EXPECT_EQ(clip("girl11")->currentLabel(), "idleevent5") << "the level's frame 6 sends her there";
    tap("nail");
    tap("girl1");
    EXPECT_EQ(clip("girl1")->currentLabel(), "tripevent6");
    ASSERT_TRUE(until([&] { return screenIs<WinScreen>() != nullptr; }, 600));
}

TEST_F(DovrinLevelTest, ATimeOutWhileAGraduateTripsStillLosesAndTheReactionsGoOn) {
    load();
    startLevel(4);
    tap("lets_Start.goButton");
    // Leaves two seconds, so the clock runs out while the trip started by the next two taps is
    // still playing.
    seconds(198);
    tap("thread");
    tap("chair");
    seconds(2.01);
    EXPECT_TRUE(part("lose_pop_mc")->visible());
    ASSERT_TRUE(until([&] { return clip("principal")->currentLabel() == "reactevent1"; }, 90));
    // The prank goes on to its reactions but no longer counts: the event stays at 1 and the level
    // is still lost.
    EXPECT_EQ(level()->eventID, 1);
    seconds(4.1);
    EXPECT_TRUE(screenIs<LoseScreen>());
}

TEST_F(DovrinLevelTest, TheCustomPointerSitsUnderItsMarkerAndFollowsThePointer) {
    const struct {
        unsigned level;
        bool pointer;
    } cases[] = {{1, false}, {2, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        load();
        startLevel(c.level);
        auto* l = level();
        runtime::DisplayObject* pointer = nullptr;
        // The pointer clip has no name, so it is found by its place: a nameless MovieClip directly
        // below the child called "emptyMC". The test of i + 1 against numChildren comes before the
        // read of that child and keeps the index in range.
        for (int i = 0; i < l->numChildren(); ++i)
            if (moduleKit.library()->timeline("MousePT") && l->getChildAt(i)->name().empty() &&
                dynamic_cast<runtime::MovieClip*>(l->getChildAt(i)) && i + 1 < l->numChildren() &&
                l->getChildAt(i + 1)->name() == "emptyMC")
                pointer = l->getChildAt(i);
        EXPECT_EQ(pointer != nullptr, c.pointer);
        if (pointer) {
            stage->move(500, 300);
            frames(1);
            // The pointer is a child of the level, so its position is compared with the mouse in
            // the level's own coordinates and not with the 500, 300 given to the stage.
            EXPECT_NEAR(pointer->x(), l->mouseX(), 0.01);
            EXPECT_NEAR(pointer->y(), l->mouseY(), 0.01);
        }
        unload();
    }
}

}  // namespace
