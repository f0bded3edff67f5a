/*
 * Drives the level select overlay of KELBRIN: which buttons are open, what a tap on each does, and
 * which title and music it brings. The tests open it through qloLevelSelect or the win overlay's
 * button, then read the button frames, where 1 is open and 2 is locked. Progress comes from the
 * store through a reload, or is set in memory before the overlay opens.
 */
#include "games/timeline_shell/qlo_level_select.h"

#include "shell_fixture.h"

namespace shell_test {
namespace {

class LevelSelectTest : public ShellFixture {
  protected:
    // Null while no level select is shown, so the helpers can be used at any time.
    runtime::MovieClip* button(int n) const {
        auto* select = document->customLevelSelect.get();
        return select ? select->getChild<runtime::MovieClip>("level_" + std::to_string(n)) : nullptr;
    }
    // A button that is not there counts as 0, which no real frame can be, as frames start at 1.
    std::vector<int> buttonFrames() const {
        std::vector<int> out;
        for (int n = 1; n <= 3; ++n) out.push_back(button(n) ? button(n)->currentFrame() : 0);
        return out;
    }
};

TEST_F(LevelSelectTest, AFirstRunOffersLevelOneAndAReloadKeepsLevelTwoLockedUntilItIsWon) {
    load(KELBRIN);
    platform::Value stored = storedData();
    EXPECT_EQ(stored["previouslyViewed"], platform::Value(true));
    EXPECT_EQ(stored["levelCompleted"], platform::Value(platform::Value::Array{true, false, false}));
    EXPECT_EQ(stored["levelScore"], platform::Value(platform::Value::Array{0, 0, 0}));
    EXPECT_EQ(stored["bestScore"],
              platform::Value(platform::Value::Array{1000, 4920, 4870, 5100, 6510, 6000}));
    // A second load without a win: the store written by the first must not have opened level 2.
    load(KELBRIN);
    document->qloLevelSelect();
    EXPECT_EQ(buttonFrames(), (std::vector<int>{1, 2, 2}));
    tap(button(1));
    // The tap on level 1 leads to the instructions, so the test moves the game into play by hand
    // before winning.
    game()->level = 1;
    game()->gotoAndStop("game");
    win(1);
    load(KELBRIN);
    document->qloLevelSelect();
    EXPECT_EQ(buttonFrames(), (std::vector<int>{1, 1, 2}));
}

TEST_F(LevelSelectTest, ShowsItsTitleAndStartsWinSoundAfresh) {
    load(KELBRIN);
    win(1);
    // Lets the music run 700 ms, so that a position below 1 further down can only mean a new start
    // and not the old sound carrying on.
    runtime::clock().advance(700);
    auto before = kit::SoundManager::callBack().inGameSound();
    ASSERT_EQ(before.size(), 1u);
    ASSERT_TRUE(before[0]->soundChannel());
    EXPECT_GT(before[0]->soundChannel()->position(), 600);
    tap(document->customLevelWin.get(), "select_btn");
    EXPECT_EQ(document->customLevelWin, nullptr);
    ASSERT_NE(document->customLevelSelect, nullptr);
    EXPECT_EQ(document->customLevelSelect->parent(), document.get());
    auto after = kit::SoundManager::callBack().inGameSound();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]->linkName(), "WinSound");
    ASSERT_TRUE(after[0]->soundChannel());
    EXPECT_LT(after[0]->soundChannel()->position(), 1);
    EXPECT_EQ(text(document->customLevelSelect.get(), "select_txt"), "CHOOSE A LEVEL");

    // With no host to supply texts the title reads differently.
    load(KELBRIN, false);
    document->qloLevelSelect();
    EXPECT_EQ(text(document->customLevelSelect.get(), "select_txt"), "LEVEL SELECT");
}

TEST_F(LevelSelectTest, AChosenLevelStartsFromTheLevelSelectionAndALockedOneIgnoresTaps) {
    load(KELBRIN);
    GameObj::_levelCompleted = {true, true, false};
    document->qloLevelSelect();
    takeTrace();
    // Keeps the overlay alive after the document drops it, so its parent can still be checked.
    auto select = document->customLevelSelect;
    // A tap on a locked level must leave everything as it was: the frame, the trace, the overlay
    // and cameFrom.
    tap(button(3));
    EXPECT_EQ(button(3)->currentFrame(), 2);
    EXPECT_TRUE(takeTrace().empty());
    EXPECT_EQ(select->parent(), document.get());
    EXPECT_FALSE(DocumentClass::cameFrom);
    tap(button(2));
    EXPECT_EQ(takeTrace(), (Trace{"game 2 from Level Selection"}));
    EXPECT_EQ(select->parent(), nullptr);
    EXPECT_EQ(document->customLevelSelect, nullptr);
    document->qloLevelSelect();
    tap(button(1));
    // Level 1 goes through the instructions, so the trace has no game line yet.
    EXPECT_EQ(takeTrace(), (Trace{"instruction"}));
}

}  // namespace
}  // namespace shell_test
