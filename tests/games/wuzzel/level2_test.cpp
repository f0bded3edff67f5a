/*
 * Plays level 2 by taps and checks its three pranks, their sounds and the clock. Each prank is a
 * pair of taps: the first object arms the second, and the second sets off an animation. When one
 * of the first two animations ends, currentPrank rises and the next pair is armed, so tests wait
 * for that value before tapping on. The countdown goes on through those two animations and can
 * still lose the level, but the tap on the teacher stops it, and the principal's walk then ends in
 * the win.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "wuzzel_fixture.h"

namespace {

using wuzzel_test::WuzzelTest;

class Level2Test : public WuzzelTest {
  protected:
    void SetUp() override {
        WuzzelTest::SetUp();
        play(1);
        ASSERT_NE(level2(), nullptr);
        frames(2);
    }
    wuzzel::Level2& level() { return *level2(); }
    bool won() const { return screenIs<common::WinScreen>() != nullptr; }
    bool lost() const { return screenIs<common::LoseScreen>() != nullptr; }
    // Gives -1 once the level has left the screen, so polling across its end does not read a null
    // pointer.
    int ticks() const { return level2() ? level2()->timer2->timer->currentCount() : -1; }
    template <class F>
    bool until(F condition, int maxFrames = 600) {
        // Tests the condition before each frame and once more after the last, so a condition that
        // already holds uses no time.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }
    // A tap and a few frames, so that a one-shot sound has ended before the next.
    void tapAndWait(std::string_view path) {
        tap(path);
        frames(6);
    }
};

TEST_F(Level2Test, ThePranksInHintOrderWinTheLevel) {
    // The numbering goes on from level 1, whose pranks are 0 to 3; this level runs from 4 to 6.
    EXPECT_EQ(level().currentPrank, 4);
    EXPECT_FALSE(part("girl_walk_mc")->visible());
    EXPECT_FALSE(part("principall_walk_mc")->visible());
    EXPECT_TRUE(part("teacher_wet_mc")->visible());
    EXPECT_EQ(frameOf("teacher_wet_mc"), 1);
    EXPECT_EQ(frameOf("itch_mc"), 2);
    // Powder and locker: the girl's walk.
    tapAndWait("itch_mc");
    EXPECT_FALSE(part("itch_mc")->visible());
    EXPECT_EQ(frameOf("g_locker_mc"), 2);
    tapAndWait("g_locker_mc");
    // The locker falls back from its armed frame 2 to frame 1 as soon as it has been used.
    EXPECT_EQ(frameOf("g_locker_mc"), 1);
    EXPECT_TRUE(part("girl_walk_mc")->visible());
    EXPECT_TRUE(level().flag("girlWalks"));
    EXPECT_EQ(frameOf("teacher_wet_mc"), 1) << "the teacher waits behind the door";
    // The bucket is armed only when the girl's walk is over, so tapping it earlier would do
    // nothing.
    ASSERT_TRUE(until([&] { return level().currentPrank == 5; }, 24 * 10));
    EXPECT_FALSE(part("girl_walk_mc")->visible());
    EXPECT_EQ(frameOf("bucket_mc"), 2);
    // Bucket and door: the wet teacher.
    tapAndWait("bucket_mc");
    EXPECT_FALSE(part("bucket_mc")->visible());
    tapAndWait("top_door_mc");
    EXPECT_FALSE(part("top_door_mc")->visible());
    EXPECT_TRUE(level().flag("teacherWet"));
    ASSERT_TRUE(until([&] { return level().currentPrank == 6; }, 24 * 8));
    // Dustbin and teacher: the principal's walk; the clock stops.
    tapAndWait("dustbin_mc");
    EXPECT_FALSE(part("dustbin_mc.banana_mc")->visible());
    tap("hit_mc");
    EXPECT_FALSE(level().timer2->timer->running());
    EXPECT_FALSE(part("teacher_wet_mc")->visible());
    EXPECT_TRUE(part("principall_walk_mc")->visible());
    runtime::MovieClip* principal = clip("principall_walk_mc");
    // The win takes the level off the screen, and the clip is still read after that, so a
    // reference keeps it alive.
    auto keep = principal->self();
    ASSERT_TRUE(until([&] { return won(); }, 24 * 8));
    // The win comes when the clip has reached its end frame, and the clip has not moved on since.
    EXPECT_EQ(principal->currentFrame(), wuzzel::Level2::PRINCIPAL_END_FRAME);
}

TEST_F(Level2Test, EachPrankTapPlaysItsSoundsButTheDustbinAndTheTeacher) {
    struct Step {
        const char* tap;
        int waitForPrank;  // 0: none
        std::vector<std::string> sounds;
    };
    // A number makes the step wait for the end of its animation, which arms the next object and
    // lets the Level_2 sound join the list. With 0 the next tap follows after the usual few
    // frames.
    std::vector<Step> steps = {
        {"itch_mc", 0, {"tap_snd"}},   {"g_locker_mc", 5, {"tap_snd", "Level_2_1"}},
        {"bucket_mc", 0, {"tap_snd"}}, {"top_door_mc", 6, {"tap_snd", "Level_2_2"}},
        {"dustbin_mc", 0, {}},         {"hit_mc", 0, {}},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.tap);
        log->clear();
        tapAndWait(step.tap);
        if (step.waitForPrank) {
            ASSERT_TRUE(until([&] { return level().currentPrank == step.waitForPrank; }, 24 * 10));
        }
        EXPECT_EQ(soundsPlayed(), step.sounds);
    }
    // The step for hit_mc has just shown that its first frames are silent, so Level_2_3 has to be
    // the first sound from here on.
    log->clear();
    ASSERT_TRUE(until([&] { return won(); }, 24 * 8));
    EXPECT_EQ(soundsPlayed().front(), "Level_2_3");
}

TEST_F(Level2Test, TheFirstHintIsTheFifthOfTheRow) {
    tap("hint_btn");
    frames(12);
    // The panel picks the hint by currentPrank, which starts at 4 in this level.
    EXPECT_EQ(hintShown(), host.hints[4]);
    EXPECT_EQ(hintShown(), "Itching Powder + Locker");
}

TEST_F(Level2Test, ObjectsTakeTapsOnlyWhenArmed) {
    // The powder, itch_mc, is left out because it is armed from the start.
    for (const char* name : {"g_locker_mc", "bucket_mc", "top_door_mc", "dustbin_mc", "hit_mc"})
        tapAndWait(name);
    EXPECT_TRUE(part("bucket_mc")->visible());
    EXPECT_TRUE(part("top_door_mc")->visible());
    EXPECT_TRUE(part("dustbin_mc.banana_mc")->visible());
    EXPECT_FALSE(part("girl_walk_mc")->visible());
    // A tap that counted on hit_mc would have stopped the timer, so a running timer shows that it
    // was ignored.
    EXPECT_TRUE(level().timer2->timer->running());
}

TEST_F(Level2Test, ATimeOutDuringAnAnimationLosesAtOnce) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;
    };
    for (Case c : {Case{"girl's walk", {"itch_mc", "g_locker_mc"}},
                   Case{"wet teacher", {"itch_mc", "g_locker_mc", "", "bucket_mc", "top_door_mc"}}}) {
        SCOPED_TRACE(c.what);
        play(1);
        frames(2);
        // Up to the last second but the animations' length; the phase of the ticks stays.
        seconds(c.taps.size() > 2 ? 110 : 116);
        // The wait leaves about 4 of the 120 seconds for the first case and 10 for the second,
        // which has to sit through the girl's whole walk before its own animation.
        for (const char* t : c.taps) {
            // An entry without characters is a pause, not a tap: it waits for the walk to end and
            // the bucket to be armed.
            if (!*t) {
                ASSERT_TRUE(until([&] { return level().currentPrank == 5; }, 24 * 10));
                continue;
            }
            tapAndWait(t);
        }
        ASSERT_FALSE(lost());
        // One of the two flags has to be set here, otherwise the loss below would not fall into an
        // animation.
        ASSERT_TRUE(level().flag("girlWalks") || level().flag("teacherWet"));
        ASSERT_TRUE(until([&] { return lost(); }, 24 * 6));
    }
}

TEST_F(Level2Test, OnceTheTeacherIsTappedTheClockCannotLose) {
    for (const char* t : {"itch_mc", "g_locker_mc"}) tapAndWait(t);
    ASSERT_TRUE(until([&] { return level().currentPrank == 5; }, 24 * 10));
    for (const char* t : {"bucket_mc", "top_door_mc"}) tapAndWait(t);
    ASSERT_TRUE(until([&] { return level().currentPrank == 6; }, 24 * 8));
    tapAndWait("dustbin_mc");
    // Brings the count to 118 from wherever the pranks left it; the wait below then stops right
    // after tick 119, with one second to go.
    seconds(118 - ticks());
    ASSERT_TRUE(until([&] { return ticks() == 119; }, 30));
    EXPECT_EQ(text("timer_txt"), "0:01");
    tap("hit_mc");
    // Ten seconds reach well past tick 120, so a clock still running would have lost the level
    // before the walk ended.
    seconds(10);
    EXPECT_TRUE(won());
}

}  // namespace
