/*
 * Walks the Snorvel module through its title, level select, instruction, play, win and lose
 * screens and checks what it leaves outside itself: the unlock store, the achievements and
 * requests that reach the host, and the analytics entries. Each test loads the module and then
 * taps buttons of the screen currently shown, so a step works only if the one before has reached
 * its screen. Store files are written before load, which reads them. Levels are won through
 * playLevel and lost by letting the clock run out.
 */
#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "snorvel_fixture.h"

namespace {

using common::GameScreen;
using common::InstructionScreen;
using common::SelectionScreen;
using common::WinScreen;

class SnorvelFlowTest : public SnorvelTest {
  protected:
    // Flattens an entry into one line of kind, name and key=value pairs, so that a whole run
    // compares as a list of strings and a wrong order shows up as well as a wrong entry.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->entries()) {
            std::string line = e.kind + " " + e.name;
            for (auto& [k, v] : e.params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }
    // Reads the list through a store opened on the module's own folder, not from the module's
    // variables.
    std::vector<bool> unlockData() {
        std::vector<bool> out;
        auto store = platform::LocalStore::open(dataDir / "stores" / "Snorvel", "Snorvel");
        const auto& list = store->data()["unlockData"];
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
};

TEST_F(SnorvelFlowTest, FirstRunCreatesTheStoreWithSevenEntriesAndOnlyLevel1Playable) {
    load();
    EXPECT_EQ(main->vars().hints.size(), 10u);
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false, false, false, false, false}));
    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    // Frame 1 of a level button is its open look, frame 2 its locked one.
    EXPECT_EQ(clip("level_0")->currentFrame(), 1);
    EXPECT_EQ(clip("level_1")->currentFrame(), 2);
    tap("level_1");
    EXPECT_TRUE(screenIs<SelectionScreen>()) << "a locked level takes no taps";
}

TEST_F(SnorvelFlowTest, AStoreFromAnEarlierRunIsUsedUnchanged) {
    // With a single stored entry level_1 has no value of its own: it shows as locked, and the list
    // is not filled up to seven.
    const struct {
        const char* name;
        const char* json;
        std::vector<bool> after;
        int level1Frame;
    } cases[] = {
        {"two entries", R"({"unlockData": [true, true]})", {true, true}, 1},
        {"one entry", R"({"unlockData": [true]})", {true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dataDir / "stores" / "Snorvel");
        // Opening the stream truncates the file, so the second case replaces what the first one
        // stored.
        std::ofstream(dataDir / "stores" / "Snorvel" / "Snorvel.json") << c.json;
        load();
        EXPECT_EQ(unlockData(), c.after);
        tap("play_btn");
        EXPECT_EQ(clip("level_1")->currentFrame(), c.level1Frame);
        unload();
    }
}

TEST_F(SnorvelFlowTest, WithoutAHostTextsFallBackAndNoAchievementIsPassedOn) {
    load(false);
    EXPECT_TRUE(main->vars().hints.empty());
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    tap("play_btn");
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    tap("level_0");
    // The button and title above have built-in wording to fall back on; these fields have none and
    // stay empty.
    for (const char* field : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(field), "") << field;
    tap("start_btn");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    // Level 2 has to be won too, since its win is the one that brings ACH_7 when a host is there.
    tap("next_btn");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_TRUE(host.achievements.empty());
}

// Both levels through the screens: instructions only before level 1 from the level select, ACH_7 on
// every win of level 2, the chapter's own event names.
TEST_F(SnorvelFlowTest, BothLevelsWithTheirAnalyticsAndAchievement) {
    load();
    tap("play_btn");
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    // The eighteen leading spaces are part of the text and have to reach the field untrimmed.
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + "should be tapped on to know how to prank.");
    tap("start_btn");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    // Index 1 is level 2: its entry is already set on the win screen, before next_btn is tapped.
    EXPECT_EQ(unlockData()[1], true);
    EXPECT_TRUE(host.achievements.empty());
    tap("next_btn");
    ASSERT_TRUE(screenIs<GameScreen>()) << "no instructions before level 2";
    EXPECT_EQ(main->vars().LEVEL, 1u);
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_7"}));
    tap("playagain_btn");
    playLevel();
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_7", "ACH_7"})) << "every win of level 2";
    // The result is dropped on purpose, so that the next call shows only what next_btn asks for.
    takeRequests();
    tap("next_btn");
    // Level 2 is the last one, so next_btn has no level to open and sends the player home.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HOME"}));
    // Both ways into level 2, next_btn and playagain_btn, name the End Screen as their source, and
    // the timed entry closes after the win event.
    EXPECT_EQ(entries(), (std::vector<std::string>{
                             "event SNV - Start Game",
                             "event SNV - Start (1) Source=Level Selection Screen",
                             "timedStart SNV - Level 1 - Time",
                             "event SNV - Win (1)",
                             "timedEnd SNV - Level 1 - Time",
                             "event SNV - Start (2) Source=End Screen",
                             "timedStart SNV - Level 2 - Time",
                             "event SNV - Win (2)",
                             "timedEnd SNV - Level 2 - Time",
                             "event SNV - Start (2) Source=End Screen",
                             "timedStart SNV - Level 2 - Time",
                             "event SNV - Win (2)",
                             "timedEnd SNV - Level 2 - Time",
                         }));
}

TEST_F(SnorvelFlowTest, ALoseOfLevel1LogsTheChaptersLoseEvent) {
    load();
    tap("play_btn");
    tap("level_0");
    tap("start_btn");
    // 220 seconds are the whole clock of 3:40, spent here without a tap.
    seconds(220);
    ASSERT_TRUE(screenIs<common::LoseScreen>());
    auto all = entries();
    // Stepping back two from the end needs at least two entries, which entering the level has
    // already logged.
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"event SNV - Lose (1)", "timedEnd SNV - Level 1 - Time"}));
}

}  // namespace
