/*
 * Plays the module as a user would, from the title through the levels to the win and lose
 * overlays, and checks labels, texts, sounds and the trace of outside requests. Targets have to be
 * armed before a tap counts, so the tests wait with framesUntil() between taps. Time is moved on
 * in milliseconds with advance() or in single frames with frames(), which lets the tests pin the
 * exact tick or frame of a change. Many tests clear the trace midway so that a later comparison
 * sees only what followed.
 */
#include "games/kelbrin/mc_game_1.h"

#include "kelbrin_fixture.h"

namespace kelbrin_test {
namespace {

using timeline_shell::QLOGameOver;
using timeline_shell::QLOLevelSelect;
using timeline_shell::QLOLevelWin;

class KelbrinGameTest : public KelbrinFixture {};

// Walks the way into level 1 one screen at a time. The traces are compared as whole lists, so an
// extra entry or a changed order fails as well as a missing one.
TEST_F(KelbrinGameTest, TitleLevelSelectInstructionsAndLevelOneStart) {
    load();
    EXPECT_EQ(game()->currentFrame(), 1);
    EXPECT_EQ(text("playBtn.play_txt"), "PLAY");
    EXPECT_EQ(listedSounds(), std::vector<std::string>{"WinSound"});

    tap("playBtn");
    EXPECT_NE(overlay<QLOLevelSelect>(), nullptr);
    EXPECT_EQ((Trace{"event KLB - Start Game", "request SHOWBANNER"}), trace);
    EXPECT_FALSE(clip("playBtn")->hasEventListener(runtime::TouchEvent::TOUCH_TAP)) << "one tap only";
    trace.clear();

    tapOverlay<QLOLevelSelect>("level_1");
    EXPECT_EQ(game()->currentLabel(), "instruction");
    EXPECT_EQ(text("inst_title_txt"), "INSTRUCTIONS");
    EXPECT_EQ(text("inst_0").substr(0, 18), std::string(18, ' '));
    EXPECT_TRUE(trace.empty());

    tap("start_btn");
    EXPECT_EQ(game()->currentLabel(), "LEVEL1");
    EXPECT_FALSE(game()->isPlaying());
    // The source in the start event tells how the level was reached: "Level Selection" here, "End
    // Screen" after a replay.
    EXPECT_EQ((Trace{"request SHOWMINIBANNER", "event KLB - Start (1) Source=Level Selection",
                     "event Start Screen"}),
              trace);
    EXPECT_EQ(text("timer_mc.time_txt"), "2:30");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");
    EXPECT_EQ(listedSounds(), std::vector<std::string>{"Level_1"});
    EXPECT_FALSE(clip("sheet")->visible());
    // Only the first target of the hint order is armed at the start; eye_liner, the second, has to
    // wait for the first prank's animation.
    EXPECT_TRUE(armed("girl_1"));
    EXPECT_FALSE(armed("eye_liner"));
    EXPECT_TRUE(game()->gameTimer->running());
}

// With no host only the PLAY caption has a text of its own. The hint panel must still slide open,
// from 300 to -360, with nothing written in it.
TEST_F(KelbrinGameTest, WithoutTheHubTheTextsFallBackAndTheHintIsEmpty) {
    load(false);
    EXPECT_EQ(text("playBtn.play_txt"), "PLAY");
    tap("playBtn");
    tapOverlay<QLOLevelSelect>("level_1");
    for (const char* field : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(field), "") << field;
    tap("start_btn");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    tap("hint_btn.mc");
    advance(600);
    EXPECT_EQ(panel()->x(), -360);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
}

// Every level's pranks in hint order, through to the level-complete overlay.
TEST_F(KelbrinGameTest, EachLevelPlaysItsPranksInHintOrderToTheWin) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // startLevel() loads the module again on each round, so no level inherits state from the
        // one before.
        startLevel(n);
        trace.clear();
        playLevel(n);
        EXPECT_EQ(game()->level, n);
        ASSERT_NE(overlay<QLOLevelWin>(), nullptr);
        EXPECT_TRUE(contains("event KLB - Win (" + std::to_string(n) + ")"));
        // Comparing the two booleans checks both sides: the achievement must come with level 3 and
        // must be absent after levels 1 and 2.
        EXPECT_EQ(contains("achievement ACH_5"), n == 3);
        frames(24 * 30);  // nothing of the scene calls back once it is gone
        EXPECT_EQ(game()->currentLabel(), "next");
        EXPECT_EQ(overlay<QLOGameOver>(), nullptr);
    }
}

