#include <gtest/gtest.h>

#include "fendrak_fixture.h"
#include "games/fendrak/fendrak_levels.h"
#include "games/fendrak/prank_tables.h"

namespace fendraktest {
namespace {

using common::GoButtonLevel;

// Plain level art: every object a box of its own in a row, the prank clips as long as their last stop
// with their labels, the common parts of a level.
std::string box(const std::string& name, int x, int y, const std::string& use = "Box") {
    return "{\"use\": \"" + use + "\", \"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + "}";
}

// The clip is exactly as long as its last stop, so that stop is also its final frame. labels must
// be ready-made JSON members. A child is placed as a two-frame clip under its own name, so that
// the level can find and move it; with no child a tiny box fills the frame.
std::string clipSymbol(const common::PrankClipDef& def, const std::string& labels, const std::string& child) {
    std::string s = "\"" + std::string(def.name) + "\": {\"frames\": " + std::to_string(def.lastStop()) +
                    ", \"labels\": {" + labels + "}, \"layers\": [[{\"place\": [";
    s += child.empty() ? "{\"rect\": [0, 0, 4, 4], \"fill\": \"#000000\"}" : box(child, 0, 0, "TwoFrames");
    return s + "]}]]}";
}

// Gives the five events one frame each, in a row from firstEventFrame. With 2, event1 stands on
// frame 2 and event5 on frame 6, which is also the last; with 1 they take frames 1 to 5.
std::string levelSymbol(int level, const std::vector<std::string>& objects, int firstEventFrame) {
    std::string s = "\"Level" + std::to_string(level) +
                    "\": {\"frames\": " + std::to_string(firstEventFrame + 4) + ", \"labels\": {";
    for (int k = 1; k <= 5; ++k)
        s += std::string(k > 1 ? ", " : "") + "\"event" + std::to_string(k) +
             "\": " + std::to_string(firstEventFrame + k - 1);
    s += "}, \"layers\": [[{\"place\": [";
    int i = 0;
    // Ten objects to a row, 110 apart for boxes 100 wide, so they don't overlap and a tap meets
    // one object. Index 0 lands at (130, 200), index 9 at (1120, 200), and index 10 would start
    // the row at y 310.
    for (const auto& o : objects) s += box(o, 130 + (i % 10) * 110, 200 + (i / 10) * 110) + ", ", ++i;
    // Each eventN_mc uses the symbol named by entry N - 1 of the level's table, the same name
    // under which clipSymbol defines the clip. A change in a table therefore reaches both.
    for (int k = 1; k <= 5; ++k)
        s += box("event" + std::to_string(k) + "_mc", 130 + (k - 1) * 110, 600,
                 std::string((level == 0 ? fendrak::LEVEL0_CLIPS
                                         : fendrak::LEVEL1_CLIPS)[static_cast<std::size_t>(k - 1)]
                                 .name)) +
             ", ";
    // The two onlookers belong to the gym alone; its test reads their idle and laugh labels.
    if (level == 1)
        s += box("char_1", 800, 600, "Onlooker") + ", " + box("char_2", 900, 600, "Onlooker") + ", ";
    s += box("lets_Start", 0, 0, "GoOverlay") + ", " + box("a_mc", 600, 20, "Clock") + ", " +
         box("lose_pop_mc", 400, 600) + ", " + box("hint_btn", 1100, 20, "HintButton") + ", " +
         box("effect_mc", 0, 0, "Effect");
    return s + "]}]]}";
}

std::string levelLibrary() {
    std::string s = placeholder::libraryText();
    // Cuts from the comma before Level0 up to the brace that closes the symbols, so the map stays
    // well formed. Both positions are worked out before erase changes the text.
    s.erase(s.find(", \"Level0\""), s.find("}, \"sounds\"") - s.find(", \"Level0\""));
    std::string symbols =
        "\"Box\": [{\"rect\": [0, 0, 100, 100], \"fill\": \"#888888\"}], "
        "\"TwoFrames\": {\"frames\": 2, \"layers\": [[{\"place\": {\"rect\": [0, 0, 4, 4], \"fill\": "
        "\"#00ff00\"}}]]}, "
        "\"Onlooker\": {\"frames\": 2, \"labels\": {\"idle\": 1, \"laugh\": 2}, \"layers\": [[{\"place\": "
        "{\"rect\": [0, 0, 50, 50], \"fill\": \"#ff00ff\"}}]]}, "
        "\"GoOverlay\": [" +
        box("goButton", 500, 600) +
        "], "
        "\"Clock\": [" +
        placeholder::text("timer_txt", 0, 0, 100, 40) +
        "], "
        "\"Effect\": {\"frames\": 4, \"stops\": [1, 4], \"layers\": [[{\"place\": {\"circle\": [0, 0, 5], "
        "\"fill\": \"#ffff00\"}}]]}, "
        "\"HintLabel\": [" +
        placeholder::text("hint_txt", 0, 0, 100, 40) +
        "], "
        "\"PanelAnim\": {\"frames\": 3, \"layers\": [[{\"place\": {\"rect\": [0, 0, 4, 4], \"fill\": "
        "\"#ffffff\"}}]]}, "
        "\"Panel\": {\"frames\": 15, \"layers\": [[{\"place\": [" +
        placeholder::text("hint_txt", 0, 0, 300, 60) +
        ", {\"use\": \"PanelAnim\", \"name\": \"mc\"}]}]]}, "
        "\"HintButton\": {\"frames\": 2, \"layers\": [[{\"place\": [{\"rect\": [0, 0, 100, 60], \"fill\": "
        "\"#ffcc00\"}, "
        "{\"use\": \"HintLabel\", \"name\": \"mc\"}, {\"use\": \"Panel\", \"name\": \"panel\", \"x\": 300, "
        "\"y\": 70}]}]]}, ";
    // One entry for each prank clip of level 0: the child it holds and the label it carries. The
    // position in both lists must match the clip's position in LEVEL0_CLIPS; an empty child means
    // none.
    const char* l0children[] = {"", "bug", "ballerina", "chair", "_door"};
    const char* l0labels[] = {"event1_click2", "event2_click2", "event3_click1", "event4_click1",
                              "event5_click1"};
    for (int k = 0; k < 5; ++k) {
        const auto& def = fendrak::LEVEL0_CLIPS[static_cast<std::size_t>(k)];
        symbols += clipSymbol(def, "\"" + std::string(l0labels[k]) + "\": 20", l0children[k]) + ", ";
    }
    // Gym clips carry two labels: the second-tap part at frame 20 and the over mark five frames
    // before the last stop. The first clip also holds the mission child.
    for (int k = 0; k < 5; ++k) {
        const auto& def = fendrak::LEVEL1_CLIPS[static_cast<std::size_t>(k)];
        std::string n = std::to_string(k + 1);
        symbols += clipSymbol(def,
                              "\"event" + n + "_click2\": 20, \"event" + n +
                                  "_over\": " + std::to_string(def.lastStop() - 5),
                              k == 0 ? "mission" : "") +
                   ", ";
    }
    // The events start at frame 2 here, so frame 1 has no label. The ten names are the five pairs
    // of objects tapped by the dance class test.
    symbols += levelSymbol(0,
                           {"_prankster", "_dietCola", "_cocroach", "_choreographer", "_instructor",
                            "_ballerina", "_prankster4", "_chair", "_prankster5", "_bDoor"},
                           2) +
               ", ";
    // The gym starts with event1 on frame 1. Level2 went out with the other bare levels, so a
    // plain box takes its name again.
    symbols += levelSymbol(1,
                           {"event1_boy", "event1_threadmill", "event2_boy", "event2_weights", "event3_boy",
                            "event3_rack", "event4_boy", "event4_bag", "event5_boy", "event5_machine"},
                           1) +
               ", \"Level2\": [{\"rect\": [0, 0, 10, 10], \"fill\": \"#000000\"}]";
    // Goes in just before the brace that closes the symbols, so a leading comma joins it to the
    // symbol before.
    s.insert(s.find("}, \"sounds\""), ", " + symbols.substr(0, symbols.size()));
    // Every sound the clips play.
    std::string sounds;
    // A sound used by several clips is written once, found by its name in quotes so that a longer
    // name containing it doesn't count as a match. Laugh is left out because the placeholder
    // library already has it.
    for (const auto* table : {&fendrak::LEVEL0_CLIPS, &fendrak::LEVEL1_CLIPS})
        for (const auto& def : *table)
            for (const auto& snd : def.sounds)
                if (sounds.find("\"" + std::string(snd.linkName) + "\"") == std::string::npos &&
                    snd.linkName != "Laugh")
                    sounds += ", \"" + std::string(snd.linkName) +
                              "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": 100}]}";
    // Lands after the last placeholder sound, inside the two closing braces; each added entry
    // brings its own comma.
    s.insert(s.size() - 2, sounds);
    return s;
}

