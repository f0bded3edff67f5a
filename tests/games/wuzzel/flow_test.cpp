/*
 * Walks the game by taps from the title through level select, instructions and play to the end
 * screens, and checks at each stop the stored unlock list, the requests made to the host and the
 * analytics entries. The levels are not played here: win() and lose() tell the level on screen to
 * end, so a level has to be showing when they are called. Requests and entries pile up during a
 * test, so a test clears the former and remembers the size of the latter just before the step it
 * checks. Tests that need earlier progress write the store file before load().
 */
#include <gtest/gtest.h>

#include "wuzzel_fixture.h"

namespace {

using common::GameScreen;
using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::StartScreen;
using common::WinScreen;

class WuzzelFlowTest : public wuzzel_test::WuzzelTest {
  protected:
    // The store as it is on disk.
    std::vector<bool> unlockData() {
        std::vector<bool> out;
        auto store = platform::LocalStore::open(dataDir / "stores" / "Wuzzel", "wuzzel");
        const auto& list = store->data()["unlockData"];
        // The result is exactly as long as the stored list, so a short list stays visible as such:
        // [true] gives one element, not three padded with false.
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
    // Analytics lines from entry `from` on: kind, name and parameters.
    std::vector<std::string> entries(std::size_t from = 0) const {
        std::vector<std::string> out;
        const auto& all = analytics->entries();
        for (std::size_t i = from; i < all.size(); ++i) {
            std::string line = all[i].kind + " " + all[i].name;
            // Parameters follow the name as " key=value", so a start reads "event WZL - Start (1)
            // Source=Level Selection Screen".
            for (auto& [k, v] : all[i].params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }
    // The level on the play screen reports its end (the levels' own tests play them).
    void win() {
        // The cast gives null when the art on screen is not a level, for example on an end screen,
        // and the assertion then stops before the call.
        auto* level = dynamic_cast<wuzzel::MainLevel*>(screenArt());
        ASSERT_NE(level, nullptr);
        level->youWin();
    }
    void lose() {
        auto* level = dynamic_cast<wuzzel::MainLevel*>(screenArt());
        ASSERT_NE(level, nullptr);
        level->youLose();
    }
};

TEST_F(WuzzelFlowTest, FirstRunWritesThreeEntriesAndOnlyLevel1CanBeChosen) {
    load();
    ASSERT_TRUE(screenIs<StartScreen>());
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false}));
    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(entries(), (std::vector<std::string>{"event WZL - Start Game"}));
    EXPECT_EQ(requests, (std::vector<std::string>{"SHOWBANNER"}));
    // Frame 1 of a level button is the open look and frame 2 the locked one; the taps below show
    // that the lock also holds for input.
    EXPECT_EQ(frameOf("level_0"), 1);
    EXPECT_EQ(frameOf("level_1"), 2);
    tap("level_1");
    EXPECT_TRUE(screenIs<SelectionScreen>()) << "a locked level takes no taps";
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    // The eighteen leading spaces are part of the string and are compared too.
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + "should be tapped on to know how to prank.");
    // Drops the requests of the screens passed so far, so that the list checked below holds only
    // what the start of the level asks for.
    requests.clear();
    tap("start_btn");
    ASSERT_NE(screenIs<GameScreen>(), nullptr);
    EXPECT_NE(level1(), nullptr) << "level 1 is the screen's art";
    // Entry 0 is the "Start Game" checked above, so the comparison starts at entry 1.
    EXPECT_EQ(entries(1), (std::vector<std::string>{"event WZL - Start (1) Source=Level Selection Screen",
                                                    "event Start Screen"}));
    EXPECT_EQ(requests, (std::vector<std::string>{"SHOWMINIBANNER"}));
}

