/*
 * Plays both Trobble levels on the virtual clock and checks the prank steps, the countdown, the
 * hint panel, the sounds and the end of a level. A prank goes from Armed through Primed to Playing
 * by two taps in a fixed order, and its end label brings the next prank or, after the fifth, the
 * win screen. The countdown runs beside this until the last tap stops it. Tests move time by
 * frames for the clips and by seconds for the timer, and keep a shared pointer where they read a
 * level or clip after it has been replaced.
 */
#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "games/common/prank_clip.h"
#include "games/trobble/prank_tables.h"
#include "runtime/render/renderer.h"
#include "trobble_fixture.h"

namespace {

using common::PrankLevel;
using Step = common::PrankLevel::Step;

class TrobbleLevelTest : public TrobbleTest {
  protected:
    // The play screen of the level, started from the level select with both levels open.
    void startLevel(int index) {
        // The store file has to be there before load(), or level 2 would be locked and its button
        // would take no tap.
        std::filesystem::create_directories(dataDir / "stores" / "Trobble");
        std::ofstream(dataDir / "stores" / "Trobble" / "Snorvel.json") << R"({"unlockData": [true, true]})";
        load();
        tap("play_btn");
        tap(index == 0 ? "level_0" : "level_1");
        if (index == 0) tap("start_btn");
        ASSERT_NE(level(), nullptr);
        // Read once the level is up, so untilSecond() counts from the same start as the level's
        // own timer. The times given to it are absolute, not added to the previous one.
        startMs = runtime::clock().nowMs();
    }
    // Seconds since the level started, on the virtual clock.
    void untilSecond(double s) { runtime::clock().advance(startMs + s * 1000 - runtime::clock().nowMs()); }
    runtime::MovieClip* panel() const { return clip("hint_btn.panel"); }
    std::string clock() const { return text("a_mc.timer_txt"); }
    // Asks for presence in the list alone, whether or not the sound is playing at the moment.
    bool isListed(std::string_view sound) const {
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == sound) return true;
        return false;
    }
    // Taps prank k's objects at a steady pace and waits for its end; not the last second tap when held.
    void playPrank(int k) {
        // k counts from 1, as eventID does. The final assertion returns from this helper only; a
        // caller carries on after a failure.
        frames(10);
        tapRow(k, true);
        frames(10);
        tapRow(k, false);
        ASSERT_TRUE(playToEnd()) << "prank " << k;
    }

    double startMs = 0;
};