class FendrakLevelTest : public FendrakTest {
  protected:
    void startLevel(int level, const std::string& library = levelLibrary()) {
        // Levels after the first are locked in a fresh store, so a full unlock list must be on
        // disk before the module loads. Level 0 needs no file but has the instruction screen to
        // pass.
        if (level > 0) {
            std::filesystem::create_directories(dataDir / "stores" / "Fendrak");
            std::ofstream(dataDir / "stores" / "Fendrak" / "glombery.json")
                << R"({"unlockData": [true, true, true]})";
        }
        load(true, library, nullptr);
        tap("play_btn");
        tap("level_" + std::to_string(level));
        if (level == 0) tap("start_btn");
        ASSERT_TRUE(game() && lvl()) << "level " << level;
    }
    // Null when the play screen isn't up or its level is of another class, so a test can check
    // both with one call.
    GoButtonLevel* lvl() const { return game() ? dynamic_cast<GoButtonLevel*>(game()->level()) : nullptr; }
    std::string clockText() const { return text("a_mc.timer_txt"); }
    // Taps the object, then lets the level see its frames.
    void tapAndRun(std::string_view name) {
        tap(name);
        frames(1);
    }
    // Plays on until the prank under way ends (or the screen changes).
    void untilNextPrank(int maxFrames = 600) {
        // The level pointer is compared before its eventID is read, so a level dropped by a screen
        // change isn't touched. Running out of frames raises no failure here; the checks after the
        // call show it.
        auto* l = lvl();
        int prank = l ? l->eventID : 0;
        for (int i = 0; i < maxFrames && lvl() == l && l->eventID == prank; ++i) frames(1);
    }
};

