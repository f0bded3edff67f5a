/*
 * Walks the Trobble module through title, level select, instructions, play and end screens by
 * tapping, and checks what it leaves outside itself: requests, analytics entries, calls to the
 * host, achievements and the store file. takeRequests() hands over what came in since the call
 * before it, while analytics entries pile up over the whole test. Expected lists are therefore
 * tied to the order of the steps, and an added tap or an extra takeRequests() changes what later
 * lines must expect.
 */
#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "trobble_fixture.h"

namespace {

using common::GameScreen;
using common::InstructionScreen;
using common::LoseScreen;
using common::SelectionScreen;
using common::StartScreen;
using common::WinScreen;
using Entry = testing::ScriptedAnalytics::Entry;

class TrobbleFlowTest : public TrobbleTest {
  protected:
    // Title, level select, level 1 from it, instructions, start.
    void toLevel1() {
        // Level 1 has the instruction screen in between, hence the third tap; level 2 goes
        // straight to the play screen. The assertion below ends this helper but not the test that
        // called it.
        tap("play_btn");
        tap("level_0");
        tap("start_btn");
        ASSERT_TRUE(screenIs<GameScreen>());
    }
    // Flattens each analytics entry to its kind, its name and then its parameters as key=value, so
    // a whole run can be compared as one list. A level start from the level select reads "event
    // TRB - Start (1) Source=Level Selection Screen".
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->entries()) {
            std::string line = e.kind + " " + e.name;
            for (auto& [k, v] : e.params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }
    // Being in the sound manager's list is not enough: the first sound of that name must also have
    // a channel that is playing at this moment. A name that is not listed gives false.
    bool isLooping(std::string_view name) const {
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == name) return s->soundChannel() && s->soundChannel()->isPlaying();
        return false;
    }
    // Opens the store itself rather than asking the running module, so it shows what was saved and
    // not what the module holds in its variables.
    std::vector<bool> unlockData() {
        std::vector<bool> out;
        auto store = platform::LocalStore::open(dataDir / "stores" / "Trobble", "Snorvel");
        const auto& list = store->data()["unlockData"];
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i].asBool());
        return out;
    }
};

TEST_F(TrobbleFlowTest, PullsHintsThenTextsFromTheHostAndStartsOnTheTitle) {
    load();
    // The vectors are compared element by element, so this fixes the order as well: hints first,
    // then the level texts.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"getHints", "getLevelText"}));
    // Five hints for each of the two levels. Index 6 is 1 * 5 + 2 - 1, the second prank of level
    // 2. The size check is fatal because the next line indexes the list.
    ASSERT_EQ(main->vars().hints.size(), 10u);
    EXPECT_EQ(main->vars().hints[6], "Ball +Tuba");
    ASSERT_TRUE(screenIs<StartScreen>());
    EXPECT_EQ(text("play_btn.play_txt"), "PLAY");
    EXPECT_TRUE(isLooping("IntroSound"));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(analytics->entries().empty());
}

TEST_F(TrobbleFlowTest, FirstRunCreatesTheStoreWithSevenEntriesAndOnlyLevel1Playable) {
    load();
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, false, false, false, false, false, false}));
    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(text("select_txt"), "LEVEL SELECT");
    // On the level buttons frame 1 is the open look and frame 2 the locked one.
    EXPECT_EQ(clip("level_0")->currentFrame(), 1);
    EXPECT_EQ(clip("level_1")->currentFrame(), 2);
    tap("level_1");
    EXPECT_TRUE(screenIs<SelectionScreen>()) << "a locked level takes no taps";
    // The single banner request belongs to the level select; the tap on the locked level adds
    // nothing to it.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER"}));
}