TEST_F(TrobbleLevelTest, ALevelStartsOnItsFirstPrankWithTheClockAt340) {
    // The hint panel has one frame per prank across both levels, level * 5 + prank, so the first
    // prank of level 2 is on 1 * 5 + 1 = 6.
    const struct {
        int level;
        int panelFrame;
        const char* clip;
    } cases[] = {{0, 1, "Prank_0_1"}, {1, 6, "Prank_1_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        startLevel(c.level);
        auto* l = level();
        EXPECT_EQ(l->currentLabel(), "event1");
        EXPECT_EQ(l->eventID, 1);
        EXPECT_EQ(clock(), "3:40");
        EXPECT_TRUE(l->timer1->running());
        EXPECT_EQ(panel()->currentFrame(), c.panelFrame);
        // 300 is where the panel rests when closed; open, it rests at -360. The hint tests below
        // tell the two states apart by these positions.
        EXPECT_EQ(panel()->x(), 300);
        EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");
        auto* holder = dynamic_cast<runtime::DisplayObjectContainer*>(part("container"));
        // The holder has the current clip as its one child, so a clip that was not taken out would
        // show up here.
        ASSERT_EQ(holder->numChildren(), 1);
        EXPECT_EQ(holder->getChildAt(0), l->event_mc.get());
        EXPECT_EQ(l->event_mc->x(), -623);
        EXPECT_EQ(l->event_mc->y(), -147);
        EXPECT_NE(dynamic_cast<common::PrankClip*>(l->event_mc.get()), nullptr);
        EXPECT_EQ(dynamic_cast<common::PrankClip*>(l->event_mc.get())->def().name, c.clip);
        unload();
    }
}

// Every prank of both levels in order, with the taps that must do nothing on the way.
TEST_F(TrobbleLevelTest, EachPrankTakesItsTwoTapsInOrderAndNothingElse) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        startLevel(index);
        auto pranks = trobble::pranksOf(index);
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            auto* l = level();
            ASSERT_NE(l, nullptr);
            const auto& row = pranks[k - 1];
            const auto& def = trobble::PRANK_CLIPS[index][k - 1];
            ASSERT_EQ(l->eventID, k);
            EXPECT_EQ(l->currentLabel(), "event" + std::to_string(k));
            EXPECT_EQ(panel()->currentFrame(), index * 5 + k);
            // Long enough for an opening such as the 15 frames of Prank_0_2 to come to rest, so
            // that a later change of frame must come from a tap and not from the clip playing on.
            frames(20);
            auto* clipBefore = l->event_mc.get();
            int frameBefore = l->event_mc->currentFrame();
            tap(row.secondTap);                  // before the first: nothing
            if (k < 5) tap(pranks[k].firstTap);  // a later prank's object: nothing
            EXPECT_EQ(l->step(), Step::Armed);
            EXPECT_EQ(l->event_mc->currentFrame(), frameBefore);

            tap(row.firstTap);
            EXPECT_EQ(l->step(), Step::Primed);
            // The first tap moves the clip one frame past its rest frame and holds it there: from
            // 15 to 16 for Prank_0_2.
            EXPECT_EQ(l->event_mc->currentFrame(), def.restFrame() + 1);
            EXPECT_FALSE(l->event_mc->isPlaying());
            frames(3);
            tap(row.firstTap);  // fired: an ordinary picture again
            EXPECT_EQ(l->event_mc->currentFrame(), def.restFrame() + 1);

            tap(row.secondTap);
            EXPECT_EQ(l->step(), Step::Playing);
            EXPECT_TRUE(l->event_mc->isPlaying());
            // With 0 in the row there is no jump to check; the clip just plays on from the frame
            // where the first tap left it.
            if (row.playFrom) {
                EXPECT_EQ(l->event_mc->currentFrame(), row.playFrom);
            }
            EXPECT_EQ(l->timer1->running(), k < 5) << "the last tap stops the clock";
            tap(row.secondTap);  // nothing more
            // Holds the clip past its end, so its label and parent can still be read after the
            // level has let go of it. It also keeps the memory occupied: the next clip cannot get
            // the same address, which would make the comparison with clipBefore fail.
            auto keep = l->event_mc;
            ASSERT_TRUE(playToEnd());
            EXPECT_EQ(keep->currentLabel(), def.endLabel);
            // After the fifth prank the win screen is up and there is no level left to ask for a
            // new clip.
            if (k < 5) {
                EXPECT_NE(level()->event_mc.get(), clipBefore);
                EXPECT_EQ(keep->parent(), nullptr) << "the ended clip leaves its holder";
            }
        }
        EXPECT_TRUE(screenIs<common::WinScreen>());
        unload();
    }
}

TEST_F(TrobbleLevelTest, TheClockCountsDownAndThe220thTickLosesAtOnce) {
    startLevel(0);
    // The lose screen replaces the play screen, and the level's fields are read after that.
    auto keep = std::static_pointer_cast<PrankLevel>(level()->self());
    untilSecond(1);
    EXPECT_EQ(clock(), "3:39");
    // 220 - 155 = 65 seconds left, which is 1:05; this also covers the leading zero of the
    // seconds.
    untilSecond(155);
    EXPECT_EQ(clock(), "1:05");
    untilSecond(219);
    EXPECT_EQ(clock(), "0:01");
    EXPECT_EQ(keep->timerem, 1);
    // Pins the moment from both sides: shortly before the 220th tick the game is still on, and
    // with the tick itself the screen changes, without 0:00 being written first.
    untilSecond(219.99);
    EXPECT_TRUE(screenIs<common::GameScreen>());
    untilSecond(220);
    EXPECT_TRUE(screenIs<common::LoseScreen>());
    auto* timerText = dynamic_cast<runtime::TextField*>(keep->findByPath("a_mc.timer_txt"));
    EXPECT_EQ(timerText->text(), "0:01") << "the last value shown";
    EXPECT_EQ(analytics->eventNames().back(), "TRB - Lose (1)");
}