TEST_F(FendrakLevelTest, BeforeGoTheClockStandsAtFourMinutesNothingIsArmedAndTheHintWorks) {
    startLevel(0);
    EXPECT_EQ(clockText(), "4:00");
    seconds(5);
    EXPECT_EQ(clockText(), "4:00");
    // The soda can stays hidden, which shows that the tap on the prankster had no effect before
    // go.
    tapAndRun("_prankster");
    EXPECT_FALSE(part("_dietCola")->visible());
    tap("hint_btn.mc");
    // Gives the hint panel time to open before its text is read. Hint index 0 matches panel frame
    // 1.
    frames(12);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Prankster + Soda Can");
    EXPECT_EQ(clip("hint_btn.panel")->currentFrame(), 1);
}

TEST_F(FendrakLevelTest, TheClockCountsDownFromGoAndTheLossFollowsFourSecondsAfterTheLastTick) {
    startLevel(0);
    tap("lets_Start.goButton");
    EXPECT_FALSE(part("lets_Start")->visible());
    struct Case {
        double after;
        const char* reads;
    };
    // The waits add up: 1, 180, 231 and 239 seconds out of 240 leave 3:59, 1:00, 0:09 and 0:01.
    for (auto [after, reads] : {Case{1, "3:59"}, Case{179, "1:00"}, Case{51, "0:09"}, Case{8, "0:01"}}) {
        seconds(after);
        EXPECT_EQ(clockText(), reads);
    }
    EXPECT_FALSE(part("lose_pop_mc")->visible());
    int hidePause = 0;
    // Counts the event so that the time-out is seen to send it exactly once.
    lvl()->addEventListener(GoButtonLevel::HIDE_PAUSE_BTN,
                            runtime::Listener([&](runtime::Event&) { ++hidePause; }));
    seconds(1);
    // At zero the clock reads a bare 0, not 0:00.
    EXPECT_EQ(clockText(), "0");
    EXPECT_TRUE(part("lose_pop_mc")->visible());
    EXPECT_EQ(hidePause, 1);
    // The armed prop still works during the delay.
    tapAndRun("_prankster");
    EXPECT_TRUE(part("_dietCola")->visible());
    // This wait and the frame run by tapAndRun stay just short of the four-second delay, so the
    // play screen must still be up; the next 0.2 seconds carry it past.
    seconds(3.9);
    ASSERT_TRUE(game());
    seconds(0.2);
    ASSERT_TRUE(screenIs<common::LoseScreen>());
    int loses = 0;
    for (auto& e : analytics->entries()) loses += e.name == "FDN - Lose1";
    EXPECT_EQ(loses, 1);
}

