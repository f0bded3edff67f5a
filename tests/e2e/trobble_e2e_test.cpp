// The concert chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/common/prank_level.h"
#include "games/trobble/prank_tables.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "runtime/text/text_field.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// Plays the chapter by table: the taps, the waiting and the screen lookups come from the base
// fixture, and this class adds only the prank table and the way in. Both tests begin with
// openChapter, which leaves the start screen showing.
class TrobbleEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // The tables give the taps for the level with this zero-based index. lastTapAt is a clock text
    // such as "0:01" for the final tap; left empty, no such time is asked for.
    void playLevel(int index, std::string_view lastTapAt = {}) {
        ASSERT_NO_FATAL_FAILURE(playPrankLevel(trobble::pranksOf(index), lastTapAt));
    }

    // Tile 7 from the intro page, up to the title of the chapter.
    void openChapter() {
        ASSERT_NO_FATAL_FAILURE(reachCarousel());
        EXPECT_FALSE(h->find("levelSelect.firstScreen.game_7.heart_mc")->visible()) << "a first run";
        // The tile has to be scrolled into view first, as the tap that follows needs it on the
        // stage.
        bringIntoView("levelSelect.firstScreen.game_7");
        auto step = h->tap("levelSelect.firstScreen.game_7");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        ASSERT_NE(module(), nullptr) << "the module did not load";
        ASSERT_TRUE(showing<common::StartScreen>());
    }
};

TEST_F(TrobbleEndToEndTest, TheConcertFromTileSevenToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    expectClearOfHomeButton({"play_btn"});

    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_0", "level_1"});
    tapPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"});
    playLevel(0);
    ASSERT_TRUE(showing<common::WinScreen>());
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "ach_btn"});

    // The win screen of level 1 leads straight to play, with no instruction screen between.
    tapPart("next_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"});
    playLevel(1);
    ASSERT_TRUE(showing<common::WinScreen>());
    const auto* ach8 = hub::AchievementManager::entryByName("ACH_8");
    ASSERT_NE(ach8, nullptr);
    // One entry in the whole list: finishing both levels unlocks this achievement and no other.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach8->android}));

    auto* art = screenArt();
    auto* next = art->findByPath("next_btn");
    // The bounds are taken before the press, because this button closes the module and its art
    // goes with it. The press is made by hand here so that the checks below can look at the hub
    // afterwards.
    auto b = next->getBounds(nullptr);
    h->press(b.x + b.width / 2, b.y + b.height / 2);
    h->release(b.x + b.width / 2, b.y + b.height / 2);
    h->advance(1000);
    EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
    EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
    // The same heart was hidden in openChapter, so its showing now comes from this run.
    EXPECT_TRUE(h->find("levelSelect.firstScreen.game_7.heart_mc")->visible());

    std::vector<std::string> trb;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("TRB", 0) == 0) trb.push_back(n);
    EXPECT_EQ(trb, (std::vector<std::string>{"TRB - Start Game", "TRB - Start (1)", "TRB - Win (1)",
                                             "TRB - Start (2)", "TRB - Win (2)", "TRB - Home Popup - YES"}));
}

TEST_F(TrobbleEndToEndTest, ALoseByWaitingOutTheClockThenAWinWithTheLastTapAt001) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    tapPart("play_btn");
    tapPart("level_0");
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // 600 ms have passed since the start tap, so this brings the total to 219 s; with 220 s to
    // play the clock has one second left.
    h->advance(219 * 1000 - 600);  // the clock started with the tap on start_btn, a person's pace ago
    EXPECT_EQ(clock(), "0:01");
    // Reaches 220 s exactly, with no frame to spare for a late loss.
    h->advance(1000);
    ASSERT_TRUE(showing<common::LoseScreen>()) << "the 220th second loses at once";
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});

    tapPart("playagain_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // The last tap falls with one second left, so its animation is still running when the time is
    // up; the prank already set off has to count.
    playLevel(0, "0:01");
    ASSERT_TRUE(showing<common::WinScreen>()) << "a prank set off in time wins after the 220 s";

    std::vector<std::string> trb;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("TRB", 0) == 0) trb.push_back(n);
    // Playing again sends a new level start but no second game start, and the lost run leaves no
    // win event behind.
    EXPECT_EQ(trb, (std::vector<std::string>{"TRB - Start Game", "TRB - Start (1)", "TRB - Lose (1)",
                                             "TRB - Start (1)", "TRB - Win (1)"}));
}

}  // namespace
