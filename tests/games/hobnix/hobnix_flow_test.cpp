/*
 * Drives the module from the title through level select, instructions, play and the win or lose
 * screen, and checks what leaves it on the way: analytics events, requests to the host,
 * achievements and the stored unlock list. Events and requests are read by taking them, so an
 * expectation covers what came since the previous take. A step whose output is not of interest
 * therefore still needs a take before the next check. Levels are really played through the
 * fixture's stops, or lost by letting the clock run out.
 */
#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "hobnix_fixture.h"

namespace hobnixtest {
namespace {

using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::StartScreen;
using common::WinScreen;
using hobnix::GameScreen;

class HobnixFlowTest : public HobnixTest {
  protected:
    // Returns the event names added since the last call and moves the mark to the end. The min
    // keeps the start inside the list if it has become shorter than the mark; the result is then
    // empty.
    std::vector<std::string> takeEvents() {
        auto all = analytics->eventNames();
        std::vector<std::string> out(all.begin() + static_cast<long>(std::min(_seen, all.size())), all.end());
        _seen = all.size();
        return out;
    }
    std::filesystem::path storeFile() const { return dataDir / "stores" / "Hobnix" / "hobnix.json"; }
    // Reads the list through a store opened here by folder and name, not through the module's own
    // objects. The length is kept as well, so a list of two entries differs from one of seven.
    std::vector<bool> unlockData() const {
        std::vector<bool> out;
        auto store = platform::LocalStore::open(dataDir / "stores" / "Hobnix", "hobnix");
        const auto& list = store->data()["unlockData"];
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
    // Has to run before load() for the module to start with this content; the folder may not exist
    // yet, so it is created first.
    void writeStore(const std::string& json) {
        std::filesystem::create_directories(storeFile().parent_path());
        std::ofstream(storeFile()) << json;
    }
    void winLevel(int level) {
        main->vars().LEVEL = static_cast<unsigned>(level);
        main->show(common::FlowMain::Screen::Game);
        playLevel();
        ASSERT_NE(screenIs<WinScreen>(), nullptr);
    }
    // Only the first listed sound of that name decides. One that is listed but has no channel, or
    // whose channel has stopped, counts as not looping.
    bool loops(std::string_view name) const {
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == name) return s->soundChannel() && s->soundChannel()->isPlaying();
        return false;
    }
    std::size_t _seen = 0;
};

TEST_F(HobnixFlowTest, FirstStartCreatesSevenEntriesAndOnlyLevelOneIsPlayable) {
    load();
    EXPECT_NE(screenIs<StartScreen>(), nullptr);
    EXPECT_TRUE(loops("Intro_snd"));
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false, false, false, false, false}));
    tap("play_btn");
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"HBX - Start Game"}));
    ASSERT_NE(screenIs<SelectionScreen>(), nullptr);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER"}));
    // Frame 1 shows an open level and frame 2 a locked one, so the taps on level_2 and level_1
    // below must leave the selection screen up.
    EXPECT_EQ(clip("level_0")->currentFrame(), 1);
    EXPECT_EQ(clip("level_1")->currentFrame(), 2);
    EXPECT_EQ(clip("level_2")->currentFrame(), 2);
    tap("level_2");
    tap("level_1");
    EXPECT_NE(screenIs<SelectionScreen>(), nullptr);
    // Level 1 goes through the instructions; the start sends no source and no timed event.
    tap("level_0");
    ASSERT_NE(screenIs<InstructionScreen>(), nullptr);
    EXPECT_TRUE(takeEvents().empty());
    tap("start_btn");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"HBX - Start (1)", "Start Screen"}));
    // Goes over the whole analytics log, including the events already taken above.
    for (const auto& e : analytics->entries()) {
        EXPECT_EQ(e.kind, "event");
        EXPECT_TRUE(e.params.empty()) << e.name;
    }
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMINIBANNER"}));
    EXPECT_TRUE(loops("BGSound"));
    EXPECT_FALSE(loops("Intro_snd"));
}

