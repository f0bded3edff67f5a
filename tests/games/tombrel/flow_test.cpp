/*
 * Walks through the game's screens, from the title over the level select and the instructions to
 * the win and lose screens, and checks what each step leaves behind: the stored unlock list,
 * analytics events, stage requests and achievements given to the host. Some tests tap their way
 * through, others set the shared variables and show a screen directly. LEVEL counts from 0, while
 * the event names count from 1, so LEVEL 1 is reported as "Start (2)".
 */
#include <gtest/gtest.h>

#include "games/common/game_variables.h"
#include "games/tombrel/main.h"
#include "tombrel_fixture.h"

namespace {

using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::StartScreen;
using common::WinScreen;
using tombrel::GameScreen;

class TombrelFlowTest : public tombrel_test::TombrelTest {
  protected:
    // Opens the store by its folder and name instead of asking the running game, and returns one
    // flag per level in level order.
    std::vector<bool> unlockData() {
        std::vector<bool> out;
        auto store = platform::LocalStore::open(dataDir / "stores" / "Tombrel", "tombrel");
        const auto& list = store->data()["unlockData"];
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
    std::string event(std::size_t i) const {
        const auto& e = analytics->entries();
        if (i >= e.size()) return "<none>";
        std::string line = e[i].kind + " " + e[i].name;
        for (auto& [k, v] : e[i].params) line += " " + k + "=" + v;
        return line;
    }
    runtime::MovieClip* clip(std::string_view path) const {
        return dynamic_cast<runtime::MovieClip*>(part(path));
    }
};

TEST_F(TombrelFlowTest, FirstStartCreatesTheStoreWithLevel2Locked) {
    load();
    ASSERT_TRUE(screenIs<StartScreen>());
    EXPECT_EQ(text("start_btn.play_txt"), "PLAY");
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false})) << "created and flushed at start";
    tap("start_btn");
    EXPECT_EQ(event(0), "event TMB - Start Game");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(requests, (std::vector<std::string>{"SHOWBANNER"}));
    // Frame 1 shows an open level and frame 2 a locked one, matching the stored {true, false}.
    EXPECT_EQ(clip("level_0")->currentFrame(), 1);
    EXPECT_EQ(clip("level_1")->currentFrame(), 2);
    tap("level_1");
    EXPECT_TRUE(screenIs<SelectionScreen>()) << "a locked level cannot be chosen";
}

TEST_F(TombrelFlowTest, Level1FromTheSelectShowsTheInstructionsThenBothLevelsThenHome) {
    load();
    tap("start_btn");
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    // The 18 leading spaces belong to the text, so trimming it would fail here.
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + "should be tapped on to know how to prank.");
    EXPECT_EQ(analytics->entries().size(), 1u) << "the level starts only with start_btn";
    tap("start_btn");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(event(1), "event TMB - Start (1) Source=Level Selection Screen");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(host.achievements.empty());

    // Cleared so that front() below is the first request caused by next_btn.
    requests.clear();
    tap("next_btn");
    ASSERT_NE(game(), nullptr) << "next leads straight to level 2, without the instructions";
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_EQ(requests.front(), "HIDEYOYO");
    // Opening a level records the start event and then a timed start, so the event is the last
    // entry but one.
    EXPECT_EQ(event(analytics->entries().size() - 2), "event TMB - Start (2) Source=End Screen");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_9"}));

    tap("playagain_btn");
    playLevel();
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_9", "ACH_9"})) << "every win of level 2";
    requests.clear();
    tap("next_btn");
    EXPECT_EQ(requests, (std::vector<std::string>{"HOME"}));
}

TEST_F(TombrelFlowTest, WinningLevel1AgainWritesTheSameUnlockAndALoseNeverTouchesIt) {
    std::filesystem::create_directories(dataDir / "stores" / "Tombrel");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game loads it.
    std::ofstream(dataDir / "stores" / "Tombrel" / "tombrel.json") << R"({"unlockData": [true, true]})";
    load();
    main->show(common::FlowMain::Screen::Game);
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true}));

    // LEVEL is set before the screen is shown, so the game opens on the second level.
    main->vars().LEVEL = 1;
    main->show(common::FlowMain::Screen::Game);
    requests.clear();
    // The whole clock: 3:40 is 3 * 60 + 40 = 220 seconds.
    seconds(220);
    ASSERT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(requests, (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true}));
    tap("playagain_btn");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_EQ(main->vars().INGAME_FROM, common::GameVariables::FROM_END_SCREEN);
}

TEST_F(TombrelFlowTest, WithoutAHostOnlyTheTitleAndTheSelectHaveTexts) {
    load(false);
    EXPECT_EQ(text("start_btn.play_txt"), "PLAY");
    EXPECT_TRUE(main->vars().hints.empty());
    tap("start_btn");
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    tap("level_0");
    // The fields exist but stay empty, because these texts come with the host.
    for (const char* field : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(field), "");
    tap("start_btn");
    EXPECT_EQ(hudText("hint_btn.mc.hint_txt"), "");
    tapHint();
    // Gives the hint panel time to open before its text is read.
    seconds(0.5);
    EXPECT_EQ(hudText("hint_btn.panel.hint_txt"), "");
    main->vars().LEVEL = 1;
    main->show(common::FlowMain::Screen::Game);
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(text("go_txt"), "");
    EXPECT_TRUE(host.achievements.empty());
}

TEST_F(TombrelFlowTest, EveryLoadStartsFromFreshState) {
    load();
    // Both values differ from the fresh ones, so the checks below fail if either survives the next
    // load.
    main->vars().LEVEL = 1;
    main->vars().INGAME_FROM = "End Screen";
    // Loading without a host also shows that the hints of the first load are gone.
    load(false);
    EXPECT_EQ(main->vars().LEVEL, 0u);
    EXPECT_EQ(main->vars().INGAME_FROM, "");
    EXPECT_TRUE(main->vars().hints.empty());
}

}  // namespace