TEST_F(TrobbleFlowTest, AStoreThatHasUnlockDataIsNotRewritten) {
    // The two real lists come back as they were, not padded to seven entries. In the one-entry
    // list level 2 has no value and counts as locked, which is frame 2. A value that is not a list
    // does get replaced, by the seven entries of a first run.
    const struct {
        const char* name;
        const char* json;
        std::vector<bool> after;
        int level1Frame;
    } cases[] = {
        {"short list", R"({"unlockData": [true, true]})", {true, true}, 1},
        {"one entry", R"({"unlockData": [true]})", {true}, 2},
        {"not a list", R"({"unlockData": "yes"})", {true, false, false, false, false, false, false}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dataDir / "stores" / "Trobble");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before load() reads it. The directory has to be made first, since a file
        // stream does not create one.
        std::ofstream(dataDir / "stores" / "Trobble" / "Snorvel.json") << c.json;
        log->allow("unlockData");
        load();
        EXPECT_EQ(unlockData(), c.after);
        tap("play_btn");
        EXPECT_EQ(clip("level_1")->currentFrame(), c.level1Frame);
        // Ends this module so that the next case loads a new one, which then reads the next file.
        unload();
    }
}

TEST_F(TrobbleFlowTest, InstructionsShowTheTextsWithRoomForTheHintWord) {
    load();
    tap("play_btn");
    tap("level_0");
    ASSERT_TRUE(screenIs<InstructionScreen>());
    EXPECT_EQ(text("inst_title_txt"), "INSTRUCTIONS");
    EXPECT_EQ(text("inst_hint"), "Hints");
    EXPECT_EQ(text("inst_0"), std::string(18, ' ') + "should be tapped on to know how to prank.");
    EXPECT_EQ(text("inst_1"), "Tap on objects as per the hints.");
    EXPECT_EQ(text("inst_2"), "Keep an eye on the timer");
    EXPECT_EQ(entries(), (std::vector<std::string>{"event TRB - Start Game"}))
        << "the level-start event waits for start_btn";
    tap("start_btn");
    EXPECT_EQ(entries(), (std::vector<std::string>{"event TRB - Start Game",
                                                   "event TRB - Start (1) Source=Level Selection Screen",
                                                   "timedStart TRB - Level 1 - Time"}));
}

TEST_F(TrobbleFlowTest, WithoutAHostTextsFallBackHintsStayEmptyAndNoAchievementIsPassedOn) {
    load(false);
    EXPECT_TRUE(main->vars().hints.empty());
    EXPECT_FALSE(main->vars().texts);
    // Called directly, because no win is needed to show that the call gets by without a host and
    // hands nothing on.
    main->unlockAchievement("ACH_8");
    EXPECT_TRUE(host.achievements.empty());
}