TEST_F(TrobbleLevelTest, TimeRunningOutDuringAnAnimationStillLoses) {
    startLevel(1);
    untilSecond(210);
    tapRow(1, true);
    frames(2);
    // This is the second tap of the first prank. It does not stop the clock, as that of the fifth
    // does, so the remaining ten seconds run out.
    tapRow(1, false);
    untilSecond(220);
    EXPECT_TRUE(screenIs<common::LoseScreen>());
}

TEST_F(TrobbleLevelTest, TheLastTapAt001WinsAfterTheClockWouldHaveRunOut) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        startLevel(index);
        for (int k = 1; k <= 4; ++k) playPrank(k);
        // Halfway between the 219th tick and the one that would lose, which leaves half a second
        // for the two taps.
        untilSecond(219.5);
        ASSERT_EQ(clock(), "0:01");
        tapRow(5, true);
        frames(1);
        tapRow(5, false);
        EXPECT_FALSE(level()->timer1->running());
        // Passes the 220th second on purpose: the stopped timer must neither change the text nor
        // end the game while the last clip is still playing.
        untilSecond(221);
        EXPECT_EQ(clock(), "0:01");
        EXPECT_TRUE(screenIs<common::GameScreen>());
        ASSERT_TRUE(playToEnd());
        EXPECT_TRUE(screenIs<common::WinScreen>());
        EXPECT_EQ(analytics->eventNames().back(), "TRB - Win (" + std::to_string(index + 1) + ")");
        unload();
    }
}

// The opening of Prank_0_2 plays frames 1 to 15 by itself. A first tap during it must still leave the
// prank winnable: it goes where a tap at rest goes, frame 16.
TEST_F(TrobbleLevelTest, AFirstTapDuringTheMouseClipsOpeningStillLetsThePrankEnd) {
    // The waits give a tap at the very start, one in the middle and one at rest: min(1 + 0, 15) =
    // 1, min(1 + 6, 15) = 7 and min(1 + 30, 15) = 15. The tap leads to the same frame from each of
    // them.
    for (int waited : {0, 6, 30}) {
        SCOPED_TRACE(waited);
        startLevel(0);
        playPrank(1);
        auto* l = level();
        ASSERT_EQ(l->eventID, 2);
        frames(waited);
        EXPECT_EQ(l->event_mc->currentFrame(), std::min(1 + waited, 15));
        tap("mouse_mc");
        EXPECT_EQ(l->event_mc->currentFrame(), 16);
        tap("floor_mc");
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(level()->eventID, 3);
        unload();
    }
}

TEST_F(TrobbleLevelTest, TheTapEffectBurstsAtTheTouchPoint) {
    startLevel(1);
    tapRow(1, true);
    auto* effect = clip("effect_mc");
    EXPECT_TRUE(effect->visible());
    EXPECT_EQ(effect->currentFrame(), 2);
    EXPECT_TRUE(effect->isPlaying());
    auto* object = part("marbles_mc");
    // The bounds are asked for in the level's coordinates because the effect's x and y are
    // compared with them. The tap lands on the middle of the object, so that is where the effect
    // has to be.
    auto b = object->getBounds(level());
    EXPECT_DOUBLE_EQ(effect->x(), b.x + b.width / 2);
    EXPECT_DOUBLE_EQ(effect->y(), b.y + b.height / 2);
}

