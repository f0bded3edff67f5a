/*
 * Plays both Snorvel levels prank by prank and checks the step, the clip's frame, the hint panel
 * and the clock between taps. startLevel stores both levels as open, loads the module and notes
 * the time, and untilSecond later moves to moments counted from there. A prank goes from Waiting
 * or Armed over Primed to Playing, where a prank with a single object skips Primed; its end raises
 * eventID or, after the fifth, brings the win screen. Tests of a later prank reach it through
 * playTo, so they rely on the earlier pranks working. Loops over levels unload the module before
 * the next start.
 */
#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "games/common/prank_clip.h"
#include "games/snorvel/prank_tables.h"
#include "games/snorvel/snorvel_levels.h"
#include "snorvel_fixture.h"

namespace {

using Step = common::PrankLevel::Step;

class SnorvelLevelTest : public SnorvelTest {
  protected:
    // The play screen of the level, started from the level select with both levels open.
    void startLevel(int index) {
        std::filesystem::create_directories(dataDir / "stores" / "Snorvel");
        std::ofstream(dataDir / "stores" / "Snorvel" / "Snorvel.json") << R"({"unlockData": [true, true]})";
        load();
        tap("play_btn");
        tap(index == 0 ? "level_0" : "level_1");
        if (index == 0) tap("start_btn");
        ASSERT_NE(level(), nullptr);
        // Taken once the play screen is up, so that untilSecond counts from the level's start and
        // not from the load.
        startMs = runtime::clock().nowMs();
    }
    snorvel::SnorvelLevel* snv() const { return dynamic_cast<snorvel::SnorvelLevel*>(level()); }
    // Advances by the difference to a fixed moment, so time already spent on taps and pranks is
    // included: after 30 s of play, untilSecond(219.5) advances 189.5 s. The moment must still lie
    // ahead, or the difference is negative.
    void untilSecond(double s) { runtime::clock().advance(startMs + s * 1000 - runtime::clock().nowMs()); }
    runtime::MovieClip* panel() const { return clip("hint_btn.panel"); }
    std::string clock() const { return text("a_mc.timer_txt"); }
    // Null while no level is shown, so labelFrame may be called only during play.
    runtime::MovieClip* prank() const { return level() ? level()->event_mc.get() : nullptr; }
    // Searches the clip of the current prank, so one name, such as "new", can give different
    // frames in different pranks; -1 means the clip has no such label.
    int labelFrame(std::string_view label) const {
        for (auto& l : prank()->currentLabels())
            if (l.name == label) return l.frame;
        return -1;
    }
    // Plays prank k with a steady pace and waits for its end.
    void playPrank(int k) {
        ASSERT_TRUE(untilArmed()) << "prank " << k;
        tapRow(k, true);
        frames(5);
        // Where the table names no second object, the first tap has already set the prank playing.
        if (!rowOf(k).secondTap.empty()) tapRow(k, false);
        ASSERT_TRUE(playToEnd()) << "prank " << k;
    }
    void playTo(int k) {
        for (int i = 1; i < k; ++i) playPrank(i);
        // A fatal failure inside playPrank leaves only that call, and the loop goes on; this check
        // catches a run that did not arrive. playTo(3) plays pranks 1 and 2 and leaves the third
        // untouched, and playTo(1) plays none.
        ASSERT_EQ(level()->eventID, k);
    }