// Without level texts only the title and the level select fall back; level texts that lack an attribute
// leave that field empty, the fallback included.
TEST_F(TrobbleFlowTest, MissingTextsShowTheFallbackOrNothing) {
    auto bare = platform::XmlDocument::fromBytes("<Record><Row/></Record>", "bare.xml");
    ASSERT_TRUE(bare);
    const struct {
        const char* name;
        bool withHost;
        const char* play;
        const char* select;
    } cases[] = {{"no host", false, "PLAY", "LEVEL SELECT"}, {"a Row without attributes", true, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for both cases, but the first one loads without the host, so the bare record matters
        // to the second alone.
        host.texts = bare->root();
        load(c.withHost);
        EXPECT_EQ(text("play_btn.play_txt"), c.play);
        tap("play_btn");
        EXPECT_EQ(text("select_txt"), c.select);
        tap("level_0");
        // The 18 blanks are put in front of the text by the code and do not come from the record,
        // so inst_0 still has them when its attribute is missing. Without a host the field stays
        // wholly empty.
        for (const char* field : {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
            EXPECT_EQ(text(field),
                      c.withHost && std::string_view(field) == "inst_0" ? std::string(18, ' ') : "")
                << field;
        tap("start_btn");
        EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
        playLevel();
        ASSERT_TRUE(screenIs<WinScreen>());
        EXPECT_EQ(text("go_txt"), "");
        EXPECT_EQ(text("rateus_btn.ru_txt"), "");
        tap("playagain_btn");
        // The clock starts at 3:40, which is 3 * 60 + 40 = 220 seconds, so waiting that long
        // without a tap loses the replayed level.
        seconds(220);
        ASSERT_TRUE(screenIs<LoseScreen>());
        EXPECT_EQ(text("go_txt"), "");
        EXPECT_EQ(text("rateus_btn.ru_txt"), "");
        unload();
    }
}

TEST_F(TrobbleFlowTest, TheWholeFlowWithItsRequestsAnalyticsAndStore) {
    load();
    toLevel1();
    EXPECT_TRUE(isLooping("snd_0"));
    EXPECT_FALSE(isLooping("IntroSound"));
    // The level select asks for the banner and the play screen for the small one; the title and
    // the instructions ask for nothing.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER", "SHOWMINIBANNER"}));
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");

    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(text("go_txt"), "LEVEL COMPLETE");
    EXPECT_EQ(text("rateus_btn.ru_txt"), "Rate\rUs!");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip*>(screenArt())->currentFrame(), 1);
    EXPECT_TRUE(isLooping("IntroSound"));
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER"}));
    // The win is already in the store while the win screen is up, without the module being
    // unloaded.
    EXPECT_EQ(unlockData()[1], true);
    EXPECT_TRUE(host.achievements.empty());

    for (const char* b : {"moregames_btn", "rateus_btn", "ach_btn"}) tap(b);
    EXPECT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"}));

    tap("next_btn");  // level 2, no instructions
    ASSERT_TRUE(screenIs<GameScreen>());
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_TRUE(isLooping("snd_1"));
    // Leaving an end screen takes back the SHOWYOYO it had sent, before the play screen makes its
    // own request.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWMINIBANNER"}));

    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_8"}));
    // Thrown away on purpose, here and after the next win, so that the check after next_btn sees
    // that button's request alone.
    takeRequests();
    tap("playagain_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    playLevel();
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_8", "ACH_8"})) << "every win of level 2";
    takeRequests();
    // There is no level after the second, so the same button that started level 2 now asks the hub
    // to go home.
    tap("next_btn");
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HOME"}));

    // The order within a level is fixed: start event, then timer start, and later the result
    // event, then timer end. The first start names the level select as its source, while next_btn
    // and playagain_btn both give the end screen.
    EXPECT_EQ(entries(), (std::vector<std::string>{
                             "event TRB - Start Game",
                             "event TRB - Start (1) Source=Level Selection Screen",
                             "timedStart TRB - Level 1 - Time",
                             "event TRB - Win (1)",
                             "timedEnd TRB - Level 1 - Time",
                             "event TRB - Start (2) Source=End Screen",
                             "timedStart TRB - Level 2 - Time",
                             "event TRB - Win (2)",
                             "timedEnd TRB - Level 2 - Time",
                             "event TRB - Start (2) Source=End Screen",
                             "timedStart TRB - Level 2 - Time",
                             "event TRB - Win (2)",
                             "timedEnd TRB - Level 2 - Time",
                         }));
}

TEST_F(TrobbleFlowTest, LoseScreenButtonsAndAPlayAgainAfterALoseOfLevel2) {
    std::filesystem::create_directories(dataDir / "stores" / "Trobble");
    // Written before load(), so level 2 is open at once and no win of level 1 is needed to reach
    // it.
    std::ofstream(dataDir / "stores" / "Trobble" / "Snorvel.json") << R"({"unlockData": [true, true]})";
    load();
    tap("play_btn");
    tap("level_1");  // straight to the play screen
    ASSERT_TRUE(screenIs<GameScreen>());
    seconds(220);
    ASSERT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(text("go_txt"), "GAME OVER");
    EXPECT_EQ(text("rateus_btn.ru_txt"), "Rate\rUs!");
    EXPECT_TRUE(isLooping("IntroSound"));
    // One request from the level select, one from the play screen, then the three that an end
    // screen sends on a loss just as on a win.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWBANNER", "SHOWMINIBANNER", "CHECKINTERSTITIAL",
                                                        "SHOWYOYO", "SHOWBANNER"}));
    for (const char* b : {"moregames_btn", "rateus_btn", "ach_btn"}) tap(b);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"SHOWMOREGAMES", "RATEUS", "ACHIEVEMENTS"}));
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true})) << "a lose never touches the store";

    tap("playagain_btn");
    ASSERT_TRUE(screenIs<GameScreen>());
    EXPECT_EQ(main->vars().LEVEL, 1u);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"HIDEYOYO", "SHOWMINIBANNER"}));
    // Kept in a variable because entries() builds a new vector on each call, and begin and end
    // iterators from two calls would not belong together.
    auto all = entries();
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"event TRB - Start (2) Source=End Screen",
                                        "timedStart TRB - Level 2 - Time"}));
    seconds(220);
    tap("select_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    // The first three come from the second loss, the last two from going back to the level select.
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"CHECKINTERSTITIAL", "SHOWYOYO", "SHOWBANNER",
                                                        "HIDEYOYO", "SHOWBANNER"}));
    all = entries();
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              (std::vector<std::string>{"event TRB - Lose (2)", "timedEnd TRB - Level 2 - Time"}));
}