TEST_F(FendrakLevelTest, TheDanceClassPlaysItsFivePranksInOrderAndTheLastTapStopsTheClock) {
    startLevel(0);
    tap("lets_Start.goButton");
    const std::pair<const char*, const char*> pranks[] = {{"_prankster", "_dietCola"},
                                                          {"_cocroach", "_choreographer"},
                                                          {"_instructor", "_ballerina"},
                                                          {"_prankster4", "_chair"},
                                                          {"_prankster5", "_bDoor"}};
    int k = 0;
    // The first object of a pair arms the prank and the second sets it off. Tapping the second one
    // first checks that the order is kept.
    for (auto [first, second] : pranks) {
        ++k;
        ASSERT_EQ(lvl()->eventID, k);
        EXPECT_EQ(lvl()->hintIndex(), k - 1);
        EXPECT_EQ(lvl()->currentLabel(), "event" + std::to_string(k));
        tapAndRun(second);  // not armed yet: nothing
        EXPECT_FALSE(clip("event" + std::to_string(k) + "_mc")->isPlaying());
        tapAndRun(first);
        tapAndRun(second);
        EXPECT_TRUE(clip("event" + std::to_string(k) + "_mc")->isPlaying()) << second;
        if (k == 5) {
            // Far past the clock's end: the stopped clock cannot lose the level.
            EXPECT_FALSE(lvl()->timer1->running());
            break;
        }
        untilNextPrank();
        // eventID counts from one, the hint index from zero and the panel's frames from one. After
        // prank k the hint index is k, so the panel stands on frame k + 1.
        EXPECT_EQ(clip("hint_btn.panel")->currentFrame(), k + 1);
    }
    // After the fifth prank no further one begins, so this wait ends when the win screen replaces
    // the level.
    untilNextPrank();
    ASSERT_TRUE(screenIs<common::WinScreen>());
}

