/*
 * Tests the game screen during play. A level has five pranks, each needing a press on its first
 * object and then on its second, which starts the prank's clip; the clip's end leads to the next
 * prank or, after the fifth, to the win screen. A clock of 220 seconds runs alongside and leads to
 * the lose screen unless the fifth prank's second press stops it first. The armed object is 0 or 1
 * while a press is awaited and 2 while the clip plays.
 */
#include "games/tombrel/game_screen.h"

#include <gtest/gtest.h>

#include "games/common/hint_panel.h"
#include "tombrel_fixture.h"

namespace {

using Screen = common::FlowMain::Screen;
using tombrel::GameScreen;
using Entry = testing::ScriptedAnalytics::Entry;

class TombrelGameScreenTest : public tombrel_test::TombrelTest {
  protected:
    // Loads afresh, then sets the level and its source before showing the screen, which reports
    // both in its start event. Requests made while opening are cleared, so a test sees just those
    // that follow; the analytics entries are kept.
    void start(unsigned level, const char* from = "Level Selection Screen") {
        load();
        main->vars().LEVEL = level;
        main->vars().INGAME_FROM = from;
        main->show(Screen::Game);
        ASSERT_NE(game(), nullptr);
        requests.clear();
    }
    // A glow clip that is not found counts as hidden.
    bool glowVisible(int i) const {
        auto* g = part("glow_mc_" + std::to_string(i));
        return g && g->visible();
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->entries()) {
            std::string line = e.kind + " " + e.name;
            for (auto& [k, v] : e.params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }
    // Being listed is not enough: the sound must have a channel that is playing. The first listed
    // sound of that name decides.
    bool isLooping(std::string_view name) const {
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == name) return s->soundChannel() && s->soundChannel()->isPlaying();
        return false;
    }
    runtime::MovieClip* panel() const { return dynamic_cast<runtime::MovieClip*>(hudPart("hint_btn.panel")); }
    std::string hintShown() const {
        auto* f = dynamic_cast<runtime::TextField*>(hudPart("hint_btn.panel.hint_txt"));
        return f ? f->text() : "<none>";
    }
};

TEST_F(TombrelGameScreenTest, EachLevelsPranksInHintOrderWinIt) {
    const struct {
        unsigned level;
        const char* from;
        const char* start;
        const char* timed;
        const char* win;
        const char* music;
    } cases[] = {
        {0, "Level Selection Screen", "TMB - Start (1)", "TMB - Level 1 - Time", "TMB - Win (1)",
         "Level1Sound"},
        {1, "End Screen", "TMB - Start (2)", "TMB - Level 2 - Time", "TMB - Win (2)", "Level2Sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A new recorder for each level, installed before start() loads the game, keeps the first
        // level's entries out of the second level's exact list.
        analytics = std::make_shared<testing::ScriptedAnalytics>();
        platform::Services services;
        services.analytics = analytics;
        platform::setAppServices(services);
        start(c.level, c.from);
        EXPECT_TRUE(isLooping(c.music));
        EXPECT_EQ(game()->levelUI()->currentLabel(), "event1");
        EXPECT_EQ(armedObject(), 0);
        // The full clock of 220 seconds, shown as minutes and seconds.
        EXPECT_EQ(hudText("a_mc.time_txt"), "3:40");
        EXPECT_EQ(hudText("hint_btn.mc.hint_txt"), "HINTS");
        ASSERT_NE(game()->levelUI()->event_mc, nullptr);
        EXPECT_EQ(game()->levelUI()->event_mc->parent(), part("container"));
        EXPECT_DOUBLE_EQ(game()->levelUI()->event_mc->x(), c.level == 0 ? 515 : 527);
        EXPECT_DOUBLE_EQ(game()->levelUI()->event_mc->scaleY(), c.level == 0 ? 1.533722 : 1.542282);

        playLevel();
        ASSERT_NE(screenIs<common::WinScreen>(), nullptr);
        EXPECT_EQ(entries(), (std::vector<std::string>{std::string("event ") + c.start + " Source=" + c.from,
                                                       std::string("timedStart ") + c.timed,
                                                       std::string("timedEnd ") + c.timed,
                                                       std::string("event ") + c.win}));
        // start() cleared the opening requests, so this is the first one made since then; others
        // may follow it.
        EXPECT_EQ(requests.front(), "CHECKINTERSTITIAL");
    }
}

TEST_F(TombrelGameScreenTest, OpeningAsksForTheMiniBannerAfterTheScene) {
    load();
    main->vars().LEVEL = 0;
    // Drops the requests from loading, so the exact list below covers the opening alone.
    requests.clear();
    main->show(Screen::Game);
    EXPECT_EQ(requests, (std::vector<std::string>{"SHOWMINIBANNER"}));
}

TEST_F(TombrelGameScreenTest, EachPrankClipRestsOnFrameOneUntilTheSecondPressThenPlaysFromLastframe) {
    start(1);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        auto clip = game()->levelUI()->event_mc;
        ASSERT_NE(clip, nullptr);
        // Waiting here and again after the first press shows that passing time does not move the
        // clip off frame 1.
        frames(30);
        press(pair(k).first);
        frames(30);
        EXPECT_EQ(clip->currentFrame(), 1) << "the first press does not start the animation";
        press(pair(k).second);
        EXPECT_EQ(clip->currentLabel(), "lastframe");
        ASSERT_TRUE(playToEnd());
        // eventID counts from 1, so the end of the first prank (k = 0) makes it 2. The fifth
        // prank's end leaves the game screen, so there is nothing to read then.
        if (k < 4) {
            EXPECT_EQ(game()->levelUI()->eventID, k + 2);
        }
    }
}

TEST_F(TombrelGameScreenTest, OnlyTheArmedObjectReactsAndOnlyToItsFirstPress) {
    start(0);
    press(pair(0).second);  // the pair's second object before the first
    EXPECT_EQ(armedObject(), 0);
    stage->press(700, 150);  // the menu board, nobody's object
    stage->release(700, 150);
    EXPECT_EQ(armedObject(), 0);

    press(pair(0).first);
    EXPECT_EQ(armedObject(), 1);
    press(pair(0).first);  // it fired once already
    EXPECT_EQ(armedObject(), 1);
    frames(10);
    EXPECT_EQ(game()->levelUI()->event_mc->currentFrame(), 1);

    press(pair(0).second);
    EXPECT_EQ(armedObject(), 2);
    press(pair(0).second);
    EXPECT_EQ(armedObject(), 2);
    ASSERT_TRUE(playToEnd());
    // prankUnderWay() counts from 0, so 1 goes with the label "event2".
    EXPECT_EQ(prankUnderWay(), 1);
    EXPECT_EQ(game()->levelUI()->currentLabel(), "event2");
    press(pair(1).second);  // a later prank's second object first
    EXPECT_EQ(armedObject(), 0);
}

TEST_F(TombrelGameScreenTest, OnlyTheGlowOfTheArmedObjectShows) {
    start(0);
    EXPECT_TRUE(glowVisible(0));
    EXPECT_FALSE(glowVisible(1));
    press(pair(0).first);
    EXPECT_FALSE(glowVisible(0));
    EXPECT_TRUE(glowVisible(1));
    press(pair(0).second);
    EXPECT_FALSE(glowVisible(0));
    EXPECT_FALSE(glowVisible(1));
    frames(20);
    EXPECT_FALSE(glowVisible(0)) << "no highlight while the animation plays";
    ASSERT_TRUE(playToEnd());
    EXPECT_TRUE(glowVisible(0));
    EXPECT_FALSE(glowVisible(1));
}

TEST_F(TombrelGameScreenTest, ThePressPlaysTheTapEffectWhereTheFingerWent) {
    start(0);
    auto* o = part(pair(0).first);
    // The point is kept, so that the effect's position can be compared with exactly where the
    // press landed.
    auto p = middleOf(*o);
    stage->press(p.x, p.y);
    auto* fx = game()->effect();
    ASSERT_NE(fx, nullptr);
    EXPECT_DOUBLE_EQ(fx->x(), p.x);
    EXPECT_DOUBLE_EQ(fx->y(), p.y);
    EXPECT_EQ(armedObject(), 1) << "the press alone arms the next object, before any release";
    stage->release(p.x, p.y);
    // Lets the effect advance, to show that it plays and does not rest on its first frame.
    frames(3);
    EXPECT_GT(fx->currentFrame(), 1);
}

TEST_F(TombrelGameScreenTest, TheClockCountsDownAndLosesAtItsLastTick) {
    start(1);
    EXPECT_EQ(hudText("a_mc.time_txt"), "3:40");
    seconds(1);
    EXPECT_EQ(hudText("a_mc.time_txt"), "3:39");
    // 155 seconds have now passed, and 220 - 155 = 65 is shown as 1:05.
    seconds(154);
    EXPECT_EQ(hudText("a_mc.time_txt"), "1:05");
    // At 219.5 seconds the clock still shows the second under way; the tick at 220 brings the lose
    // screen.
    seconds(64.5);
    EXPECT_EQ(hudText("a_mc.time_txt"), "0:01");
    ASSERT_NE(game(), nullptr);
    seconds(0.5);
    EXPECT_NE(screenIs<common::LoseScreen>(), nullptr);
    const auto& e = analytics->entries();
    // The entries are the level's start, its timed start, its timed end and the loss, which puts
    // the timed end at index 2.
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[2].kind, "timedEnd");
    EXPECT_EQ(e[2].name, "TMB - Level 2 - Time");
    EXPECT_EQ(e.back().name, "TMB - Lose (2)");
}

