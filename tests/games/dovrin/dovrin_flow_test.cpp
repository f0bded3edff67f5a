/*
 * Checks the way between Dovrin's screens and what the module leaves behind on it: the stored
 * arrays, the analytics events and the requests sent to the host. A test that needs earlier
 * progress writes the store file first and then calls load, since the arrays are read and repaired
 * at the start. It then taps through title, selection, instructions, level and end screen, and
 * compares the recorded lists in order. takeRequests is called and its result dropped just before
 * a step of interest, so that the next call returns that step's requests alone.
 */
#include <gtest/gtest.h>

#include "dovrin_fixture.h"

namespace {

using common::GameScreen;
using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::WinScreen;

class DovrinFlowTest : public DovrinTest {
  protected:
    // Opens the store by its path instead of asking the module for its own copy, so a test sees
    // what was saved.
    platform::Value stored(std::string_view key) {
        auto store = platform::LocalStore::open(dataDir / "stores" / "Dovrin", "gameId");
        return store->data()[key];
    }
    // Call this before load. The directories come first because an ofstream does not create
    // missing ones and would write nothing without an error. The temporary stream closes at the
    // end of its statement, so the file is complete on return.
    void writeStore(const char* json) {
        std::filesystem::create_directories(dataDir / "stores" / "Dovrin");
        std::ofstream(dataDir / "stores" / "Dovrin" / "gameId.json") << json;
    }
    // Flattens each entry to its name followed by " key=value" for each parameter, so "DVN - Start
    // (1)" with a Source reads "DVN - Start (1) Source=Level Selection Screen" and whole sequences
    // compare as plain strings.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->entries()) {
            std::string line = e.name;
            for (auto& [k, v] : e.params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }
    // Wins the shown level at once by its last prank's end: the way a real play ends, without the wait.
    void winShownLevel() {
        // Plays through all the pranks of the level, then waits for the win screen. The rows of
        // level 1 are at PRANKS[0], hence n - 1; level 4 is played by its own helper.
        auto n = main->currentLevel();
        if (n == 4) {
            ASSERT_NO_FATAL_FAILURE(playLevel4());
        } else {
            ASSERT_NO_FATAL_FAILURE(playPrankLevel(dovrin::PRANKS[n - 1]));
        }
        ASSERT_TRUE(until([&] { return screenIs<WinScreen>() != nullptr; }, 800)) << "level " << n;
    }
};

TEST_F(DovrinFlowTest, FirstRunCreatesTheStoreAndOnlyLevel1IsPlayable) {
    load();
    EXPECT_EQ(stored("previouslyViewed"), platform::Value(true));
    // The arrays have five entries although levels 1 to 4 are the ones played here; entry 0
    // belongs to level 1.
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,0,0,0,0]");
    EXPECT_EQ(stored("levelCompleted").serialize(), "[0,0,0,0,0]");
    EXPECT_EQ(stored("stars").serialize(), "[0,0,0,0,0]");
    takeRequests();
    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER", "SHOWTOPBANNER", "HIDEYOYO"}));
    // A level button stands on frame 1 when its level is open and on frame 2 when it is locked.
    EXPECT_EQ(clip("level_1")->currentFrame(), 1);
    for (const char* locked : {"level_2", "level_3", "level_4"})
        EXPECT_EQ(clip(locked)->currentFrame(), 2) << locked;
    tap("level_2");
    EXPECT_TRUE(screenIs<SelectionScreen>()) << "a locked level takes no taps";
    tap("level_1");
    EXPECT_TRUE(screenIs<InstructionScreen>());
}

TEST_F(DovrinFlowTest, ALaterStartReadsTheArraysAsStoredIncludingMixedEntries) {
    // Both 1 and true mean unlocked, and loading must not turn one into the other: the array is
    // expected back exactly as written.
    writeStore(R"({"previouslyViewed": true, "levelUnlocked": [1, true, 0, true, 0],
                   "levelCompleted": [true, 0, 0, 0, 0], "stars": [0, 0, 0, 0, 0]})");
    load();
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,true,0,true,0]");
    tap("play_btn");
    EXPECT_EQ(clip("level_2")->currentFrame(), 1);
    EXPECT_EQ(clip("level_3")->currentFrame(), 2);
    EXPECT_EQ(clip("level_4")->currentFrame(), 1);
    tap("level_4");
    EXPECT_TRUE(screenIs<GameScreen>()) << "levels 2 to 4 skip the instructions";
    EXPECT_EQ(main->currentLevel(), 4u);
}

