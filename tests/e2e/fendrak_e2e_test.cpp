// The classes chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "games/common/go_button_level.h"
#include "games/fendrak/main.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "runtime/text/text_field.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

using Prank = std::pair<const char*, const char*>;

// The two taps of each prank in hint order.
const Prank LEVELS[3][5] = {
    {{"_prankster", "_dietCola"},
     {"_cocroach", "_choreographer"},
     {"_instructor", "_ballerina"},
     {"_prankster4", "_chair"},
     {"_prankster5", "_bDoor"}},
    {{"event1_boy", "event1_threadmill"},
     {"event2_boy", "event2_weights"},
     {"event3_boy", "event3_rack"},
     {"event4_boy", "event4_bag"},
     {"event5_boy", "event5_machine"}},
    {{"glue", "chair"}, {"bucket", "camera"}, {"bird", "girl1"}, {"sound", "girl2"}, {"cracker", "chair2"}},
};

// Drives the chapter with the inherited module() and tapPart(). openChapter() leads to the start
// screen, playPranks() does the tapping, and playLevel() adds the wait for the win.
class FendrakEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // Null whenever the shown art is not a level, for example on a win or lose screen.
    common::GoButtonLevel* fendrakLevel() const { return dynamic_cast<common::GoButtonLevel*>(screenArt()); }
    template <class F>
    bool until(F cond, int maxFrames = 60 * 24) {
        // The default limit is 60 * 24 = 1440 frames, one minute of stage time; a caller waiting
        // for the level clock has to pass more.
        for (int i = 0; i < maxFrames && !cond(); ++i) h->advance(1000.0 / 24);
        return cond();
    }
    int analyticsCount(const std::string& name) const {
        int n = 0;
        // Adds one for each entry with exactly this name, so an event logged twice gives 2 and
        // fails a check for 1.
        for (const auto& e : h->services().analytics->entries()) n += e.name == name;
        return n;
    }

    void openChapter() {
        ASSERT_NO_FATAL_FAILURE(reachCarousel());
        auto* heart = h->find("levelSelect.firstScreen.game_6.heart_mc");
        ASSERT_NE(heart, nullptr);
        // Read while the carousel is up, before the tap on the tile loads the module; the test
        // judges the value later.
        heartShownBefore = heart->visible();
        bringIntoView("levelSelect.firstScreen.game_6");
        auto step = h->tap("levelSelect.firstScreen.game_6");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        ASSERT_NE(module(), nullptr) << "the module did not load";
        ASSERT_TRUE(showing<common::StartScreen>());
    }

    // From go to the fifth prank's second tap, or to the last tap held back when holdLastTap.
    void playPranks(int levelIndex, bool holdLastTap = false) {
        // Expects the level to be waiting at its go button. levelIndex counts from zero and picks
        // a row of LEVELS, while k counts from one like eventID.
        auto* l = fendrakLevel();
        ASSERT_NE(l, nullptr);
        tapPart("lets_Start.goButton");
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            ASSERT_EQ(l->eventID, k);
            tapPart(LEVELS[levelIndex][k - 1].first);
            // With holdLastTap the fifth prank's first object has been tapped and its second is
            // left to the caller: on level 0 that is _bDoor after _prankster5.
            if (k == 5 && holdLastTap) return;
            tapPart(LEVELS[levelIndex][k - 1].second);
            // Returns without waiting, as no sixth event would come; the caller waits for the win
            // screen.
            if (k == 5) return;
            ASSERT_TRUE(until([&] { return l->eventID == k + 1; })) << "the prank's animation never ended";
        }
    }
    void playLevel(int levelIndex) {
        ASSERT_NO_FATAL_FAILURE(playPranks(levelIndex));
        ASSERT_TRUE(until([&] { return showing<common::WinScreen>(); }));
    }

    // Starts as true so that a test expecting a hidden heart fails unless openChapter() really
    // read it.
    bool heartShownBefore = true;
};