// 2:30 is 150 seconds. One tick shows 2:29, 141 show 0:09 and 150 show 0:00 with the level still
// running; only one more tick moves to gameOver.
TEST_F(KelbrinGameTest, TheClockShowsZeroAfter150TicksAndLosesOnThe151st) {
    startLevel(2);
    advance(1000);
    EXPECT_EQ(text("timer_mc.time_txt"), "2:29");
    advance(140 * 1000);
    EXPECT_EQ(text("timer_mc.time_txt"), "0:09");
    advance(9 * 1000);
    EXPECT_EQ(text("timer_mc.time_txt"), "0:00");
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    trace.clear();

    advance(1000);
    EXPECT_EQ(game()->currentLabel(), "gameOver");
    EXPECT_EQ(clip("girl_1"), nullptr) << "the scene is taken away";
    EXPECT_FALSE(game()->gameTimer->running());
    // Pins the delay to the frame: after 71 frames there is no overlay, on the 72nd it is there.
    frames(71);
    EXPECT_EQ(overlay<QLOGameOver>(), nullptr);
    frames(1);
    ASSERT_NE(overlay<QLOGameOver>(), nullptr);
    EXPECT_TRUE(contains("event KLB - Lose (2)"));
}

// The first start of level 1 goes through the instruction label; a replay from the win overlay
// must land on LEVEL1 directly, with the clock and the targets reset.
TEST_F(KelbrinGameTest, PlayAgainOnLevelOneSkipsTheInstructions) {
    startLevel1();
    playLevel(1);
    trace.clear();
    tapOverlay<QLOLevelWin>("playagain_btn");
    EXPECT_EQ(game()->currentLabel(), "LEVEL1");
    EXPECT_TRUE(contains("event KLB - Start (1) Source=End Screen"));
    EXPECT_TRUE(armed("girl_1")) << "a fresh scene";
    EXPECT_TRUE(clip("eye_liner")->visible());
    EXPECT_EQ(text("timer_mc.time_txt"), "2:30");
}

// Opening the panel takes the tap listener off the button. When hintNo moves on to the next prank,
// the listener returns and the panel slides back to 300, so the next tap shows the new hint.
TEST_F(KelbrinGameTest, TheHintButtonRestsWhileOpenAndWakesWithTheNextPrank) {
    startLevel(2);
    tap("hint_btn.mc");
    advance(600);
    EXPECT_EQ(panel()->x(), -360);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Glue Trap + Stairs");
    EXPECT_FALSE(clip("hint_btn.mc")->hasEventListener(runtime::TouchEvent::TOUCH_TAP));

    for (const char* target : {"mousetrap", "stair"}) {
        ASSERT_TRUE(framesUntil([&] { return armed(target); }));
        tap(target);
    }
    // The tap on the stairs does not raise hintNo by itself; the animation it starts has to get
    // there first.
    ASSERT_TRUE(framesUntil([&] { return game()->hintNo == 1; }));
    EXPECT_TRUE(armed("bowl"));
    EXPECT_TRUE(clip("hint_btn.mc")->hasEventListener(runtime::TouchEvent::TOUCH_TAP));
    advance(600);
    EXPECT_EQ(panel()->x(), 300);

    tap("hint_btn.mc");
    advance(500);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Soup + Chair");
    auto* field = dynamic_cast<runtime::TextField*>(game()->findByPath("hint_btn.panel.hint_txt"));
    ASSERT_NE(field, nullptr);
    // The first "+" in pink, the rest as it was.
    std::size_t pink = 0;
    // Adds up the lengths of the pink runs. A total of 1 means a single character is coloured; 0
    // would mean the "+" was missed, more that the colour spread to its neighbours.
    for (auto& run : field->runs())
        pink += run.format.color == 0xFF0167u ? static_cast<std::size_t>(run.end - run.begin) : 0;
    EXPECT_EQ(pink, 1u);
}

// Taps the second and third targets while only girl_1 is armed. Labels, visibility and frames must
// all stay as the level start left them.
TEST_F(KelbrinGameTest, UnarmedTargetsTakeNoTaps) {
    startLevel1();
    tap("eye_liner");
    tap("drawer");
    EXPECT_EQ(label("girl_1"), "idle1");
    EXPECT_EQ(label("girl_2"), "idle");
    EXPECT_TRUE(clip("eye_liner")->visible());
    EXPECT_EQ(clip("skating")->currentFrame(), 1);
}

TEST_F(KelbrinGameTest, AnAnimationWhoseOwnerMovedOnCallsNothing) {
    startLevel1();
    tap("girl_1");
    EXPECT_EQ(label("girl_1"), "move_to_dressing_table");
    // Forces girl_1 to another label while her move is under way. That move would otherwise end by
    // arming eye_liner, so after 48 frames the target must still be unarmed.
    clip("girl_1")->gotoAndStop("idle3");
    frames(48);
    EXPECT_FALSE(armed("eye_liner"));
    EXPECT_EQ(label("girl_2"), "idle");
}

