/*
 * Plays the single level of five pranks by presses on the stage, from the title to the win or the
 * lose overlay. currentEvent counts the pranks from 1; with each step the scene moves to the
 * matching EVENT label and a new prank clip waits on frame 1. A prank takes two touches: the first
 * starts the clip, the second sends it on to its "NEXT" part. The clock runs alongside, and the
 * tests step it by advance() to check the loss, the freeze and the restart.
 */
#include "games/plimbo/mc_game_1.h"

#include "plimbo_fixture.h"

namespace plimbo_test {
namespace {

class McGame1Test : public PlimboFixture {};

TEST_F(McGame1Test, TitleInstructionsAndLevelStartInTheirOrder) {
    load();
    EXPECT_EQ(text("playBtn.play_txt"), "PLAY");
    EXPECT_EQ(listedSounds(), std::vector<std::string>{"IntroSound"});
    // The game's level is 2 and its label LEVEL2, while the analytics events call the same level
    // (1).
    EXPECT_EQ(game()->level, 2);

    tap("playBtn");
    EXPECT_EQ(game()->currentLabel(), "instruction");
    EXPECT_EQ((Trace{"event PLB - Game Start", "request SHOWBANNER"}), trace);
    EXPECT_EQ(text("inst_title_txt"), "INSTRUCTIONS");
    EXPECT_EQ(text("inst_hint"), "Hints");
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + "should be tapped on to know how to prank.");
    EXPECT_EQ(text("inst_2"), "Keep an eye on the timer");
    trace.clear();

