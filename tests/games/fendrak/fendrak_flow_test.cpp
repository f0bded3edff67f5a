/*
 * Drives the module from screen to screen and checks what each step leaves behind: host requests,
 * analytics entries, playing sounds, texts and the stored unlock list. The levels are bare clips
 * that never end by themselves, so a test ends one by sending its event with levelSends.
 * takeRequests and takeEntries hand over what has come in since their last call, so the order of
 * the calls decides which steps an expectation covers.
 */
#include <gtest/gtest.h>

#include "fendrak_fixture.h"
#include "games/common/flow_screens.h"

namespace fendraktest {
namespace {

using common::GameScreen;
using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::StartScreen;
using common::WinScreen;

class FendrakFlowTest : public FendrakTest {
  protected:
    // Turns each new entry into one line of kind, name and key=value pairs, such as "event FDN -
    // Start1 Source=Level Selection Screen". _seen moves past what was returned while the recorded
    // list stays whole, so a test can still go through every entry at its end.
    std::vector<std::string> takeEntries() {
        std::vector<std::string> out;
        const auto& all = analytics->entries();
        for (std::size_t i = _seen; i < all.size(); ++i) {
            std::string line = all[i].kind + " " + all[i].name;
            for (auto& [k, v] : all[i].params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        _seen = all.size();
        return out;
    }
    // The first sound with this link name decides. A sound that is listed but has no channel, or a
    // stopped one, counts as not playing.
    bool isLooping(std::string_view name) const {
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == name) return s->soundChannel() && s->soundChannel()->isPlaying();
        return false;
    }
    std::filesystem::path storeFile() const { return dataDir / "stores" / "Fendrak" / "glombery.json"; }
    // Reads the list through LocalStore and not from the running module, so it shows what the
    // module has stored.
    std::vector<bool> unlockData() const {
        std::vector<bool> out;
        auto store = platform::LocalStore::open(dataDir / "stores" / "Fendrak", "glombery");
        const auto& list = store->data()["unlockData"];
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
    // The folder is made first because ofstream doesn't create missing directories. The stream is
    // a temporary that closes at the end of its statement, so the file is complete before a
    // following load.
    void writeStore(const std::string& json) {
        std::filesystem::create_directories(storeFile().parent_path());
        std::ofstream(storeFile()) << json;
    }
    // Level 0 leads through the instruction screen, the others straight to play. A failed ASSERT
    // here leaves just this helper; the calling test goes on.
    void startFromSelection(int level) {
        ASSERT_TRUE(screenIs<SelectionScreen>());
        tap("level_" + std::to_string(level));
        if (level == 0) {
            ASSERT_TRUE(screenIs<InstructionScreen>());
            tap("start_btn");
        }
        ASSERT_TRUE(screenIs<GameScreen>());
    }
    // A missing button gives -1, which no frame equals, so the comparison fails instead of a null
    // pointer being read.
    int selectFrame(int level) const {
        auto* c = clip("level_" + std::to_string(level));
        return c ? c->currentFrame() : -1;
    }
    // The level reports its end as the real levels do: a bubbling event on itself.
    void levelSends(const char* type) {
        // Both pointers are checked before use, since the level exists only while the play screen
        // is up.
        ASSERT_TRUE(game() && game()->level());
        game()->level()->dispatchEvent(type, true);
    }
    std::size_t _seen = 0;
};

TEST_F(FendrakFlowTest, FirstRunWritesThreeEntriesBeforeTheTitleAndOnlyLevel1CanBeChosen) {
    load();
    ASSERT_TRUE(screenIs<StartScreen>());
    ASSERT_TRUE(std::filesystem::exists(storeFile()));
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(isLooping("IntroSound"));

    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(selectFrame(0), 1);
    EXPECT_EQ(selectFrame(1), 2);
    EXPECT_EQ(selectFrame(2), 2);
    // Taps on the two locked levels must change nothing: the selection screen stays and no start
    // entry is written.
    tap("level_1");
    tap("level_2");
    EXPECT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event FDN - Start Game"}));
}

TEST_F(FendrakFlowTest, WinningLevel1UnlocksLevel2AcrossAReload) {
    load();
    tap("play_btn");
    startFromSelection(0);
    levelSends("LevelWon");
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(screenArt()->currentFrame(), 1);
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false}));