TEST_F(TombrelGameScreenTest, TimeRunningOutDuringAnAnimationBeforeTheLastLosesAtOnce) {
    // The first prank and the fourth, the last one whose animation the clock may still cut off.
    for (int prank : {0, 3}) {
        SCOPED_TRACE(prank + 1);
        start(0);
        // Taken right after the level opens, so the time spent on earlier pranks can be subtracted
        // below.
        double t0 = runtime::clock().nowMs();
        for (int k = 0; k < prank; ++k) {
            press(pair(k).first);
            press(pair(k).second);
            ASSERT_TRUE(playToEnd());
        }
        // Brings the play time to 218 seconds whatever the earlier animations took: after 12
        // seconds of play it waits 206. The animation then starts with 2 seconds left, and the 2.1
        // seconds below pass the end.
        seconds(218 - (runtime::clock().nowMs() - t0) / 1000);
        press(pair(prank).first);
        press(pair(prank).second);
        ASSERT_EQ(armedObject(), 2);
        seconds(2.1);
        EXPECT_NE(screenIs<common::LoseScreen>(), nullptr) << "the animation does not hold the clock";
    }
}

TEST_F(TombrelGameScreenTest, TheFifthPranksAnimationIsNeverCutOffByTheClock) {
    start(1);
    double t0 = runtime::clock().nowMs();
    // Leaves the fifth prank with its first object already pressed, so that just the second press
    // remains.
    playLevel(true);
    // Half a second is left on the clock when the last press comes.
    seconds(219.5 - (runtime::clock().nowMs() - t0) / 1000);
    ASSERT_NE(game(), nullptr);
    press(pair(4).second);
    EXPECT_FALSE(game()->gameTimer()->running());
    // Passes the 220 second mark, where a running clock would have brought the lose screen.
    seconds(1);
    ASSERT_NE(game(), nullptr) << "the clock stopped with the last press";
    ASSERT_TRUE(playToEnd());
    EXPECT_NE(screenIs<common::WinScreen>(), nullptr);
}