    tap("start_btn");
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    EXPECT_FALSE(game()->isPlaying());
    // The whole list is compared, so the banner request must come after both events.
    EXPECT_EQ((Trace{"event PLB - Start (1)", "event Start Screen", "request SHOWMINIBANNER"}), trace);
    EXPECT_EQ(text("time_txt"), "4:00");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");
    EXPECT_EQ(clip("time_up")->currentLabel(), "OFF");
    EXPECT_EQ(listedSounds(), std::vector<std::string>{"Level_snd"});
    EXPECT_EQ(scene()->currentFrame(), 1);
    EXPECT_EQ(prankClip()->currentFrame(), 1);
    EXPECT_EQ(game()->currentEvent, 1);
}

// Without a host only the PLAY caption keeps a text; the panel still has to open, with an empty
// hint.
TEST_F(McGame1Test, WithoutTheHubTheTextsFallBackAndTheHintIsEmpty) {
    load(false);
    EXPECT_EQ(text("playBtn.play_txt"), "PLAY");
    tap("playBtn");
    for (const char* field : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(field), "") << field;
    tap("start_btn");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    tap("hint_btn");
    advance(600);
    EXPECT_EQ(panel()->x(), -360);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
}

TEST_F(McGame1Test, AShortHintListShowsAnEmptyHintPastItsEnd) {
    // Cut before the level starts. Two hints serve pranks 1 and 2, so prank 3 asks for an entry
    // past the end of the list.
    host.hints.resize(2);
    startLevel();
    playPrank(1);
    playPrank(2);
    ASSERT_EQ(game()->currentEvent, 3);
    tap("hint_btn");
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
    auto* field = dynamic_cast<runtime::TextField*>(game()->findByPath("hint_btn.panel.hint_txt"));
    ASSERT_NE(field, nullptr);
    // No runs at all shows that the colouring of the "+" left nothing behind in an empty field.
    EXPECT_EQ(field->runs().size(), 0u);
}

// 4:00 is 240 seconds. After 239 ticks the clock shows 0:01 and the game still runs; the 240th
// shows 0:00 and freezes it at once. Another five seconds must not take the clock below zero.
TEST_F(McGame1Test, ClockShowsFourMinutesThenLosesOnTheLastTick) {
    startLevel();
    advance(239 * 1000);
    EXPECT_EQ(text("time_txt"), "0:01");
    EXPECT_FALSE(game()->isFrozen());
    advance(1000);
    EXPECT_EQ(text("time_txt"), "0:00");
    EXPECT_TRUE(game()->isFrozen());
    EXPECT_EQ(clip("time_up")->currentLabel(), "ON");
    EXPECT_FALSE(game()->gameTimer->running());
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    advance(5000);
    EXPECT_EQ(text("time_txt"), "0:00");
}

TEST_F(McGame1Test, TheLoseOverlayComes72FramesAfterTheTimeOutAndNoTapCountsMeanwhile) {
    startLevel();
    advance(240 * 1000);
    ASSERT_TRUE(game()->isFrozen());
    trace.clear();

    // Touches a prank object and the hint button on each of the 71 frames before the overlay. The
    // clip, the tap sound, the panel and the trace must all stay untouched, and frame 72 then
    // brings the overlay.
    for (int i = 0; i < 71; ++i) {
        frames(1);
        touch("prankster_mc");
        tap("hint_btn");
    }
    EXPECT_EQ(overlay<timeline_shell::QLOGameOver>(), nullptr);
    EXPECT_EQ(prankClip()->currentFrame(), 1);
    EXPECT_FALSE(isListed("tap_snd"));
    EXPECT_EQ(panel()->x(), 300);
    EXPECT_TRUE(trace.empty());

    frames(1);
    ASSERT_NE(overlay<timeline_shell::QLOGameOver>(), nullptr);
    EXPECT_TRUE(contains("event PLB - Lose (1)"));
    // The lose overlay lies over the level, whose label does not change.
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
}

TEST_F(McGame1Test, TheObjectsReactToThePressAloneAndOnlyWhenArmed) {
    startLevel();
    touch("fuelCan_mc");  // not armed yet
    EXPECT_EQ(prankClip()->currentFrame(), 1);
    EXPECT_EQ(clip("characters.fuelCan_mc")->currentFrame(), 1);

    auto p = *aim(game()->findByPath("characters.prankster_mc"));
    // The checks below run before any release, which proves that the press alone is enough.
    stage->press(p.x, p.y);  // no release on it
    EXPECT_TRUE(prankClip()->isPlaying());
    EXPECT_TRUE(isListed("tap_snd"));
    EXPECT_EQ(clip("clickEffect")->x(), p.x);
    // Frame 2 is how an armed object shows itself; it goes back to frame 1 once it has been
    // touched.
    EXPECT_EQ(clip("characters.fuelCan_mc")->currentFrame(), 2);
    // Lets go far from the object, so no full tap on the prankster is completed.
    stage->release(10, 700);

    // The tap sound still plays: it is not started a second time.
    touch("fuelCan_mc");
    std::size_t taps = 0;
    // Adds 1 for each listed tap_snd. Two objects were touched, yet the sound may be listed only
    // once.
    for (auto& s : listedSounds()) taps += s == "tap_snd";
    EXPECT_EQ(taps, 1u);
    EXPECT_EQ(clip("characters.fuelCan_mc")->currentFrame(), 1);
    touch("fuelCan_mc");  // disarmed
    EXPECT_EQ(prankClip()->currentLabel(), "NEXT");
}

// Shows both ways into the second part. Prank 1 is left to rest on frame 8 and goes on to 9 with
// the second touch; prank 3 gets its second touch while the first part still plays and jumps
// straight to frame 55.
TEST_F(McGame1Test, APrankClipRestsAtItsStopsAndASecondTapCutsItsFirstPartShort) {
    startLevel();
    touch("prankster_mc");
    advance(2000);
    EXPECT_EQ(prankClip()->currentFrame(), 8);
    EXPECT_FALSE(prankClip()->isPlaying());
    touch("fuelCan_mc");
    EXPECT_EQ(prankClip()->currentFrame(), 9);
    EXPECT_TRUE(prankClip()->isPlaying());
    while (game()->currentEvent == 1) frames(1);

    playPrank(2);
    ASSERT_EQ(game()->currentEvent, 3);
    touch("surfBoard_mc");
    frames(5);
    // Makes sure the first part has not ended yet; otherwise the jump to "NEXT" would prove
    // nothing.
    ASSERT_LT(prankClip()->currentFrame(), 54);
    touch("lifeguard_mc");
    EXPECT_EQ(prankClip()->currentLabel(), "NEXT");
    EXPECT_EQ(prankClip()->currentFrame(), 55);
}

TEST_F(McGame1Test, TheCrowdLaughsAtThePrankAndIdlesAfterIt) {
    startLevel();
    touch("prankster_mc");
    advance(1000);
    touch("fuelCan_mc");
    while (prankClip()->currentFrame() < 231) frames(1);
    // At frame 231 of the first prank clip the sound and the laughter of all five crowd members
    // must have begun; when the next event starts they are back to IDLE.
    EXPECT_TRUE(isListed("prank1"));
    for (int i = 1; i <= 5; ++i) {
        auto* member = clip("characters.crowd" + std::to_string(i) + "_mc");
        EXPECT_EQ(member->currentLabel(), "LAUGH") << i;
    }
    while (game()->currentEvent == 1) frames(1);
    EXPECT_EQ(scene()->currentLabel(), "EVENT2");
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(clip("characters.crowd" + std::to_string(i) + "_mc")->currentLabel(), "IDLE");
}

// The dog's picture stays in the scene, fully transparent, lying over the lifeguard's feet.
TEST_F(McGame1Test, TheTappedDogNoLongerTakesThePressesMeantForTheLifeguard) {
    startLevel();
    // The dog is armed in prank 4, so the first three have to be played out before it.
    for (int n = 1; n <= 3; ++n) playPrank(n);
    ASSERT_EQ(game()->currentEvent, 4);
    auto* dog = clip("characters.dog_mc");
    auto* lifeguard = game()->findByPath("characters.lifeguard_mc");
    EXPECT_EQ(dog->currentFrame(), 2);
    // A point on both: the dog's bone over the lifeguard's leg.
    auto d = dog->getBounds(nullptr), l = lifeguard->getBounds(nullptr);
    // Takes a point 10 inside the shared left and bottom edges. With left edges at 300 and 320 and
    // bottoms at 600 and 580, that is x 330, y 570. The two asserts below confirm that it really
    // hits both.
    double x = std::max(d.x, l.x) + 10, y = std::min(d.bottom(), l.bottom()) - 10;
    ASSERT_TRUE(dog->hitTestPoint(x, y, true));
    ASSERT_TRUE(lifeguard->hitTestPoint(x, y));
    stage->press(x, y);
    stage->release(x, y);
    EXPECT_EQ(dog->currentFrame(), 1);
    // The touched dog is still in the scene, only transparent, so it could go on catching presses.
    EXPECT_EQ(dog->alpha(), 0);
    advance(6000);

    // Presses the very same point again. It now has to reach the lifeguard, whose touch is the
    // second of this prank.
    stage->press(x, y);
    stage->release(x, y);
    EXPECT_EQ(prankClip()->currentLabel(), "NEXT");
}

TEST_F(McGame1Test, TheHintPanelOpensOnEveryTapAndClosesAtEachNextPrank) {
    startLevel();
    tap("hint_btn");
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Prankster + Fuel Can");
    auto* field = dynamic_cast<runtime::TextField*>(game()->findByPath("hint_btn.panel.hint_txt"));
    // In "Prankster + Fuel Can" the plus is at index 10, and two before it, at 8, is the last
    // letter of the first word, which must keep its own colour.
    int plus = static_cast<int>(field->text().find('+'));
    EXPECT_EQ(field->formatAt(plus).color, 0xFF0167u);
    EXPECT_NE(field->formatAt(plus - 2).color, 0xFF0167u);
    advance(250);
    // The slide covers 660 units, from 300 to -360, in half a second; after 250 ms it should be
    // near 300 - 330 = -30.
    EXPECT_NEAR(panel()->x(), -30, 8);  // linear: halfway
    advance(300);
    EXPECT_EQ(panel()->x(), -360);
    EXPECT_EQ(clip("hint_btn.panel.mc")->currentFrame(), 1);

    tap("hint_btn");  // open already: it stays open with the same text
    advance(600);
    EXPECT_EQ(panel()->x(), -360);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Prankster + Fuel Can");

    playPrank(1);
    advance(600);
    // The next prank closes the panel by itself, and the hint it shows when reopened is that of
    // the new prank.
    EXPECT_EQ(panel()->x(), 300);
    tap("hint_btn");
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Prankster + Girl");
}

TEST_F(McGame1Test, ThePanelAnimationPlaysAtTheStartOfPrankTwoEvenWhenTheHintWasNeverOpened) {
    startLevel();
    auto* mc = clip("hint_btn.panel.mc");
    // Lets the animation that runs at the level start come to its end; the clip is then set to
    // frame 1, so any later playing must come from the change to prank 2.
    frames(20);
    ASSERT_FALSE(mc->isPlaying());
    mc->gotoAndStop(1);
    playPrank(1);
    EXPECT_TRUE(clip("hint_btn.panel.mc")->isPlaying());
    // The animation plays although the panel itself stays at its closed position.
    EXPECT_EQ(panel()->x(), 300);
}

TEST_F(McGame1Test, TheSecondTapOfTheLastPrankStopsTheClock) {
    startLevel();
    for (int n = 1; n <= 4; ++n) playPrank(n);
    ASSERT_EQ(game()->currentEvent, 5);
    while (game()->gameTime > 2) advance(1000);
    // With at most two seconds left, the last two touches have to stop the clock in time.
    touch("prankster_mc");
    touch("palmTree_mc");
    advance(1000);
    EXPECT_FALSE(game()->gameTimer->running());
    int left = game()->gameTime;
    // Ten seconds are more than the clock had left, so if it still ran, the game over overlay
    // would come up instead of the win.
    advance(10000);
    EXPECT_EQ(game()->gameTime, left);
    EXPECT_EQ(overlay<timeline_shell::QLOGameOver>(), nullptr);
    ASSERT_NE(overlay<timeline_shell::QLOLevelWin>(), nullptr);
}

TEST_F(McGame1Test, TheFivePranksInOrderWinTheLevel) {
    startLevel();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        playPrank(n);
        EXPECT_EQ(game()->currentEvent, n + 1);
        EXPECT_EQ(scene()->currentLabel(), "EVENT" + std::to_string(n + 1));
        EXPECT_EQ(prankClip()->currentFrame(), 1);
    }
    trace.clear();
    playPrank(5);
    EXPECT_EQ(game()->currentLabel(), "next");
    EXPECT_FALSE(game()->isPlaying());
    ASSERT_NE(overlay<timeline_shell::QLOLevelWin>(), nullptr);
    // The order of the requests counts too: the win's banner and yoyo requests come before the
    // achievement and the two events.
    EXPECT_EQ((Trace{"request CHECKINTERSTITIAL", "request SHOWYOYO", "request SHOWBANNER",
                     "achievement ACH_2", "event PLB - Win (1)", "event End Screen"}),
              trace);
    // The level's sounds are gone after the win, and only the title music is listed.
    EXPECT_EQ(listedSounds(), std::vector<std::string>{"IntroSound"});
}