TEST_F(TrobbleFlowTest, Level2StaysUnlockedAcrossARestartAndASecondWinWritesTheSameValue) {
    load();
    toLevel1();
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    tap("select_btn");
    EXPECT_EQ(clip("level_1")->currentFrame(), 1);
    unload();

    load();  // the app restarts: a new module, the same store file
    tap("play_btn");
    EXPECT_EQ(clip("level_1")->currentFrame(), 1);
    tap("level_0");
    tap("start_btn");
    playLevel();
    ASSERT_TRUE(screenIs<WinScreen>());
    // Still seven entries with the same two open: the second win neither adds to the list nor
    // opens a third level.
    EXPECT_EQ(unlockData(), (std::vector<bool>{true, true, false, false, false, false, false}));
    tap("select_btn");
    tap("level_1");
    ASSERT_TRUE(screenIs<GameScreen>());
    // The source follows the way into the level, so it names the level select again although an
    // end screen was shown just before.
    EXPECT_EQ(main->vars().INGAME_FROM, "Level Selection Screen");
}

TEST_F(TrobbleFlowTest, AReloadStartsFromFreshStateAndPullsTheTextsAgain) {
    load();
    toLevel1();
    playLevel();
    tap("next_btn");
    EXPECT_EQ(main->vars().LEVEL, 1u);
    unload();
    // The host object outlives the module and still holds the calls of the first load; without
    // this the list below would contain both rounds.
    host.calls.clear();
    load();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"getHints", "getLevelText"}));
    EXPECT_EQ(main->vars().LEVEL, 0u);
    EXPECT_TRUE(main->vars().INGAME_FROM.empty());
    EXPECT_TRUE(screenIs<StartScreen>());
}

TEST_F(TrobbleFlowTest, AScreenChangeDropsTheOldScreensButtons) {
    load();
    // self() gives a shared pointer, which keeps the button alive after its screen is gone. A
    // plain pointer from part() could dangle by the time of the dispatch.
    auto oldPlay = part("play_btn")->self();
    tap("play_btn");
    ASSERT_TRUE(screenIs<SelectionScreen>());
    // Sent straight to the old button, since a tap through the stage could no longer reach it. A
    // listener left behind would run here and log a second start event.
    runtime::TouchEvent e(runtime::TouchEvent::TOUCH_TAP, 0, 0);
    oldPlay->dispatchEvent(e);
    EXPECT_TRUE(screenIs<SelectionScreen>());
    EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"TRB - Start Game"}));
}

}  // namespace