TEST_F(WuzzelFlowTest, AWinOfLevel1UnlocksLevel2OnDiskBeforeAnyButton) {
    load();
    tap("play_btn");
    tap("level_0");
    tap("start_btn");
    requests.clear();
    // The size before the win serves as the index of the first entry the win adds.
    std::size_t before = analytics->entries().size();
    win();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(text("go_txt"), "LEVEL COMPLETE");
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(requests, (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(entries(before), (std::vector<std::string>{"event End Screen", "event WZL - Win (1)"}));
    EXPECT_TRUE(host.achievements.empty());
    // After a restart level 2 can be chosen and starts without the instructions.
    load();
    tap("play_btn");
    EXPECT_EQ(frameOf("level_1"), 1);
    tap("level_1");
    ASSERT_NE(level2(), nullptr);
    // LEVEL counts from 0, so 1 is the level that analytics calls (2).
    EXPECT_EQ(main->vars().LEVEL, 1u);
}

TEST_F(WuzzelFlowTest, NextAndPlayAgainGoStraightToTheLevelFromTheEndScreen) {
    load();
    tap("play_btn");
    tap("level_0");
    tap("start_btn");
    win();
    requests.clear();
    std::size_t before = analytics->entries().size();
    tap("next_btn");
    ASSERT_NE(level2(), nullptr);
    // Only the first request is pinned down: the end screen's HIDEYOYO has to come ahead of
    // whatever else the start of a level asks for.
    EXPECT_EQ(requests.front(), "HIDEYOYO");
    EXPECT_EQ(entries(before),
              (std::vector<std::string>{"event WZL - Start (2) Source=End Screen", "event Start Screen"}));
    lose();
    ASSERT_TRUE(screenIs<LoseScreen>());
    // The loss has added entries of its own, so the mark is taken again before the next tap.
    before = analytics->entries().size();
    tap("playagain_btn");
    ASSERT_NE(level2(), nullptr) << "the same level again";
    EXPECT_EQ(entries(before),
              (std::vector<std::string>{"event WZL - Start (2) Source=End Screen", "event Start Screen"}));
    lose();
    tap("select_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
}

TEST_F(WuzzelFlowTest, EveryWinOfLevel2UnlocksTheAchievementAndNextGoesHome) {
    // An output stream does not create directories, so the folder comes first. The file has to be
    // in place before load() for the game to start with level 2 open.
    std::filesystem::create_directories(dataDir / "stores" / "Wuzzel");
    std::ofstream(dataDir / "stores" / "Wuzzel" / "wuzzel.json") << R"({"unlockData": [true, true, false]})";
    load();
    tap("play_btn");
    tap("level_1");
    win();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_6"}));
    tap("playagain_btn");
    win();
    // The achievement is requested again at the second win; the game does not remember that it was
    // already given.
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_6", "ACH_6"}));
    // The third element stays false: a win of level 2 opens nothing further.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false}));
    requests.clear();
    tap("next_btn");
    EXPECT_EQ(requests, (std::vector<std::string>{"HOME"}));
}

TEST_F(WuzzelFlowTest, TheLoseScreenOpensWithItsAdvertsAndAnalyticsInOrder) {
    load();
    tap("play_btn");
    tap("level_0");
    tap("start_btn");
    requests.clear();
    std::size_t before = analytics->entries().size();
    lose();
    ASSERT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(requests, (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(entries(before), (std::vector<std::string>{"event End Screen", "event WZL - Lose (1)"}));
    // A loss leaves the stored list as the first run wrote it.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false}));
    requests.clear();
    tap("moregames_btn");
    tap("rateus_btn");
    tap("ach_btn");
    EXPECT_EQ(requests, (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"}));
    EXPECT_TRUE(screenIs<LoseScreen>());
}

TEST_F(WuzzelFlowTest, AShortStoredListLeavesTheMissingLevelsLocked) {
    std::filesystem::create_directories(dataDir / "stores" / "Wuzzel");
    std::ofstream(dataDir / "stores" / "Wuzzel" / "wuzzel.json") << R"({"unlockData": [true]})";
    load();
    tap("play_btn");
    // Index 1 lies beyond the end of the one-element list and counts as locked instead of failing.
    EXPECT_EQ(frameOf("level_1"), 2);
    tap("level_0");
    tap("start_btn");
    win();
    // The win of level 1 sets index 1, which makes the list grow from one element to two; it is
    // not filled up to three.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true}));
}

TEST_F(WuzzelFlowTest, WithoutAHostOnlyTheTitleAndTheSelectHaveTexts) {
    load(false);
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    tap("play_btn");
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    tap("level_0");
    EXPECT_EQ(text("inst_title_txt"), "");
    EXPECT_EQ(text("inst_0"), "");
    tap("start_btn");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    tap("hint_btn");
    frames(12);
    EXPECT_EQ(hintShown(), "") << "no hints without a host";
    // Goes straight to level 2, whose win asks for an achievement when there is a host, so this
    // also covers that path without one.
    main->vars().LEVEL = 1;
    main->show(Screen::Game);
    win();
    EXPECT_EQ(text("go_txt"), "");
}

}  // namespace