    double startMs = 0;
};

TEST_F(SnorvelLevelTest, ALevelStartsOnItsFirstPrankWithTheClockAt340) {
    const struct {
        int level;
        // Panel frames count from 1 and currentPrank from 0, and both run on through the two
        // levels.
        int panelFrame;
        int currentPrank;
        const char* clip;
        const char* ownLabel;
    } cases[] = {{0, 1, 0, "Prank_0_1", ""}, {1, 6, 5, "Prank_1_1", "event1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        auto* l = snv();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->currentLabel(), c.ownLabel);
        EXPECT_EQ(l->currentFrame(), 1);
        EXPECT_EQ(l->eventID, 1);
        EXPECT_EQ(l->currentPrank(), c.currentPrank);
        EXPECT_EQ(clock(), "3:40");
        EXPECT_TRUE(l->timer1->running());
        EXPECT_EQ(panel()->currentFrame(), c.panelFrame);
        EXPECT_EQ(panel()->x(), 300);
        EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");
        // The container must hold the current prank's clip and nothing else.
        auto* holder = dynamic_cast<runtime::DisplayObjectContainer*>(part("container"));
        ASSERT_EQ(holder->numChildren(), 1);
        EXPECT_EQ(holder->getChildAt(0), l->event_mc.get());
        EXPECT_EQ(l->event_mc->x(), 0);
        EXPECT_EQ(l->event_mc->y(), 0);
        EXPECT_EQ(dynamic_cast<common::PrankClip*>(l->event_mc.get())->def().name, c.clip);
        unload();
    }
}

// Every prank of both levels in hint order, with the taps that must do nothing on the way.
TEST_F(SnorvelLevelTest, EachPrankTakesItsTapsInOrderAndNothingElse) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        startLevel(index);
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            auto* l = snv();
            ASSERT_NE(l, nullptr);
            const auto& row = rowOf(k);
            EXPECT_EQ(l->eventID, k);
            // For the third prank of the second level this is 1 * 5 + 3 - 1 = 7, with the hint
            // panel on frame 8.
            EXPECT_EQ(l->currentPrank(), index * 5 + k - 1);
            EXPECT_EQ(panel()->currentFrame(), index * 5 + k);
            // The first level's clip starts with an empty label, so only the second level is
            // compared with event1 to event5.
            if (index == 1) {
                EXPECT_EQ(l->currentLabel(), "event" + std::to_string(k));
            }
            ASSERT_TRUE(untilArmed());
            if (!row.secondTap.empty()) {
                tap(row.secondTap);
                EXPECT_EQ(l->step(), Step::Armed) << "the second object waits for the first";
            }
            tap(row.firstTap);
            if (row.secondTap.empty()) {
                EXPECT_EQ(l->step(), Step::Playing) << "one tap plays it";
            } else {
                EXPECT_EQ(l->step(), Step::Primed);
                tap(row.firstTap);
                EXPECT_EQ(l->step(), Step::Primed) << "the first object takes one tap";
                tap(row.secondTap);
                EXPECT_EQ(l->step(), Step::Playing);
                // One tap too many on the second object; the checks below would show a clip that
                // it had stopped.
                tap(row.secondTap);
            }
            EXPECT_TRUE(l->event_mc->isPlaying());
            // During pranks 1 to 4 the clock runs on through the animation. The fifth prank's last
            // tap halts it, so the closing animation costs no time.
            EXPECT_EQ(l->timer1->running(), k < 5) << "the last tap stops the clock";
            ASSERT_TRUE(playToEnd());
        }
        EXPECT_TRUE(screenIs<common::WinScreen>());
        unload();
    }
}

TEST_F(SnorvelLevelTest, TheFirstPrankStandsOnFrame26AfterTheBoyWhateverItsOpeningReached) {
    // No frames, a few, and more than the opening's 25: from each of these positions the boy's tap
    // has to put the clip on 26.
    for (int wait : {0, 3, 40}) {
        SCOPED_TRACE(wait);
        startLevel(0);
        frames(wait);
        tap("girl_mc");
        EXPECT_EQ(level()->step(), Step::Armed) << "the girl before the boy does nothing";
        if (wait == 40) {
            EXPECT_EQ(prank()->currentFrame(), 25) << "the opening waits at 25";
        }
        // The girl's early tap must leave the chair in place; it is the boy's tap that hides it.
        EXPECT_TRUE(part("chair")->visible());
        tap("boy");
        EXPECT_EQ(prank()->currentFrame(), 26);
        EXPECT_FALSE(prank()->isPlaying());
        EXPECT_FALSE(part("chair")->visible());
        // Ten frames tell a rest on 26 from a clip that is only passing through.
        frames(10);
        EXPECT_EQ(prank()->currentFrame(), 26);
        tap("girl_mc");
        EXPECT_EQ(prank()->currentFrame(), labelFrame("event1_click2"));
        EXPECT_TRUE(prank()->isPlaying());
        unload();
    }
}