TEST_F(McGame1Test, PlayAgainAfterAWinStartsTheLevelAfresh) {
    startLevel();
    // Opens the panel so that its closed position after the restart shows a real reset.
    tap("hint_btn");
    for (int n = 1; n <= 5; ++n) playPrank(n);
    auto* win = overlay<timeline_shell::QLOLevelWin>();
    ASSERT_NE(win, nullptr);
    auto* again = win->findByPath("btn_playAgain");
    auto p = centre(again);
    // Cleared only after the button's position is known, so the comparison below holds just what
    // the tap on it causes.
    trace.clear();
    stage->press(p.x, p.y);
    stage->release(p.x, p.y);

    EXPECT_EQ(overlay<timeline_shell::QLOLevelWin>(), nullptr);
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    EXPECT_EQ(game()->currentEvent, 1);
    EXPECT_FALSE(game()->isFrozen());
    EXPECT_EQ(text("time_txt"), "4:00");
    EXPECT_EQ(scene()->currentFrame(), 1);
    EXPECT_EQ(panel()->x(), 300);
    EXPECT_EQ(clip("characters.crowd1_mc")->currentLabel(), "IDLE");
    // HIDEYOYO comes first and answers the SHOWYOYO request of the win; the rest is the same as
    // for a first start.
    EXPECT_EQ(
        (Trace{"request HIDEYOYO", "event PLB - Start (1)", "event Start Screen", "request SHOWMINIBANNER"}),
        trace);
    advance(1000);
    EXPECT_EQ(text("time_txt"), "3:59");
    playPrank(1);
    EXPECT_EQ(game()->currentEvent, 2);
}

