// The selfie chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/common/prank_level.h"
#include "games/snorvel/prank_tables.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "runtime/text/text_field.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// Covers a chapter that has to be unlocked by the rate popup before it loads. Most of the work,
// such as tapping, naming the screen and playing a table of pranks, is inherited from the chapter
// fixture; what is added here is the way in through the locked tile. One test plays both levels to
// the heart. The other first loses the second level by the clock, then wins it with the last tap
// made in the final second.
class SnorvelEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // The tables are indexed from 0. An empty lastTapAt is the ordinary run; the second test
    // passes a clock reading for the last tap instead.
    void playLevel(int index, std::string_view lastTapAt = {}) {
        ASSERT_NO_FATAL_FAILURE(playPrankLevel(snorvel::pranksOf(index), lastTapAt));
    }

    // From the intro page to the carousel; tile 5 stays locked until the player rates the app.
    void toCarousel() {
        ASSERT_NO_FATAL_FAILURE(reachCarousel());
        EXPECT_FALSE(h->find("levelSelect.firstScreen.game_5.heart_mc")->visible()) << "a first run";
        // Has to come before the taps in openChapter, which need the tile within reach.
        bringIntoView("levelSelect.firstScreen.game_5");
    }

    // Tile 5: the rate popup first, its yes unlocks the chapter; the next tap loads it.
    void openChapter() {
        ASSERT_NO_FATAL_FAILURE(toCarousel());
        auto step = h->tap("levelSelect.firstScreen.game_5");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        // The first tap must not load anything, only raise the popup; without this check a tile
        // that was never locked would go unnoticed.
        ASSERT_EQ(module(), nullptr) << "a locked chapter";
        ASSERT_TRUE(hubDoc()->isRatePopupOpen());
        step = h->tap("RatePopup.rate_btn");
        ASSERT_TRUE(step) << step.error;
        h->advance(500);
        // The popup has to be closed before the tile is tapped again.
        ASSERT_FALSE(hubDoc()->isRatePopupOpen());
        // The same tile a second time: agreeing to rate only unlocks it, and loading takes a tap
        // of its own.
        step = h->tap("levelSelect.firstScreen.game_5");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        ASSERT_NE(module(), nullptr) << "the module did not load";
        ASSERT_TRUE(showing<common::StartScreen>());
    }
};

TEST_F(SnorvelEndToEndTest, TheSelfiesFromTileFiveToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    expectClearOfHomeButton({"play_btn"});

    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_0", "level_1"});
    tapPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    // The cast to the shared play screen type succeeds only once the instructions have given way
    // to the level.
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"});
    ASSERT_NO_FATAL_FAILURE(playLevel(0));
    ASSERT_TRUE(showing<common::WinScreen>());
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "ach_btn"});

    // Leads straight into the second level, without passing the level choice or the instructions
    // again.
    tapPart("next_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"});
    ASSERT_NO_FATAL_FAILURE(playLevel(1));
    ASSERT_TRUE(showing<common::WinScreen>());
    const auto* ach7 = hub::AchievementManager::entryByName("ACH_7");
    ASSERT_NE(ach7, nullptr);
    // Checked after the second win and before leaving, and as a whole list, so no other
    // achievement may be there.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach7->android}));

    ASSERT_NO_FATAL_FAILURE(nextGoesHomeToTheHeart(5));

    std::vector<std::string> snv;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("SNV", 0) == 0) snv.push_back(n);
    // Compared in full, so the one answer to the home popup has to be the last of this chapter's
    // events.
    EXPECT_EQ(snv, (std::vector<std::string>{"SNV - Start Game", "SNV - Start (1)", "SNV - Win (1)",
                                             "SNV - Start (2)", "SNV - Win (2)", "SNV - Home Popup - YES"}));
}

TEST_F(SnorvelEndToEndTest, ALoseByWaitingOutTheClockThenAWinWithTheSingleLastTapAt001) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    tapPart("play_btn");
    tapPart("level_0");
    tapPart("start_btn");
    // The first level is won as usual, only to reach the second, whose clock is the one under
    // test.
    ASSERT_NO_FATAL_FAILURE(playLevel(0));
    tapPart("next_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // 219 seconds less the 600 ms already spent after the tap put the clock exactly 219 seconds
    // in, and of 220 that leaves the 0:01 expected next.
    h->advance(219 * 1000 - 600);  // the clock started with the tap on next_btn, a person's pace ago
    EXPECT_EQ(clock(), "0:01");
    h->advance(1000);
    ASSERT_TRUE(showing<common::LoseScreen>()) << "the 220th second loses at once";
    // A lost level offers no next button, so the list is the win screen's without it.
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});

    tapPart("playagain_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // The replay is of the level just lost, hence index 1 again. Its last tap is held back until
    // the clock reads 0:01, so the prank is still playing when time runs out.
    ASSERT_NO_FATAL_FAILURE(playLevel(1, "0:01"));
    ASSERT_TRUE(showing<common::WinScreen>()) << "a prank set off in time wins after the 220 s";
}

}  // namespace