// The entrance (level 1) and the second girl (level 2) wait for a label of their prank's clip; once armed
// they stay armed until tapped.
TEST_F(SnorvelLevelTest, LabelArmedObjectsWaitForTheirClipsLabel) {
    const struct {
        int level;
        int prank;
        const char* object;
        const char* label;
    } cases[] = {{0, 3, "entrance_mc", "animation_Over"}, {1, 5, "girl2_mc", "activ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        startLevel(c.level);
        playTo(c.prank);
        auto* l = level();
        ASSERT_EQ(l->step(), Step::Waiting);
        // Were the clip already at its label, the early tap below would prove nothing.
        ASSERT_LT(prank()->currentFrame(), labelFrame(c.label));
        tap(c.object);
        EXPECT_EQ(l->step(), Step::Waiting) << "a tap before the label does nothing";
        while (prank()->currentLabel() != c.label) frames(1);
        // The step is read one frame after the label was reached, not on the label's own frame.
        frames(1);
        EXPECT_EQ(l->step(), Step::Armed);
        frames(300);  // long after the clip has come to rest
        EXPECT_EQ(l->step(), Step::Armed);
        EXPECT_EQ(l->eventID, c.prank);
        int before = prank()->currentFrame();
        tap(c.object);
        if (c.level == 0) {
            EXPECT_EQ(l->step(), Step::Primed) << "the entrance arms the driver only";
            // The first tap moves the clip a single frame on from wherever it stood and holds it
            // there, so the expected frame is relative.
            EXPECT_EQ(prank()->currentFrame(), before + 1);
            EXPECT_FALSE(prank()->isPlaying());
            // A primed prank must not finish by itself, however long the second tap takes.
            frames(100);
            EXPECT_EQ(l->eventID, 3);
            tap("driver_mc");
            EXPECT_EQ(prank()->currentFrame(), labelFrame("event3_click1"));
        } else {
            EXPECT_EQ(prank()->currentFrame(), labelFrame("new"));
            EXPECT_FALSE(l->timer1->running()) << "the single tap stops the clock";
        }
        EXPECT_EQ(l->step(), Step::Playing);
        tap(c.object);
        EXPECT_EQ(l->step(), Step::Playing);
        unload();
    }
}

TEST_F(SnorvelLevelTest, AnEarlyTapOnTheWaterTapHoldsItsClipAndTheValveStillPlaysFromNew) {
    startLevel(1);
    playTo(2);
    ASSERT_LT(prank()->currentFrame(), 22) << "still in its opening";
    // The position is read, not written as a number, because it depends on how far the opening has
    // run when playTo returns.
    int at = prank()->currentFrame();
    tap("watertap_mc");
    EXPECT_EQ(prank()->currentFrame(), at + 1);
    // An opening that was still running would have moved on within these thirty frames.
    frames(30);
    EXPECT_EQ(prank()->currentFrame(), at + 1) << "held there";
    tap("valve_mc");
    // Play starts at the label, whatever frame the early tap held the clip on.
    EXPECT_EQ(prank()->currentFrame(), labelFrame("new"));
    EXPECT_TRUE(playToEnd());
    EXPECT_EQ(level()->eventID, 3);
}

TEST_F(SnorvelLevelTest, TheCylinderTakesOnePlainTapThatPlaysFromFrame2) {
    startLevel(1);
    auto* effect = clip("effect_mc");
    tap("cylinder_mc");
    EXPECT_EQ(prank()->currentFrame(), 1) << "the cylinder waits for the pipe";
    tap("pipe_mc");
    EXPECT_EQ(prank()->currentFrame(), 2);
    EXPECT_FALSE(prank()->isPlaying());
    frames(10);
    // Earlier taps have already used the effect, so it is put back to frame 1; frame 2 after the
    // next tap can then only come from that tap.
    effect->gotoAndStop(1);
    tap("cylinder_mc");
    EXPECT_EQ(prank()->currentFrame(), 2);
    // The clip rested on 2 and also plays from 2, so the frame number cannot tell the two apart
    // and this check has to.
    EXPECT_TRUE(prank()->isPlaying());
    EXPECT_TRUE(effect->visible());
    EXPECT_EQ(effect->currentFrame(), 2) << "the tap effect plays";
    frames(20);
    int at = prank()->currentFrame();
    tap("cylinder_mc");
    EXPECT_EQ(prank()->currentFrame(), at) << "later taps are ignored";
    EXPECT_TRUE(playToEnd());
}

TEST_F(SnorvelLevelTest, TheFishAndSpiderPranksRestOnFrame2AndPlayFrom3) {
    startLevel(1);
    playTo(3);
    tap("rope_mc");
    EXPECT_EQ(prank()->currentFrame(), 2);
    EXPECT_FALSE(prank()->isPlaying());
    tap("pillars_mc");
    // No frame is stepped between the tap and this check, so the jump is carried out within the
    // tap itself. The fish prank below starts from frame 3 as well but stays there.
    EXPECT_EQ(prank()->currentFrame(), 65) << "frame 3 sends the spider on to 65";
    EXPECT_TRUE(prank()->isPlaying());
    ASSERT_TRUE(playToEnd());
    tap("fishingrod_mc");
    EXPECT_EQ(prank()->currentFrame(), 2);
    tap("girl_mc");
    EXPECT_EQ(prank()->currentFrame(), 3);
    EXPECT_TRUE(prank()->isPlaying());
}

TEST_F(SnorvelLevelTest, TheClockRunsOutOnThe220thTickWith001TheLastValueShown) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        startLevel(index);
        EXPECT_EQ(clock(), "3:40");
        // A hundredth of a second more than needed keeps the check clear of the tick's exact
        // moment.
        untilSecond(1.01);
        EXPECT_EQ(clock(), "3:39");
        // 219 ticks have been counted by now, and 220 - 219 leaves one second on display.
        untilSecond(219.5);
        EXPECT_EQ(clock(), "0:01");
        ASSERT_TRUE(screenIs<common::GameScreen>());
        untilSecond(220.01);
        EXPECT_TRUE(screenIs<common::LoseScreen>());
        unload();
    }
}