TEST_F(TrobbleLevelTest, PrankClipsPlayTheirOneShotSoundsAtTheirFrames) {
    startLevel(0);
    tapRow(1, true);
    tapRow(1, false);  // Prank_0_1 plays on from frame 2
    // From frame 2, 48 frames lead to 50, one short of the sound. The next frame, 51, starts it,
    // and this catches a sound that comes a frame early or late.
    frames(48);
    EXPECT_EQ(level()->event_mc->currentFrame(), 50);
    EXPECT_FALSE(isListed("snd_0_0_0"));
    frames(1);
    EXPECT_TRUE(isListed("snd_0_0_0"));
    frames(20);
    EXPECT_TRUE(isListed("laugh_0"));
    // Looks for one-shot sounds that run on. The level music is skipped because it is meant to
    // continue, and a sound without a channel passes.
    for (auto& s : kit::SoundManager::callBack().inGameSound()) {
        if (s->linkName() == "snd_0") continue;
        EXPECT_FALSE(s->soundChannel() && s->soundChannel()->position() > 400) << s->linkName() << " loops";
    }
    EXPECT_TRUE(isListed("snd_0")) << "the level music goes on";
}

TEST_F(TrobbleLevelTest, TheHintPanelOpensOnlyFromRestAndShowsThePranksHint) {
    startLevel(1);
    playPrank(1);
    playPrank(2);
    ASSERT_EQ(level()->eventID, 3);
    tap("hint_btn.mc");
    auto* field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    EXPECT_EQ(field->text(), "Glue bottle + Piano");
    // Counting from 0, the plus is character 12 of this text. Its neighbours 11 and 13 are blanks
    // and must keep the other colour, so the coloured range is exactly one character.
    EXPECT_EQ(field->formatAt(12).color, 0xFF0167u);
    EXPECT_NE(field->formatAt(11).color, 0xFF0167u);
    EXPECT_NE(field->formatAt(13).color, 0xFF0167u);
    EXPECT_EQ(clip("hint_btn.panel.mc")->currentFrame(), 1);
    EXPECT_FALSE(clip("hint_btn.panel.mc")->isPlaying());

    frames(5);  // about 0.2 s: on its way
    double moving = panel()->x();
    EXPECT_LT(moving, 300);
    EXPECT_GT(moving, -360);
    // A marker: had a later tap filled the panel again, the hint would have overwritten this word.
    field->setText("changed");
    tap("hint_btn.mc");
    EXPECT_EQ(field->text(), "changed") << "a tap while it slides does nothing";
    // Together with the five frames above this comes to about 0.4 seconds, by which time the slide
    // is over.
    seconds(0.21);
    EXPECT_EQ(panel()->x(), -360);
    tap("hint_btn.mc");
    frames(5);
    EXPECT_EQ(panel()->x(), -360) << "the player cannot close it";
    EXPECT_EQ(field->text(), "changed");

    tapRow(3, true);
    tapRow(3, false);
    ASSERT_TRUE(playToEnd());  // the prank's end closes it and moves it to the next prank's frame
    // The fourth prank of level 2: 1 * 5 + 4 = 9. The panel changes frame at once, while its way
    // back to 300 takes the same 0.4 seconds as opening did.
    EXPECT_EQ(panel()->currentFrame(), 9);
    EXPECT_TRUE(clip("hint_btn.panel.mc")->isPlaying());
    seconds(0.2);
    EXPECT_GT(panel()->x(), -360);
    EXPECT_LT(panel()->x(), 300);
    seconds(0.21);
    EXPECT_EQ(panel()->x(), 300);
    tap("hint_btn.mc");
    EXPECT_EQ(dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"))->text(),
              "Powder +Hairdryer");
}