TEST_F(TombrelGameScreenTest, TheHintFollowsThePrankInBothLevels) {
    for (unsigned level : {0u, 1u}) {
        SCOPED_TRACE(level);
        start(level);
        const auto& hints = main->vars().hints;
        ASSERT_EQ(hints.size(), 10u);
        tapHint();
        // Time for the panel to slide; it stands at x = -360 when open and at 300 when closed.
        seconds(0.5);
        EXPECT_EQ(panel()->x(), -360);
        // The list holds five hints per level, one after the other, so the second level starts at
        // index 5.
        EXPECT_EQ(hintShown(), hints[level * 5]);
        tapHint();  // the player cannot close it
        seconds(0.5);
        EXPECT_EQ(panel()->x(), -360);

        press(pair(0).first);
        press(pair(0).second);
        ASSERT_TRUE(playToEnd());
        seconds(0.5);
        EXPECT_EQ(panel()->x(), 300) << "a prank's end closes the open panel";
        press(pair(1).first);
        press(pair(1).second);
        // The animation is under way by now, and the hint must still be that of the prank being
        // played, not the next one. For the second level that is hints[1 * 5 + 1], the seventh
        // entry.
        frames(5);
        tapHint();  // during the second prank's animation
        seconds(0.5);
        EXPECT_EQ(hintShown(), hints[level * 5 + 1]);
    }
    EXPECT_EQ(main->vars().hints[0], "Prankster + Waitress");
    EXPECT_EQ(main->vars().hints[5], "Prankster + The couple");
}

TEST_F(TombrelGameScreenTest, AClipAlreadyPastLastframePlaysOnFromWhereItStands) {
    start(0);
    press(pair(0).first);
    auto clip = game()->levelUI()->event_mc;
    clip->gotoAndStop("lastframe");
    // Five frames beyond the label, yet still within its stretch, as the assertion on
    // currentLabel() confirms.
    int from = clip->currentFrame() + 5;
    clip->gotoAndStop(from);
    ASSERT_EQ(clip->currentLabel(), "lastframe");
    press(pair(0).second);
    // The second press must not rewind the clip to the label; it keeps its frame and goes on to
    // the next one.
    EXPECT_EQ(clip->currentFrame(), from);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), from + 1);
}

TEST_F(TombrelGameScreenTest, LeavingTheScreenDropsItsListeners) {
    start(0);
    press(pair(0).first);
    main->show(Screen::Selection);
    // Longer than the 220 second clock, so one that was still running would have ended the level
    // by now.
    seconds(230);
    EXPECT_NE(screenIs<common::SelectionScreen>(), nullptr) << "the old clock does not reach the lose screen";
}

}  // namespace