TEST_F(SnorvelLevelTest, TheLastTapAt001WinsAfterTheClockWouldHaveRunOut) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        startLevel(index);
        playTo(5);
        ASSERT_TRUE(untilArmed());
        // Half a second before the last tick; the four pranks and the arming of the fifth must
        // have taken less time than this.
        untilSecond(219.5);
        tapRow(5, true);
        if (!rowOf(5).secondTap.empty()) tapRow(5, false);
        // Five seconds past the end of the clock, which would have lost the level had the last tap
        // not halted it.
        untilSecond(225);
        EXPECT_FALSE(screenIs<common::LoseScreen>());
        ASSERT_TRUE(playToEnd());
        EXPECT_TRUE(screenIs<common::WinScreen>());
        unload();
    }
}

TEST_F(SnorvelLevelTest, TheHintOpensOnlyFromRestAndClosesAtThePranksEnd) {
    startLevel(1);
    tap("hint_btn.mc");
    auto* field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    EXPECT_EQ(field->text(), "Prankster + Bathroom door");
    // "Prankster" fills positions 0 to 8 and a space position 9, so the plus sign stands at 10.
    EXPECT_EQ(field->formatAt(10).color, 0xFF0167u);
    EXPECT_NE(field->formatAt(9).color, 0xFF0167u);
    frames(5);
    // Opening the panel writes the hint into the field, so a marker text that survives the next
    // tap shows that the panel was not opened a second time.
    field->setText("changed");
    tap("hint_btn.mc");
    EXPECT_EQ(field->text(), "changed") << "a tap while it slides does nothing";
    seconds(0.3);
    EXPECT_EQ(panel()->x(), -360);
    tap("hint_btn.mc");
    EXPECT_EQ(field->text(), "changed") << "nor while it is open";
    playPrank(1);
    // The second prank of the second level has frame 5 + 2 = 7.
    EXPECT_EQ(panel()->currentFrame(), 7);
    seconds(0.5);
    EXPECT_EQ(panel()->x(), 300) << "the prank's end closes it";
    tap("hint_btn.mc");
    // The panel has moved to another frame, which may hold another field object, so the old
    // pointer is not used again.
    field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    EXPECT_EQ(field->text(), "Prankster + Soap dispenser");
    seconds(0.5);
    // Stops after prank 4, so the hint opened next belongs to the fifth, the one that names a
    // single object.
    for (int k = 2; k < 5; ++k) playPrank(k);
    seconds(0.5);
    tap("hint_btn.mc");
    field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    EXPECT_EQ(field->text(), "Prankster");
    for (int i = 0; i < 9; ++i) EXPECT_NE(field->formatAt(i).color, 0xFF0167u) << "no + to colour";
}

TEST_F(SnorvelLevelTest, APlayAgainStartsTheLevelFromScratch) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        startLevel(index);
        // Two finished pranks give the restart something to undo: eventID is 3 and the panel
        // stands on frame 3 or 8 when the clock runs out.
        playTo(3);
        untilSecond(220.01);
        ASSERT_TRUE(screenIs<common::LoseScreen>());
        tap("playagain_btn");
        auto* l = snv();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->eventID, 1);
        EXPECT_EQ(l->currentPrank(), index * 5);
        EXPECT_EQ(panel()->currentFrame(), index * 5 + 1);
        EXPECT_EQ(clock(), "3:40");
        // Looks at the object that the first tap of prank 1 hides, or at the tapped object itself
        // where the row hides none. In the first level that is the chair, hidden in the lost run
        // and needed again now.
        EXPECT_TRUE(
            part(rowOf(1).hideOnFirstTap.empty() ? rowOf(1).firstTap : rowOf(1).hideOnFirstTap)->visible());
        unload();
    }
}

}  // namespace
