/*
 * Plays the module from the title to the win and lose screens by tapping buttons and letting time
 * pass, and compares what shows outside: the current screen, texts, sounds, host requests,
 * analytics entries and the stored unlock list. takeRequests() and takeEntries() hand out only
 * what is new since their last call, so they cut a test into steps. Leaving one out moves its
 * items into the next comparison. Saved progress is set up by writing the store file before
 * load().
 */
#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "quessa_fixture.h"

namespace quessatest {
namespace {

using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::StartScreen;
using common::WinScreen;
using quessa::GameScreen;

class QuessaFlowTest : public QuessaTest {
  protected:
    // Flattens each entry to one line, such as "event QSA - Start (1) Source=Level Selection
    // Screen", so that a sequence can be compared as plain strings, order included.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->entries()) {
            std::string line = e.kind + " " + e.name;
            for (auto& [k, v] : e.params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }
    // The entries since the previous call.
    std::vector<std::string> takeEntries() {
        // With three entries seen and five in the log, the last two are returned. The min keeps
        // the start inside the vector should the log ever be shorter than the count, and the
        // result is then empty.
        auto all = entries();
        std::vector<std::string> out(all.begin() + static_cast<long>(std::min(_seen, all.size())), all.end());
        _seen = all.size();
        return out;
    }
    // Only takeEntries() moves this count. entries() ignores it and gives the whole log from the
    // start.
    std::size_t _seen = 0;
    bool isLooping(std::string_view name) const {
        // The first sound with the name decides. The channel is tested for null before it is asked
        // whether it plays; a sound that is not in the list counts as silent.
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == name) return s->soundChannel() && s->soundChannel()->isPlaying();
        return false;
    }
    std::filesystem::path storeFile() const { return dataDir / "stores" / "Quessa" / "quessa.json"; }
    std::vector<bool> unlockData() const {
        std::vector<bool> out;
        // The values are copied into plain bools before the store handle goes out of scope, so the
        // result does not depend on it.
        auto store = platform::LocalStore::open(dataDir / "stores" / "Quessa", "quessa");
        const auto& list = store->data()["unlockData"];
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
    // Call it before load() if the module is to start from this content. The folder is created
    // first because ofstream does not make directories, and the temporary stream closes at the end
    // of its statement, so the file is complete on return.
    void writeStore(const std::string& json) {
        std::filesystem::create_directories(storeFile().parent_path());
        std::ofstream(storeFile()) << json;
    }
    // Level select to level L (0-based); level 1 through the instructions.
    void startFromSelection(int level) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next checks still run.
        ASSERT_TRUE(screenIs<SelectionScreen>());
        tap("level_" + std::to_string(level));
        if (level == 0) {
            ASSERT_TRUE(screenIs<InstructionScreen>());
            tap("start_btn");
        }
        ASSERT_TRUE(screenIs<GameScreen>());
    }
    // Gives -1 for a missing clip, which equals neither the playable frame 1 nor the locked frame
    // 2, so the comparison fails without a null access.
    int selectFrame(int level) const {
        auto* c = clip("level_" + std::to_string(level));
        return c ? c->currentFrame() : -1;
    }
};

TEST_F(QuessaFlowTest, FirstStartCreatesThreeEntriesBeforeTheTitleAndOnlyLevel1IsPlayable) {
    load();
    ASSERT_TRUE(screenIs<StartScreen>());
    // The store is on disk before the player leaves the title.
    ASSERT_TRUE(std::filesystem::exists(storeFile()));
    // Three entries stand for seven levels. The loop below therefore meets both a stored false
    // (levels 2 and 3) and no entry at all (levels 4 to 7), and expects the locked frame for both.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    EXPECT_TRUE(isLooping("Intro_snd"));

    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    EXPECT_EQ(selectFrame(0), 1);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(selectFrame(i), 2) << "level " << i + 1;
    tap("level_1");  // locked: nothing
    tap("level_6");
    EXPECT_TRUE(screenIs<SelectionScreen>());
    // One request covers the title and the level select together, and the taps on locked levels
    // add none.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event QSA - Start Game"}));
}

TEST_F(QuessaFlowTest, WinningLevel3GrowsTheListAndASecondWinWritesTheSameEntryAgain) {
    // Level 3 has index 2, so its win unlocks index 3, one past the end of this list, which has to
    // grow to four entries.
    writeStore(R"({"unlockData": [true, true, true]})");
    load();
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, true})) << "an existing list is not rewritten";
    tap("play_btn");
    EXPECT_EQ(selectFrame(2), 1);
    EXPECT_EQ(selectFrame(3), 2) << "an entry beyond the end reads as locked";
    startFromSelection(2);
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(screenArt()->currentFrame(), 1);

    // Edit the file behind the module's back: a second win must flush again.
    tap("playagain_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    std::filesystem::remove(storeFile());
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, true, true}));

    tap("levelSelect_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(selectFrame(3), 1);
    EXPECT_EQ(selectFrame(4), 2);
}