TEST_F(FendrakLevelTest, TheGymCrowdLaughsAtEachPrankAndGoesBackToIdleOnTheNextFrame) {
    startLevel(1);
    EXPECT_EQ(lvl()->currentLabel(), "event1");
    tap("hint_btn.mc");
    frames(12);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Girl + Treadmill");
    tap("lets_Start.goButton");
    for (int k = 1; k <= 5; ++k) {
        std::string n = std::to_string(k);
        tapAndRun("event" + n + "_boy");
        EXPECT_TRUE(clip("event" + n + "_mc")->isPlaying());
        frames(12);
        EXPECT_FALSE(clip("event" + n + "_mc")->isPlaying()) << "the first-tap part stops";
        if (k == 1) {
            // The first tap also moves the mission child inside the clip on to its second frame.
            EXPECT_EQ(clip("event1_mc.mission")->currentFrame(), 2);
        }
        tapAndRun(k == 1   ? "event1_threadmill"
                  : k == 2 ? "event2_weights"
                  : k == 3 ? "event3_rack"
                  : k == 4 ? "event4_bag"
                           : "event5_machine");
        // Stops at the first frame that shows the laugh, because the crowd is back to idle once
        // the next prank begins and a later look would miss it.
        for (int i = 0; i < 300 && clip("char_1")->currentLabel() != "laugh"; ++i) frames(1);
        EXPECT_EQ(clip("char_1")->currentLabel(), "laugh") << k;
        EXPECT_EQ(clip("char_2")->currentLabel(), "laugh") << k;
        untilNextPrank();
        // After the last prank the level has given way to the win screen, so there is no crowd or
        // hint left to read. Before that, the gym's hints follow the five of level 0: after prank
        // 1 the index is 6.
        if (k < 5) {
            EXPECT_EQ(clip("char_1")->currentLabel(), "idle") << k;
            EXPECT_EQ(lvl()->hintIndex(), 5 + k);
        }
    }
    ASSERT_TRUE(screenIs<common::WinScreen>());
    int wins = 0;
    for (auto& e : analytics->entries()) wins += e.name == "FDN - Win2";
    EXPECT_EQ(wins, 1);
}

// A win inside the four seconds after the time-out stops the pending loss: it never follows the win.
TEST_F(FendrakLevelTest, AWinDuringTheLoseDelayIsNeverFollowedByTheLoss) {
    // The last gym prank ends two frames after its second tap, well inside the delay.
    std::string library = levelLibrary();
    // Must be the very text levelLibrary wrote for this label. The check that it is found comes
    // first, since replace throws on npos. Moved to 22, the label lies two frames after the
    // second-tap part at 20.
    const std::string over = "\"event5_over\": " + std::to_string(fendrak::LEVEL1_CLIPS[4].lastStop() - 5);
    ASSERT_NE(library.find(over), std::string::npos);
    library.replace(library.find(over), over.size(), "\"event5_over\": 22");
    startLevel(1, library);
    tap("lets_Start.goButton");
    const char* second[] = {"event1_threadmill", "event2_weights", "event3_rack", "event4_bag"};
    // Four pranks are played out and the fifth is left untouched, so the level can still be won
    // once the clock has run out.
    for (int k = 1; k <= 4; ++k) {
        tapAndRun("event" + std::to_string(k) + "_boy");
        frames(12);
        tapAndRun(second[k - 1]);
        untilNextPrank();
        ASSERT_EQ(lvl()->eventID, k + 1);
    }
    // The limit covers the whole four minutes, 240 seconds times 24; the time already spent on the
    // pranks makes the wait shorter.
    ASSERT_TRUE(until([&] { return part("lose_pop_mc")->visible(); }, 240 * 24));
    // Held past its screen, the level itself must not report the loss either.
    auto level = lvl()->self();
    int levelLoses = 0;
    // self() gives a shared hold on the level, so the listener can go on counting after the play
    // screen has let go of it.
    level->addEventListener(fendrak::LEVEL_LOSE, runtime::Listener([&](runtime::Event&) { ++levelLoses; }));
    tapAndRun("event5_boy");
    frames(12);
    tapAndRun("event5_machine");
    ASSERT_TRUE(until([&] { return screenIs<common::WinScreen>() != nullptr; }, 24))
        << "won inside the delay";
    // Waits longer than the four-second delay, so a loss still pending would have shown by now.
    seconds(6);
    EXPECT_TRUE(screenIs<common::WinScreen>());
    int wins = 0, loses = 0;
    for (auto& e : analytics->entries()) {
        wins += e.name == "FDN - Win2";
        loses += e.name == "FDN - Lose2";
    }
    // The analytics show that the flow took one win and no loss; levelLoses shows that the level
    // itself sent none.
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(loses, 0);
    EXPECT_EQ(levelLoses, 0);
}

}  // namespace
}  // namespace fendraktest