TEST_F(TrobbleLevelTest, APrankThatEndsWhileThePanelSlidesInLeavesItOpenUntilTheNextEnd) {
    startLevel(1);
    playPrank(1);
    frames(5);
    tapRow(2, true);
    tapRow(2, false);
    // Open the panel a moment before the clip reaches its end label.
    for (int i = 0; i < 400; ++i) {
        auto* l = level();
        const auto& def = trobble::PRANK_CLIPS[1][1];
        // At most four frames are left to the last stop, and the end label is no later than that.
        // Opening takes about ten frames, so the prank ends while the panel is still sliding.
        if (l->event_mc->currentFrame() >= def.lastStop() - 4) break;
        frames(1);
    }
    tap("hint_btn.mc");
    auto* field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    EXPECT_EQ(field->text(), "Ball +Tuba");
    EXPECT_EQ(field->formatAt(5).color, 0xFF0167u) << "the + before Tuba";
    ASSERT_TRUE(playToEnd());
    ASSERT_EQ(level()->eventID, 3);
    // The frame moves on to 1 * 5 + 3 = 8 even though the panel was not closed; the text in it
    // does not follow.
    EXPECT_EQ(panel()->currentFrame(), 8);
    seconds(0.5);
    EXPECT_EQ(panel()->x(), -360) << "still open";
    EXPECT_EQ(field->text(), "Ball +Tuba") << "with the old hint";
    tap("hint_btn.mc");
    EXPECT_EQ(field->text(), "Ball +Tuba");
    // The panel is at rest in its open position when this prank ends, so this time it does close.
    playPrank(3);
    seconds(0.5);
    EXPECT_EQ(panel()->x(), 300);
}

// The colour is the behaviour here, so read it off the drawn text: the "+" in the hint's pink, the
// letters in the field's own colour.
TEST_F(TrobbleLevelTest, TheOpenHintDrawsItsPlusInPink) {
    startLevel(0);
    tap("hint_btn.mc");
    seconds(0.5);
    auto* field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    ASSERT_EQ(field->text(), "Rope + Carpet");
    runtime::Renderer renderer;
    renderer.render(*field);
    auto b = field->getBounds(nullptr);
    // Puts full opacity in front of the 24-bit colour, the form in which the pixels are compared;
    // the pink 0xFF0167 likewise becomes 0xFFFF0167. The match is exact, so blended pixels at the
    // edges of the letters count for neither side.
    std::uint32_t letters = 0xFF000000 | field->defaultTextFormat().color;
    int pink = 0, plain = 0;
    for (int y = static_cast<int>(b.y); y < b.y + b.height; ++y)
        for (int x = static_cast<int>(b.x); x < b.x + b.width; ++x) {
            pink += renderer.pixel(x, y) == 0xFFFF0167;
            plain += renderer.pixel(x, y) == letters;
        }
    EXPECT_GT(pink, 0);
    EXPECT_GT(plain, pink) << "only the + is pink";
}

TEST_F(TrobbleLevelTest, Level2MovesThePanelToFrame10AtTheEndOfPrank4) {
    startLevel(1);
    for (int k = 1; k <= 4; ++k) playPrank(k);
    // The frame for the fifth prank, 1 * 5 + 5, is reached when the fourth ends and not when the
    // fifth is tapped.
    EXPECT_EQ(panel()->currentFrame(), 10);
}

TEST_F(TrobbleLevelTest, WinningHidesTheHintButtonAndSendsOneLevelWon) {
    startLevel(0);
    int won = 0;
    // Winning replaces the play screen, and the hint button is looked up on this level afterwards.
    // The listener goes on before the first prank, so an event sent too early would be counted as
    // well.
    auto keep = std::static_pointer_cast<PrankLevel>(level()->self());
    keep->addEventListener("LevelWon", runtime::Listener([&](runtime::Event&) { ++won; }));
    for (int k = 1; k <= 5; ++k) playPrank(k);
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(keep->getChildByName("hint_btn")->visible());
}

}  // namespace