TEST_F(QuessaFlowTest, WinningLevel7LeavesTheStoreShowsTheLastFrameAndUnlocksTheAchievementEveryTime) {
    writeStore(R"({"unlockData": [true, true, true, true, true, true, true]})");
    load();
    tap("play_btn");
    startFromSelection(6);
    // The file goes only once the level is running, so a write by the win would bring it back and
    // be noticed.
    std::filesystem::remove(storeFile());
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(screenArt()->currentFrame(), 2);
    EXPECT_FALSE(std::filesystem::exists(storeFile())) << "the last win writes nothing";
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_0"}));

    tap("playagain_btn");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    // The host's list is not cleared between the wins, so the second unlock shows as a repeated
    // name.
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_0", "ACH_0"}));
    // Drops what both wins have requested, so that the next check sees the effect of the one
    // button alone.
    takeRequests();
    // No level follows the seventh, so the button asks the host to go home instead of starting
    // one.
    tap("nextLevel_btn");
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HOME"}));
}

TEST_F(QuessaFlowTest, RequestsAnalyticsAndSourcesThroughAWinALoseAndTheirButtons) {
    load();
    tap("play_btn");
    startFromSelection(0);
    EXPECT_TRUE(isLooping("snd_0"));
    EXPECT_FALSE(isLooping("Intro_snd"));
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");
    // First take in this test, so it spans everything from loading to the play screen; the
    // instructions in between add no request.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER", "SHOWMINIBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event QSA - Start Game",
                                                       "event QSA - Start (1) Source=Level Selection Screen",
                                                       "event Start Screen"}));

    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(text("go_txt"), "LEVEL COMPLETE");
    // The carriage return is the line break inside the text field, so it belongs to the expected
    // text.
    EXPECT_EQ(text("rateus_btn.ru_txt"), "Rate\rUs!");
    EXPECT_TRUE(isLooping("Intro_snd"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event End Screen", "event QSA - Win (1)"}));
    // These buttons only send a request each; the win screen has to stay, since the next step taps
    // a button on it.
    for (const char* b : {"moregames_btn", "rateus_btn", "ach_btn"}) tap(b);
    EXPECT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"}));

    tap("nextLevel_btn");  // level 2, no instructions
    ASSERT_TRUE(screenIs<GameScreen>());
    // LEVEL counts from 0 while the analytics names count from 1, so the value 1 goes with "Start
    // (2)" below.
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_TRUE(isLooping("snd_1"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWMINIBANNER"}));
    EXPECT_EQ(takeEntries(),
              (std::vector<std::string>{"event QSA - Start (2) Source=End Screen", "event Start Screen"}));

    // Without a tap the level cannot reach its end, so the minute runs out and the game is lost.
    seconds(60);
    ASSERT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(text("go_txt"), "GAME OVER");
    EXPECT_EQ(text("rateus_btn.ru_txt"), "Rate\rUs!");
    EXPECT_TRUE(isLooping("Intro_snd"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event End Screen", "event QSA - Lose (2)"}));
    // The second true comes from the win on level 1 earlier in this test; level 3 is still locked.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false})) << "a lose writes nothing";
    for (const char* b : {"moregames_btn", "rateus_btn", "ach_btn"}) tap(b);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"}));

    tap("tryAgain_btn");  // same level, no instructions
    ASSERT_TRUE(screenIs<GameScreen>());
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWMINIBANNER"}));
    EXPECT_EQ(takeEntries(),
              (std::vector<std::string>{"event QSA - Start (2) Source=End Screen", "event Start Screen"}));

    seconds(60);
    ASSERT_TRUE(screenIs<LoseScreen>());
    takeRequests();
    tap("levelSelect_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWBANNER"}));
    // Clears the entries of the second start's loss, leaving only the coming start to compare.
    takeEntries();
    startFromSelection(1);
    // Same level as before, but the source now names the level select, where the starts from the
    // win and lose screens gave the end screen.
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event QSA - Start (2) Source=Level Selection Screen",
                                                       "event Start Screen"}));
    // Goes through the whole log, including the entries already taken, and looks for the word in
    // names and parameters alike.
    for (auto& e : entries()) EXPECT_EQ(e.find("timed"), std::string::npos) << e;
}

TEST_F(QuessaFlowTest, WithoutAHostTheLabelsFallBackAndTheOtherTextsStayEmpty) {
    // With no host, only the PLAY and LEVEL SELECT labels have a fallback. The placeholder's
    // fields start out empty, so "" below means that no text was put in.
    load(false);
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    tap("play_btn");
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    for (const char* f : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(f), "") << f;
    tap("start_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
    seconds(60);
    ASSERT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(text("go_txt"), "");
    EXPECT_EQ(text("rateus_btn.ru_txt"), "");
}

TEST_F(QuessaFlowTest, InstructionsShowTheTextsWithRoomForTheHintWord) {
    load();
    tap("play_btn");
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    EXPECT_EQ(text("inst_title_txt"), "INSTRUCTIONS");
    EXPECT_EQ(text("inst_hint"), "Hints");
    // The placeholder puts inst_hint and inst_0 at the same point, 100, 200. The 18 leading spaces
    // keep the start of the line free for the word, so the two fields read as one sentence: "Hints
    // should be tapped on to know how to prank."
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + "should be tapped on to know how to prank.");
    EXPECT_EQ(text("inst_1"), "Tap on objects as per the hints.");
    EXPECT_EQ(text("inst_2"), "Keep an eye on the timer");
    EXPECT_TRUE(isLooping("Intro_snd"));
}

}  // namespace
}  // namespace quessatest