TEST_F(FendrakEndToEndTest, TheThreeClassesFromTileSixToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    EXPECT_FALSE(heartShownBefore);
    expectClearOfHomeButton({"play_btn"});
    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_0", "level_1", "level_2"});
    tapPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn", "lets_Start.goButton"});
    ASSERT_NO_FATAL_FAILURE(playLevel(0));
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "ach_btn"});
    tapPart("next_btn");
    ASSERT_NO_FATAL_FAILURE(playLevel(1));
    tapPart("next_btn");
    ASSERT_NO_FATAL_FAILURE(playLevel(2));
    // The third win screen must still offer a next button, since the trip home below goes through
    // it.
    EXPECT_FALSE(screenArt()->findByPath("next_btn") == nullptr);

    const auto* ach3 = hub::AchievementManager::entryByName("ACH_3");
    ASSERT_NE(ach3, nullptr);
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach3->android}));
    ASSERT_NO_FATAL_FAILURE(nextGoesHomeToTheHeart(6));
}

// Waiting out the clock loses once, four seconds after the popup; play again starts the same level afresh
// and can be won.
TEST_F(FendrakEndToEndTest, ALoseByWaitingOutTheClockThenAWinOnPlayAgain) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    tapPart("play_btn");
    tapPart("level_0");
    tapPart("start_btn");
    tapPart("lets_Start.goButton");
    // The go tap has already used 600 ms, so this makes 239.6 s of the 240 s that 4:00 stands for,
    // and the popup must still be hidden. The next second brings it to 240.6 s, past the last
    // tick.
    h->advance(239 * 1000);
    EXPECT_FALSE(screenArt()->findByPath("lose_pop_mc")->visible());
    h->advance(1000);
    EXPECT_TRUE(screenArt()->findByPath("lose_pop_mc")->visible()) << "the popup at the last tick";
    // Now 243.6 s, about 3.6 s after the popup, so the game screen must still stand. One more
    // second passes the four-second mark and the lose screen must be up.
    h->advance(3000);
    EXPECT_TRUE(showing<common::GameScreen>());
    h->advance(1000);
    ASSERT_TRUE(showing<common::LoseScreen>());
    EXPECT_EQ(analyticsCount("FDN - Lose1"), 1);
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});

    tapPart("playagain_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // tapPart let 600 ms go by after the restart, yet the clock reads full because the go button
    // has not been tapped.
    EXPECT_EQ(dynamic_cast<runtime::TextField*>(screenArt()->findByPath("a_mc.timer_txt"))->text(), "4:00");
    ASSERT_NO_FATAL_FAILURE(playLevel(0));
    // Ten idle seconds outlast the four between popup and lose screen, so a loss left over from
    // the first try would show. The count of 1 below confirms that none was logged.
    h->advance(10 * 1000);
    EXPECT_TRUE(showing<common::WinScreen>());
    EXPECT_EQ(analyticsCount("FDN - Lose1"), 1);
}

// The last tap two seconds before the end stops the clock: the long final animation still wins, and no
// loss follows it.
TEST_F(FendrakEndToEndTest, AWinWhoseLastTapComesInTheFinalSeconds) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    tapPart("play_btn");
    tapPart("level_0");
    tapPart("start_btn");
    // Stops with the fifth prank half done, so the clock keeps running until the closing tap on
    // _bDoor.
    ASSERT_NO_FATAL_FAILURE(playPranks(0, true));
    auto* clock = dynamic_cast<runtime::TextField*>(screenArt()->findByPath("a_mc.timer_txt"));
    ASSERT_NE(clock, nullptr);
    // The limit of 240 * 24 frames covers the whole four minutes. Frames are about 42 ms apart, so
    // a reading that lasts a second cannot be stepped over.
    ASSERT_TRUE(until([&] { return clock->text() == "0:02"; }, 240 * 24));
    tapPart("_bDoor");
    ASSERT_TRUE(until([&] { return showing<common::WinScreen>(); }));
    // Two seconds left on the clock plus four of popup make six, so a loss still on its way would
    // arrive within these ten.
    h->advance(10 * 1000);
    EXPECT_TRUE(showing<common::WinScreen>());
    EXPECT_EQ(analyticsCount("FDN - Win1"), 1);
    EXPECT_EQ(analyticsCount("FDN - Lose1"), 0);
}

}  // namespace