TEST_F(DovrinFlowTest, AStoredArrayThatIsNotAListIsRewrittenAndLogged) {
    // A string where a list belongs is replaced by the first-run value, which keeps level 1 open.
    writeStore(
        R"({"previouslyViewed": true, "levelUnlocked": "all", "levelCompleted": [0, 0, 0, 0, 0], "stars": []})");
    load();
    EXPECT_TRUE(log->contains("levelUnlocked: not a list"));
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,0,0,0,0]");
    tap("play_btn");
    EXPECT_EQ(clip("level_1")->currentFrame(), 1);
}

TEST_F(DovrinFlowTest, EmptyShortOrLockedArraysAreRepairedSoLevelOneIsPlayable) {
    struct Case {
        const char* name;
        const char* json;
        const char* unlocked;
        const char* completed;
        const char* logged;
    } cases[] = {
        {"empty arrays",
         R"({"previouslyViewed": true, "levelUnlocked": [], "levelCompleted": [], "stars": []})",
         "[1,0,0,0,0]", "[0,0,0,0,0]", "levelUnlocked: too short"},
        {"short arrays keep their entries",
         R"({"previouslyViewed": true, "levelUnlocked": [1, true], "levelCompleted": [true], "stars": [0]})",
         "[1,true,0,0,0]", "[true,0,0,0,0]", "levelCompleted: too short"},
        {"level 1 stored as locked",
         R"({"previouslyViewed": true, "levelUnlocked": [0, true, 0, 0, 0], "levelCompleted": [0, 0, 0, 0, 0],
             "stars": [0, 0, 0, 0, 0]})",
         "[1,true,0,0,0]", "[0,0,0,0,0]", "level 1 was locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged by an earlier case could satisfy the check for this one.
        log->clear();
        writeStore(c.json);
        load();
        EXPECT_TRUE(log->contains(c.logged));
        // Repair pads at the end and keeps what was there: [1,true] becomes [1,true,0,0,0]. A
        // full-length array has just its first entry corrected, so [0,true,0,0,0] becomes
        // [1,true,0,0,0].
        EXPECT_EQ(stored("levelUnlocked").serialize(), c.unlocked);
        EXPECT_EQ(stored("levelCompleted").serialize(), c.completed);
        tap("play_btn");
        ASSERT_TRUE(screenIs<SelectionScreen>());
        EXPECT_EQ(clip("level_1")->currentFrame(), 1);
        tap("level_1");
        EXPECT_TRUE(screenIs<InstructionScreen>());
    }
}

TEST_F(DovrinFlowTest, WinsUnlockTheNextLevelAndTheLastWinUnlocksTheAchievementEveryTime) {
    writeStore(R"({"previouslyViewed": true, "levelUnlocked": [1, true, true, 0, 0],
                   "levelCompleted": [true, true, 0, 0, 0], "stars": [0, 0, 0, 0, 0]})");
    load();
    startLevel(3);
    ASSERT_NO_FATAL_FAILURE(winShownLevel());
    // Winning level 3 sets entry 3, which is level 4, and entry 2 of levelCompleted. Wins write
    // true while the first run writes 1, so mixed arrays are normal.
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,true,true,true,0]");
    EXPECT_EQ(stored("levelCompleted").serialize(), "[true,true,true,0,0]");
    tap("playagain_btn");
    ASSERT_NO_FATAL_FAILURE(winShownLevel());
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,true,true,true,0]") << "a second win writes the same";
    tap("next_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    EXPECT_EQ(main->currentLevel(), 4u);
    ASSERT_NO_FATAL_FAILURE(winShownLevel());
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_4"}));
    tap("playagain_btn");
    ASSERT_NO_FATAL_FAILURE(winShownLevel());
    // The achievement is sent again on a repeated win; the module does not remember that it was
    // already given.
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_4", "ACH_4"}));
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,true,true,true,0]")
        << "a win of level 4 writes nothing";
    EXPECT_EQ(stored("levelCompleted").serialize(), "[true,true,true,0,0]");
    takeRequests();
    tap("next_btn");
    // Level 4 has no successor, so its next button asks the host to go home instead of starting a
    // level.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HOME"}));
}