    // The second load works on the same data folder, so the open second level can come only from
    // the store written by the win. The third stays locked, as a win opens just the next level.
    load();
    tap("play_btn");
    EXPECT_EQ(selectFrame(1), 1);
    EXPECT_EQ(selectFrame(2), 2);
    startFromSelection(1);  // straight to the play screen
}

TEST_F(FendrakFlowTest, EveryWinOfLevel3UnlocksTheAchievementAndStillWritesTheStore) {
    writeStore(R"({"unlockData": [true, true, true]})");
    load();
    tap("play_btn");
    startFromSelection(2);
    // With the list already full, the win changes no value. Removing the file first makes its
    // return proof that the win wrote it.
    std::filesystem::remove(storeFile());
    levelSends("LevelWon");
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_3"}));

    // A replay must write the store and report the achievement again, so the host's list grows to
    // two equal names.
    tap("playagain_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    std::filesystem::remove(storeFile());
    levelSends("LevelWon");
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_3", "ACH_3"}));
    // Drops the requests made by the win screen so that the next check sees the button's alone.
    // After the last level, next asks the host for HOME as there is no further level to start.
    takeRequests();
    tap("next_btn");
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HOME"}));
}

TEST_F(FendrakFlowTest, RequestsAnalyticsAndSourcesThroughAWinALoseAndTheirButtons) {
    load();
    tap("play_btn");
    startFromSelection(0);
    EXPECT_TRUE(isLooping("LevelSnd_0"));
    EXPECT_FALSE(isLooping("IntroSound"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER", "SHOWMINIBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event FDN - Start Game",
                                                       "event FDN - Start1 Source=Level Selection Screen",
                                                       "event Start Screen"}));

    levelSends("LevelWon");
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(text("go_txt"), "LEVEL COMPLETE");
    // The text field breaks its lines with a carriage return, so the expected text holds one too.
    EXPECT_EQ(text("rateus_btn.ru_txt"), "Rate\rUs!");
    EXPECT_TRUE(isLooping("IntroSound"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event FDN - Win1", "event End Screen"}));
    for (const char* b : {"moregames_btn", "rateus_btn", "ach_btn"}) tap(b);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"}));

    tap("next_btn");  // level 2, no instructions
    ASSERT_TRUE(screenIs<GameScreen>());
    // LEVEL counts from zero while the analytics names count from one: value 1 goes with "Start2"
    // below.
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_TRUE(isLooping("LevelSnd_1"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWMINIBANNER"}));
    EXPECT_EQ(takeEntries(),
              (std::vector<std::string>{"event FDN - Start2 Source=End Screen", "event Start Screen"}));

    levelSends("LevelLoose");  // the other chapters' spelling is not Fendrak's
    EXPECT_TRUE(screenIs<GameScreen>());
    levelSends("LevelLose");
    ASSERT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(text("go_txt"), "GAME OVER");
    EXPECT_EQ(part("next_btn"), nullptr);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(takeEntries(), (std::vector<std::string>{"event FDN - Lose2", "event End Screen"}));
    // A loss leaves the unlock list as the earlier win made it.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false}));

    // Playing again keeps LEVEL at 1 and names the end screen as its source, just as the next
    // button did.
    tap("playagain_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_EQ(takeEntries(),
              (std::vector<std::string>{"event FDN - Start2 Source=End Screen", "event Start Screen"}));
    levelSends("LevelLose");
    takeRequests();
    tap("select_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWBANNER"}));
    // Goes over the whole recorded list, including the entries already taken above.
    for (auto& e : analytics->entries()) EXPECT_EQ(e.kind, "event") << e.name;
}

TEST_F(FendrakFlowTest, WithoutAHostTheLabelsFallBackAndTheOtherTextsStayEmpty) {
    // With no host to supply texts, the play and selection labels show built-in words, while the
    // title, hint and instruction lines and the end screen's texts stay empty.
    load(false);
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    tap("play_btn");
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    for (const char* f : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        EXPECT_EQ(text(f), "") << f;
    tap("start_btn");
    levelSends("LevelWon");
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(text("go_txt"), "");
    EXPECT_EQ(text("rateus_btn.ru_txt"), "");
}

}  // namespace
}  // namespace fendraktest
