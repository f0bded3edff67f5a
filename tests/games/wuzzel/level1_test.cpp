/*
 * Plays level 1 by taps and drags and checks the order of its four pranks, the teacher's cycle,
 * the hint panel and the clock. Two measures of time matter: timer2 ticks once a second and drives
 * the countdown as well as the teacher's sitting and standing, while animations advance by frames.
 * Finishing a prank raises currentPrank and arms the object of the next one, so tests wait with
 * until() for that change before they go on. playTo() brings a fresh level to a given prank, and a
 * win or a loss replaces the level on screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/wuzzel/game_event.h"
#include "wuzzel_fixture.h"

namespace {

using wuzzel_test::WuzzelTest;

class Level1Test : public WuzzelTest {
  protected:
    void SetUp() override {
        WuzzelTest::SetUp();
        play(0);
        // The helpers below dereference level1(), so a level that failed to open has to stop the
        // test here.
        ASSERT_NE(level1(), nullptr);
        frames(2);
    }
    // Valid only while the level is on screen. After a win or a loss level1() is null, so use
    // won(), lost() or ticks() there.
    wuzzel::Level1& level() { return *level1(); }
    wuzzel::Enemy& teacher() { return *level().teach1; }
    bool won() const { return screenIs<common::WinScreen>() != nullptr; }
    bool lost() const { return screenIs<common::LoseScreen>() != nullptr; }
    // Gives -1 once the level has left the screen, so a condition polled across the end of the
    // level compares false instead of reading a null pointer.
    int ticks() const { return level1() ? level1()->timer2->timer->currentCount() : -1; }

    // Runs frames until the condition holds; false when it never does.
    template <class F>
    bool until(F condition, int maxFrames = 600) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }
    void waitForStanding() {
        // teacher_look is true while she walks and false while she stands at an end.
        ASSERT_TRUE(until([&] { return !teacher().teacher_look; }));
    }

    // Each prank in hint order; stops once the current prank is `upTo`.
    void playTo(int upTo) {
        // Starts from the first prank every time, so it needs a level still at prank 0. playTo(2)
        // does the papers and the spider and stops with the cooler armed; playTo(0) does nothing.
        if (upTo <= 0) return;
        tap("ianim_fan_mc");
        frames(2);
        tap("ianim_paper_mc");
        // teacher_event tells that she has sat down; the prank is finished only after her seated
        // ticks, hence the second wait.
        ASSERT_TRUE(until([&] { return level().teacher_event; }));
        ASSERT_TRUE(until([&] { return level().currentPrank == 1; }, 24 * 6));
        if (upTo <= 1) return;
        // The spider is refused while she walks, so the drag has to wait until she stands.
        waitForStanding();
        drag("spidey_mc.sp", "teacher1_mc");
        ASSERT_TRUE(level().spider_used);
        ASSERT_TRUE(until([&] { return level().currentPrank == 2; }));
        if (upTo <= 2) return;
        frames(2);
        tap("wt_mc");
        frames(2);
        tap("rb_mc");
        ASSERT_TRUE(until([&] { return level().currentPrank == 3; }, 24 * 15));
    }
};

TEST_F(Level1Test, ThePranksInHintOrderWinTheLevel) {
    EXPECT_EQ(text("timer_txt"), "2:00");
    EXPECT_EQ(level().currentPrank, 0);
    // The fan, then the papers: she sits for five ticks.
    tap("ianim_fan_mc");
    EXPECT_EQ(frameOf("ianim_fan_mc"), 2);
    EXPECT_EQ(frameOf("ianim_paper_mc"), 2);
    EXPECT_TRUE(played("tap_snd"));
    frames(6);
    // Emptied so that the sounds listed below belong to the tap on the papers alone.
    log->clear();
    tap("ianim_paper_mc");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Level_1_1", "tap_snd"}));
    ASSERT_TRUE(until([&] { return level().teacher_event; }));
    // While she sits, her own clip is hidden and held at frame 125, and a separate clip,
    // teacher_sitting, takes her place at a fixed depth in the level.
    EXPECT_FALSE(teacher().teacher()->visible());
    EXPECT_EQ(teacher().teacher()->currentFrame(), 125);
    ASSERT_TRUE(level().teacher_sitting);
    EXPECT_EQ(level().getChildIndex(level().teacher_sitting.get()), wuzzel::Level1::SITTING_INDEX);
    EXPECT_TRUE(played("Laugh"));
    // Five ticks later she walks on; the spider is armed.
    int seatedAt = ticks();
    ASSERT_TRUE(until([&] { return level().currentPrank == 1; }, 24 * 6));
    EXPECT_EQ(ticks() - seatedAt, 5);
    EXPECT_TRUE(teacher().teacher()->visible());
    // The sitting clip has been taken off the level, but the level still holds it, so its null
    // parent can be read.
    EXPECT_EQ(level().teacher_sitting->parent(), nullptr);
    EXPECT_EQ(frameOf("ianim_paper_mc"), 1);
    EXPECT_EQ(frameOf("spidey_mc.spide.mc"), 2);
    // The spider on the standing teacher.
    waitForStanding();
    EXPECT_EQ(teacher().teacher()->currentLabel(), "stand_right");
    log->clear();
    drag("spidey_mc.sp", "teacher1_mc");
    EXPECT_TRUE(level().spider_used);
    EXPECT_EQ(frameOf("spidey_mc"), 59);
    EXPECT_TRUE(played("Level_1_2"));
    ASSERT_TRUE(until([&] { return level().currentPrank == 2; }));
    // Frame 2 is the armed look: wt_mc gets it after the spider, rb_mc after the tap on wt_mc, and
    // glue_mc after the fall.
    EXPECT_EQ(frameOf("wt_mc"), 2);
    // The cooler and the rubber band: she falls.
    tap("wt_mc");
    EXPECT_FALSE(teacher().teacher()->visible());
    EXPECT_EQ(level().walk_fall->parent(), &level());
    EXPECT_EQ(frameOf("rb_mc"), 2);
    frames(2);
    log->clear();
    tap("rb_mc");
    EXPECT_FALSE(part("rb_mc")->visible());
    ASSERT_TRUE(until([&] { return played("Level_1_3"); }, 48));
    ASSERT_TRUE(until([&] { return level().currentPrank == 3; }, 24 * 15));
    EXPECT_TRUE(teacher().teacher()->visible());
    EXPECT_EQ(frameOf("wt_mc"), 1);
    EXPECT_EQ(frameOf("glue_mc"), 2);
    // Glue on the chair: the clock stops and the chair animation wins.
    press("glue_mc");
    EXPECT_EQ(frameOf("glue_mc"), 1);
    release("glue_mc");
    frames(3);
    tap("t_c_mc.h1");
    // With the timer stopped, no tick can lose the level while the chair animation runs towards
    // the win.
    EXPECT_FALSE(level().timer2->timer->running());
    EXPECT_FALSE(part("glue_mc")->visible());
    EXPECT_FALSE(part("t_c_mc")->visible());
    ASSERT_TRUE(until([&] { return won(); }, 24 * 10));
}

TEST_F(Level1Test, TheHintPanelShowsTheCurrentPrankAndClosesAsItMovesOn) {
    ASSERT_EQ(host.hints.size(), 7u);
    tap("hint_btn");
    frames(12);
    EXPECT_EQ(hintShown(), host.hints[0]);
    // The panel rests at x = -360 when open and at 300 when closed.
    EXPECT_EQ(panelX(), -360);
    // The player cannot close it.
    tap("hint_btn");
    frames(12);
    EXPECT_EQ(panelX(), -360);
    playTo(1);
    frames(12);
    EXPECT_EQ(panelX(), 300) << "closed when the prank moved on";
    tap("hint_btn");
    frames(12);
    EXPECT_EQ(hintShown(), host.hints[1]);
    playTo(0);
}

TEST_F(Level1Test, APanelStillSlidingOpenStaysOpenOnTheOldHint) {
    tap("ianim_fan_mc");
    frames(2);
    tap("ianim_paper_mc");
    // teacher_count counts her seated ticks. At 4, the next tick is the fifth and finishes the
    // prank.
    ASSERT_TRUE(until([&] { return level().teacher_count == 4; }, 24 * 8));
    // The clock started with the level at time 0: open the panel just before the fifth seated tick.
    double nextTickIn = 1000 - std::fmod(runtime::clock().nowMs(), 1000.0);
    // At 7300 ms the next tick would be 700 ms away, so the clock moves by 600 and leaves 100 ms.
    // The panel then has too little time to finish sliding before the prank changes.
    runtime::clock().advance(nextTickIn - 100);
    tap("hint_btn");
    ASSERT_TRUE(until([&] { return level().currentPrank == 1; }, 12));
    // Long enough for the slide to end and for a late closing to show, if there were one.
    frames(24);
    EXPECT_EQ(panelX(), -360);
    EXPECT_EQ(hintShown(), host.hints[0]);
}

TEST_F(Level1Test, TheSpiderCannotBePlacedOnTheWalkingTeacher) {
    playTo(1);
    ASSERT_TRUE(teacher().teacher_look) << "she walks on to the right end after sitting";
    drag("spidey_mc.sp", "teacher1_mc");
    EXPECT_FALSE(level().spider_used);
    EXPECT_TRUE(level().spider_event) << "the spider stays picked up";
    waitForStanding();
    frames(1);
    // The failed drop left the spider picked up, so a release over the teacher, without a new
    // press, is enough to place it.
    release("teacher1_mc");
    EXPECT_TRUE(level().spider_used);
    ASSERT_TRUE(level().spider_open);
    // These are the values for the right end; at the left end the spider sits at x = 320 with
    // scaleX -0.9.
    EXPECT_EQ(level().spider_open->x(), 680);
    EXPECT_EQ(level().spider_open->scaleX(), 0.9);
}

TEST_F(Level1Test, TheSpiderIsMirroredAtTheLeftEnd) {
    playTo(1);
    waitForStanding();
    ASSERT_FALSE(teacher().teacher_left);
    // Six ticks at the right end, then the walk to the left end.
    ASSERT_TRUE(until([&] { return teacher().teacher_look; }, 24 * 8));
    waitForStanding();
    ASSERT_TRUE(teacher().teacher_left);
    EXPECT_EQ(teacher().teacher()->currentLabel(), "stand_left");
    drag("spidey_mc.sp", "teacher1_mc");
    ASSERT_TRUE(level().spider_open);
    EXPECT_EQ(level().spider_open->x(), 320);
    EXPECT_EQ(level().spider_open->y(), 170);
    // Only the horizontal scale is negative, which flips the spider left to right and keeps it
    // upright.
    EXPECT_EQ(level().spider_open->scaleX(), -0.9);
    EXPECT_EQ(level().spider_open->scaleY(), 0.9);
    // The spider lies one place below the teacher in the child order, so it is drawn directly
    // behind her.
    EXPECT_EQ(level().getChildIndex(level().spider_open.get()) + 1,
              level().getChildIndex(teacher().teacher()));
}

TEST_F(Level1Test, AfterTheSpiderAndAfterTheFallSheSetsOffAtTheNextTick) {
    playTo(2);
    EXPECT_FALSE(teacher().teacher_look);
    int at = ticks();
    ASSERT_TRUE(until([&] { return teacher().teacher_look; }, 30));
    // One tick is enough here, against the six she stands at an end in her normal cycle.
    EXPECT_EQ(ticks(), at + 1);
    playTo(0);
    tap("wt_mc");
    frames(2);
    tap("rb_mc");
    ASSERT_TRUE(until([&] { return level().currentPrank == 3; }, 24 * 15));
    EXPECT_TRUE(teacher().teacher_left);
    at = ticks();
    ASSERT_TRUE(until([&] { return teacher().teacher_look; }, 30));
    EXPECT_EQ(ticks(), at + 1);
}

TEST_F(Level1Test, TheTeacherStandsSixTicksAtEachEnd) {
    playTo(1);
    waitForStanding();
    // Read in the frame she comes to a stand, so the difference below covers the whole pause.
    int at = ticks();
    ASSERT_TRUE(until([&] { return teacher().teacher_look; }, 24 * 8));
    EXPECT_EQ(ticks() - at, 6);
    EXPECT_EQ(teacher().teacher()->currentLabel(), "walk_left");
}

TEST_F(Level1Test, TheChairCanBeGluedWhileSheWalks) {
    playTo(3);
    ASSERT_TRUE(until([&] { return teacher().teacher_look; }, 30));
    // Unlike the spider, the glue goes on the chair, so there is no need to wait until she stands.
    drag("glue_mc", "t_c_mc.h1");
    EXPECT_FALSE(level().timer2->timer->running());
    ASSERT_TRUE(until([&] { return won(); }, 24 * 10));
}

TEST_F(Level1Test, UnarmedObjectsTakeNoTaps) {
    // The fan is missing from this list because it is armed from the start.
    for (const char* name : {"ianim_paper_mc", "wt_mc", "rb_mc", "glue_mc", "t_c_mc.h1", "spidey_mc.sp"}) {
        tap(name);
        frames(1);
    }
    EXPECT_EQ(frameOf("ianim_paper_mc"), 1);
    EXPECT_EQ(frameOf("wt_mc"), 1);
    EXPECT_EQ(frameOf("glue_mc"), 1);
    EXPECT_EQ(frameOf("t_c_mc"), 1);
    EXPECT_FALSE(level().spider_event);
    EXPECT_EQ(level().currentPrank, 0);
    EXPECT_TRUE(part("rb_mc")->visible());
}

TEST_F(Level1Test, TheClockCountsDownAndLosesAtTick120) {
    seconds(1);
    EXPECT_EQ(text("timer_txt"), "1:59");
    // 1 + 54 = 55 ticks leave 120 - 55 = 65 seconds, which also checks the leading zero in "1:05".
    seconds(54);
    EXPECT_EQ(text("timer_txt"), "1:05");
    seconds(64);
    EXPECT_EQ(text("timer_txt"), "0:01");
    EXPECT_FALSE(lost());
    auto before = events().size();
    // Tick 120 ends the level, so the last time seen in play is 0:01.
    seconds(1);
    EXPECT_TRUE(lost());
    auto all = events();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              (std::vector<std::string>{"End Screen", "WZL - Lose (1)"}));
}

TEST_F(Level1Test, TheClockRunningOutDuringAnAnimationLoses) {
    struct Case {
        const char* what;
        int prank;  // played up to here, then this prank's animation is set off
    };
    for (Case c : {Case{"papers", 0}, Case{"spider", 1}, Case{"fall", 2}}) {
        SCOPED_TRACE(c.what);
        auto setOff = [&] {
            playTo(c.prank);
            if (c.prank == 0) {
                tap("ianim_fan_mc");
                frames(1);
                tap("ianim_paper_mc");
            } else if (c.prank == 1) {
                waitForStanding();
                drag("spidey_mc.sp", "teacher1_mc");
            } else {
                tap("wt_mc");
                frames(1);
                tap("rb_mc");
            }
        };
        auto animating = [&] {
            // The papers are running until their last frame. The other two animations last as long
            // as their clip is a child of the level, and the clip is tested for null first because
            // it may not have been made yet.
            if (c.prank == 0) return frameOf("ianim_paper_mc") < clip("ianim_paper_mc")->totalFrames();
            if (c.prank == 1) return level().spider_open && level().spider_open->parent() == &level();
            return level().walk_fall && level().walk_fall->parent() == &level();
        };
        // A first run measures when the animation starts; the second waits whole seconds first (the
        // teacher's cycle keeps its phase) so that it starts in the level's last two seconds.
        play(0);
        double t0 = runtime::clock().nowMs();
        frames(2);
        setOff();
        double startsAfter = runtime::clock().nowMs() - t0;
        play(0);
        // If setting off takes 20000 ms, floor(99500 / 1000) gives a wait of 99 seconds and the
        // animation starts at 119 s. Rounding down to whole seconds puts every start between 118.5
        // and 119.5 s.
        seconds(std::floor((119500 - startsAfter) / 1000));
        frames(2);
        setOff();
        ASSERT_FALSE(lost());
        ASSERT_GE(ticks(), 118);
        ASSERT_TRUE(until([&] { return ticks() == 119; }, 48));
        // Proves that the animation is still running with one tick left, so the loss that follows
        // really interrupts it.
        ASSERT_TRUE(animating());
        ASSERT_TRUE(until([&] { return lost(); }, 30));
    }
}

TEST_F(Level1Test, GlueOnTheChairWithASecondLeftStillWins) {
    playTo(3);
    // From tick 40 this waits 78 seconds. The last tick before the end is then approached frame by
    // frame, to act right after it.
    seconds(118 - ticks());
    ASSERT_TRUE(until([&] { return ticks() == 119; }, 30));
    ASSERT_EQ(text("timer_txt"), "0:01");
    drag("glue_mc", "t_c_mc.h1");
    // Far beyond tick 120: had the clock kept running, the level would have been lost.
    seconds(20);
    EXPECT_TRUE(won());
    EXPECT_TRUE(host.achievements.empty());
}

TEST_F(Level1Test, TheLevelReportsItsEndOnceWithoutBubbling) {
    int wins = 0;
    auto* l = level1();
    // The first youWin() replaces the screen's art, yet l is used again afterwards, so this
    // reference keeps the level alive.
    auto keep = l->self();
    bool bubbled = false;
    // The listener sits on the level's parent, where only a bubbling event would arrive.
    screenArt()->parent()->addEventListener(wuzzel::GameEvent::GAME_WIN,
                                            runtime::Listener([&](runtime::Event&) { bubbled = true; }));
    l->addEventListener(wuzzel::GameEvent::GAME_WIN, runtime::Listener([&](runtime::Event&) { ++wins; }));
    l->youWin();
    l->youWin();
    // After the first report both a second win and a loss are ignored, so the win screen stays.
    l->youLose();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(bubbled);
    EXPECT_TRUE(won());
}

}  // namespace