TEST_F(DovrinFlowTest, EventsAndRequestsOfAWinAndTheNextLevel) {
    load();
    startLevel(1);
    ASSERT_NO_FATAL_FAILURE(winShownLevel());
    auto got = events();
    EXPECT_EQ(got,
              (std::vector<std::string>{"DVN - Start Game", "DVN - Start (1) Source=Level Selection Screen",
                                        "Start Screen", "End Screen", "DVN - Win (1)"}));
    EXPECT_EQ(stored("levelUnlocked").serialize(), "[1,true,0,0,0]");
    takeRequests();
    // Each of these three buttons sends one request and leaves the win screen up, so their
    // requests come first in the list below, ahead of the two that starting level 2 adds.
    tap("moregames_btn");
    tap("rateus_btn");
    tap("ach_btn");
    EXPECT_TRUE(screenIs<WinScreen>());
    tap("next_btn");
    ASSERT_TRUE(screenIs<GameScreen>()) << "next after level 1 starts level 2 without instructions";
    EXPECT_EQ(main->currentLevel(), 2u);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS", "HIDEYOYO",
                                                        "SHOWMINIBANNER"}));
    EXPECT_EQ(events().back(), "Start Screen");
    // The start event is logged before the screen event, and its Source names the screen the level
    // was started from: the end screen here, the selection screen above.
    EXPECT_EQ(events()[events().size() - 2], "DVN - Start (2) Source=End Screen");
}

TEST_F(DovrinFlowTest, AGameOverShowsTheLevelsFrameAndOffersPlayAgainWithoutInstructions) {
    const struct {
        unsigned level;
        // The lose screen's frame is the level number plus one.
        int frame;
    } cases[] = {{1, 2}, {3, 4}};
    writeStore(R"({"previouslyViewed": true, "levelUnlocked": [1, 1, 1, 1, 0],
                   "levelCompleted": [0, 0, 0, 0, 0], "stars": [0, 0, 0, 0, 0]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        load();
        startLevel(c.level);
        tap("lets_Start.goButton");
        // The clock starts at 200 seconds, so this uses it up. The lose screen follows four
        // seconds later, and dropping the requests in between leaves those of the change of
        // screen.
        seconds(200);
        takeRequests();
        seconds(4.1);
        ASSERT_TRUE(screenIs<LoseScreen>());
        EXPECT_EQ(dynamic_cast<runtime::MovieClip*>(screenArt())->currentFrame(), c.frame);
        EXPECT_EQ(takeRequests(),
                  (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "RATEAPP", "SHOWBANNER"}));
        auto got = events();
        EXPECT_EQ(std::vector<std::string>(got.end() - 2, got.end()),
                  (std::vector<std::string>{"DVN - Lose (" + std::to_string(c.level) + ")", "End Screen"}));
        EXPECT_EQ(part("next_btn"), nullptr);
        tap("playagain_btn");
        EXPECT_TRUE(screenIs<GameScreen>());
        unload();
    }
}

TEST_F(DovrinFlowTest, WithoutAHostLabelsFallBackAndTheRestStaysEmpty) {
    load(false);
    EXPECT_TRUE(main->vars().hints.empty());
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    tap("play_btn");
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    tap("level_1");
    for (const char* field : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(field), "") << field;
    tap("start_btn");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    // The hint list is empty here, so the tap must leave the panel blank instead of reading an
    // entry that does not exist.
    tap("hint_btn");
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
}

TEST_F(DovrinFlowTest, WithAHostTheScreensShowTheLevelTexts) {
    load();
    auto letter = [&](char c) { return common::levelText(host.texts, c); };
    EXPECT_EQ(text("play_btn.play_txt"), letter('A'));
    tap("play_btn");
    EXPECT_EQ(text("select_txt"), letter('B'));
    tap("level_1");
    // The first instruction line is shown with eighteen spaces in front of its text, so the
    // expected string needs them too.
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + letter('I'));
    tap("start_btn");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), letter('G'));
}

}  // namespace