TEST_F(McGame1Test, PlayAgainAfterALoseRestartsWithoutTheInstructions) {
    startLevel();
    // Moves to prank 2 before losing, so that currentEvent being 1 afterwards proves it was set
    // back.
    playPrank(1);
    // The full 240 seconds are enough whatever the first prank used up; the next 72 frames bring
    // the overlay.
    advance(240 * 1000);
    frames(72);
    auto* lose = overlay<timeline_shell::QLOGameOver>();
    ASSERT_NE(lose, nullptr);
    auto p = centre(lose->findByPath("btn_playAgain"));
    stage->press(p.x, p.y);
    stage->release(p.x, p.y);
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    EXPECT_EQ(game()->currentEvent, 1);
    EXPECT_EQ(clip("time_up")->currentLabel(), "OFF");
    EXPECT_EQ(text("time_txt"), "4:00");
    // A touch that starts the clip again shows that the freeze of the lost game has been lifted.
    touch("prankster_mc");
    EXPECT_TRUE(prankClip()->isPlaying());
}

// Takes the last clip out of the scene after both touches and hangs it on the game itself. The
// clip may go on playing there, but without its scene as parent it must not bring the win.
TEST_F(McGame1Test, TheLastPrankClipOutsideTheSceneEndsNoLevel) {
    startLevel();
    for (int n = 1; n <= 4; ++n) playPrank(n);
    touch("prankster_mc");
    touch("palmTree_mc");
    auto last = scene()->removeChild(prankClip());
    ASSERT_TRUE(last);
    game()->addChild(last);
    frames(80);
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    EXPECT_EQ(overlay<timeline_shell::QLOLevelWin>(), nullptr);
}

}  // namespace
}  // namespace plimbo_test