// Each wait starts where the last one ended, so the test also fixes the order: girl_2 falls, then
// girl_1 laughs with the dog on frame 2. By the time the bowl is armed, all three are back at
// rest.
TEST_F(KelbrinGameTest, TheFallDownTheStairsArmsTheBowlAndEndsOnIdle2) {
    startLevel(2);
    tap("mousetrap");
    tap("stair");
    ASSERT_TRUE(framesUntil([&] { return label("girl_2") == "move_down"; }));
    ASSERT_TRUE(framesUntil([&] { return label("girl_1") == "laugh1"; }));
    EXPECT_EQ(clip("mc_dog")->currentFrame(), 2);
    ASSERT_TRUE(framesUntil([&] { return armed("bowl"); }));
    EXPECT_EQ(label("girl_2"), "idle2");
    EXPECT_EQ(label("girl_1"), "idle1");
    EXPECT_EQ(clip("mc_dog")->currentFrame(), 1);
    EXPECT_EQ(clip("bowl")->currentFrame(), 2);
    EXPECT_EQ(game()->hintNo, 1);
}

// The cockroach runs from the chair tap whether or not its idle loop has seen the bowl tapped.
TEST_F(KelbrinGameTest, TheChairSendsTheCockroachBeforeItsLoopReachesFrame120) {
    startLevel(2);
    for (const char* target : {"mousetrap", "stair"}) {
        ASSERT_TRUE(framesUntil([&] { return armed(target); }));
        tap(target);
    }
    ASSERT_TRUE(framesUntil([&] { return armed("bowl"); }));
    auto* idle = clip("cockroach.mc");
    ASSERT_NE(idle, nullptr);
    // Catching the loop at frame 2 leaves well over a hundred frames before its check at 120. Both
    // taps follow without a frame between them, so only the chair can have sent the cockroach off.
    ASSERT_TRUE(framesUntil([&] { return idle->currentFrame() == 2; }));
    tap("bowl");
    EXPECT_TRUE(game()->flag("cockroachClicked"));
    tap("chairHit");
    EXPECT_EQ(label("cockroach"), "go");
    ASSERT_TRUE(framesUntil([&] { return label("girl_1") == "pick_cockroach"; }));
}

TEST_F(KelbrinGameTest, TheIdleLoopSeesTheTappedBowlAtItsFrame120) {
    startLevel(2);
    for (const char* target : {"mousetrap", "stair"}) {
        ASSERT_TRUE(framesUntil([&] { return armed(target); }));
        tap(target);
    }
    ASSERT_TRUE(framesUntil([&] { return armed("bowl"); }));
    tap("bowl");
    // Here the chair is left alone, so the change must come from the loop itself. The limit of 130
    // is a little more than the 120 frames the loop needs to reach its check.
    ASSERT_TRUE(framesUntil([&] { return clip("cockroach")->currentFrame() == 2; }, 130));
    EXPECT_TRUE(armed("chairHit"));
}

TEST_F(KelbrinGameTest, ATapOnTheRoommateReachesTheMicrophoneBeneathHer) {
    startLevel(3);
    for (const char* target : {"lizard", "girl_2", "jug"}) {
        ASSERT_TRUE(framesUntil([&] { return armed(target); })) << target;
        tap(target);
    }
    ASSERT_TRUE(framesUntil([&] { return armed("phone"); }));
    // A point where both lie: the roommate is drawn over the microphone there.
    auto* girl = clip("girl_2");
    auto* phone = clip("phone");
    auto g = girl->getBounds(nullptr), m = phone->getBounds(nullptr);
    std::optional<runtime::Point> both;
    // Scans the microphone's bounds in steps of 2 and tests the drawn shapes, not just the boxes.
    // The first shared point ends both loops, as each of them checks that none has been found.
    for (double x = m.x; x <= m.x + m.width && !both; x += 2)
        for (double y = m.y; y <= m.y + m.height && !both; y += 2)
            if (girl->hitTestPoint(x, y, true) && phone->hitTestPoint(x, y, true) && x >= g.x) both = {x, y};
    ASSERT_TRUE(both) << "the roommate does not cover the microphone anywhere";
    // Taps a place on the stage instead of a named target, so what is drawn on top matters: the
    // roommate has to let the tap through.
    tapAt(*both);
    EXPECT_FALSE(armed("phone"));
    EXPECT_EQ(label("girl_1"), "pour_water");
}

}  // namespace
}  // namespace kelbrin_test