TEST_F(HobnixFlowTest, ScreenTextsFromTheLevelTextsAndWithoutAHost) {
    struct Case {
        bool withHost;
        const char* play;
        const char* select;
        const char* title;
        const char* inst0;
        const char* win;
    } cases[] = {
        {true, "PLAY", "LEVEL SELECT", "INSTRUCTIONS",
         "                  should be tapped on to know how to prank.", "LEVEL COMPLETE"},
        {false, "PLAY", "LEVEL SELECT", "", "", ""},
    };
    // Without a host the button and select labels still have their words, while the instruction
    // and win texts are empty. The level can be won in both cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withHost ? "with the hub" : "without a host");
        load(c.withHost);
        EXPECT_EQ(text("play_btn.play_txt"), c.play);
        tap("play_btn");
        EXPECT_EQ(text("select_txt"), c.select);
        tap("level_0");
        EXPECT_EQ(text("inst_title_txt"), c.title);
        EXPECT_EQ(text("inst_0"), c.inst0);
        tap("start_btn");
        playLevel();
        EXPECT_EQ(text("go_txt"), c.win);
        unload();
        // Removes what the win stored, so the next case starts from a first start again.
        std::filesystem::remove_all(dataDir / "stores");
    }
}

TEST_F(HobnixFlowTest, WinScreensUnlockTheNextLevelAndTheLastOneUnlocksTheAchievementEveryTime) {
    load();
    tap("play_btn");
    tap("level_0");
    tap("start_btn");
    // Drops the events and requests of the way here, leaving only those of the win for the checks
    // below.
    takeEvents();
    takeRequests();
    playLevel();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"End Screen", "HBX - Win (1)"}));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(screenArt()->currentFrame(), 1);
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false, false, false, false, false}));

    // Winning level 1 again writes the same unlock again.
    tap("playagain_btn");
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWMINIBANNER"}));
    ASSERT_NE(game(), nullptr);
    playLevel();
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false, false, false, false, false}));

    // Next after level 1 and after level 2: straight to the play screen.
    tap("next_btn");
    ASSERT_NE(game(), nullptr);
    // LEVEL counts from 0 while event names count from 1: winning with LEVEL 0 sends "HBX - Win
    // (1)".
    EXPECT_EQ(main->vars().LEVEL, 1u);
    playLevel();
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, true, false, false, false, false}));
    tap("next_btn");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(main->vars().LEVEL, 2u);
    playLevel();
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_1"}));
    // Winning the last level has no further level to open, so the list stays as it was; the
    // achievement is sent again on each win.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, true, false, false, false, false}));
    tap("playagain_btn");
    playLevel();
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_1", "ACH_1"}));
    takeRequests();
    tap("moregames_btn");
    tap("rateus_btn");
    tap("ach_btn");
    EXPECT_NE(screenIs<WinScreen>(), nullptr);
    // After the last level next leads to no further level but sends HOME, the fourth request
    // expected below.
    tap("next_btn");
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS", "HOME"}));
}

TEST_F(HobnixFlowTest, ALoseLeavesTheStoreAndPlayAgainSkipsTheInstructions) {
    load();
    tap("play_btn");
    tap("level_0");
    tap("start_btn");
    takeEvents();
    takeRequests();
    // The clock starts at 3:20, which is 3 * 60 + 20 = 200 seconds, so this wait without a tap
    // loses the level.
    seconds(200);
    ASSERT_NE(screenIs<LoseScreen>(), nullptr);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"End Screen", "HBX - Lose (1)"}));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    EXPECT_EQ(text("go_txt"), "GAME OVER");
    EXPECT_TRUE(loops("Intro_snd"));
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(part("next_btn"), nullptr);
    tap("playagain_btn");
    EXPECT_NE(game(), nullptr);
    seconds(200);
    tap("select_btn");
    // Nothing was taken since the first loss, so the list begins with what play again sent; its
    // first request is HIDEYOYO.
    EXPECT_EQ(takeRequests().front(), "HIDEYOYO");
    EXPECT_NE(screenIs<SelectionScreen>(), nullptr);
}

// A stored list of two entries is neither replaced nor filled up to seven. Level 3 has no entry
// and shows as locked, while level 2 is open and goes straight to play without the instructions.
TEST_F(HobnixFlowTest, AStoreThatHasUnlockDataKeepsIt) {
    writeStore(R"({"unlockData": [true, true]})");
    load();
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true}));
    tap("play_btn");
    EXPECT_EQ(clip("level_1")->currentFrame(), 1);
    EXPECT_EQ(clip("level_2")->currentFrame(), 2);
    tap("level_1");
    EXPECT_NE(game(), nullptr);
}

}  // namespace
}  // namespace hobnixtest
