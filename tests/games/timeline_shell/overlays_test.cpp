/*
 * Tests the win and lose overlays of both modules: what they send on opening, what each button
 * does, and when progress reaches the store. A test opens an overlay with win or lose, taps its
 * buttons by name, and compares the trace, which gathers requests, achievements and analytics
 * events in the order they were sent. The two modules differ in that order, in button names and in
 * where the buttons lead, so tables pair each case with its module.
 */
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_win.h"

#include "shell_fixture.h"

namespace shell_test {
namespace {

class OverlaysTest : public ShellFixture {};

// The order of what each overlay sends as it opens: the hub shows adverts in that order, and the analytics
// dashboards count the events in it.
TEST_F(OverlaysTest, OpeningSendsRequestsAchievementsAndAnalyticsInEachModulesOrder) {
    const Trace REQUESTS = {"request CHECKINTERSTITIAL", "request SHOWYOYO", "request SHOWBANNER"};
    // Puts the three requests, the same in all cases, between what comes before and after them.
    // Only the KELBRIN win of level 3 has something in front: its achievement goes out before the
    // requests, while that of PLIMBO follows them.
    auto with = [&](Trace before, Trace after) {
        Trace t = std::move(before);
        t.insert(t.end(), REQUESTS.begin(), REQUESTS.end());
        t.insert(t.end(), after.begin(), after.end());
        return t;
    };
    // The number in the event is not always the level: PLIMBO reports (1) for its level 2, while
    // KELBRIN reports the level itself.
    const struct {
        const ShellConfig* config;
        bool won;
        int level;
        Trace expected;
    } cases[] = {
        {&PLIMBO, false, 2, with({}, {"event PLB - Lose (1)", "event End Screen"})},
        {&PLIMBO, true, 2, with({}, {"achievement ACH_2", "event PLB - Win (1)", "event End Screen"})},
        {&KELBRIN, false, 1, with({}, {"event End Screen", "event KLB - Lose (1)"})},
        {&KELBRIN, false, 2, with({}, {"event End Screen", "event KLB - Lose (2)"})},
        {&KELBRIN, true, 1, with({}, {"event End Screen", "event KLB - Win (1)"})},
        {&KELBRIN, true, 2, with({}, {"event End Screen", "event KLB - Win (2)"})},
        {&KELBRIN, true, 3, with({"achievement ACH_5"}, {"event End Screen", "event KLB - Win (3)"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(moduleName(*c.config) + (c.won ? " win " : " lose ") + std::to_string(c.level));
        load(*c.config);
        // Something must be playing first, so that a list holding only the overlay's music proves
        // the game's sound was taken off.
        kit::SoundManager::callBack().playSound("GameSound");
        takeTrace();
        if (c.won)
            win(c.level);
        else
            lose(c.level);
        EXPECT_EQ(takeTrace(), c.expected);
        EXPECT_EQ(listedSounds(), (std::vector<std::string>{std::string(c.config->overlayMusic)}));
        // The two overlays are of different classes; the casts give both branches of the choice
        // one common type.
        runtime::MovieClip* overlay = c.won
                                          ? static_cast<runtime::MovieClip*>(document->customLevelWin.get())
                                          : static_cast<runtime::MovieClip*>(document->customGameOver.get());
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(text(overlay, "go_txt"), c.won ? "LEVEL COMPLETE" : "GAME OVER");
        EXPECT_EQ(text(overlay, "rateus_btn.ru_txt"), "Rate\rUs!");
        frames(10);
        EXPECT_EQ(overlay->currentFrame(), 1);
    }
}

// Every button of both overlays of both modules: what it sends and where the game goes.
TEST_F(OverlaysTest, Buttons) {
    // overlayStays is true for the buttons that only send a request and leave the screen alone.
    // "next_btn" depends on the module and level: KELBRIN goes from 2 to 3 but asks for HOME after
    // 3, its last level, and PLIMBO asks for HOME after level 2.
    const struct {
        const ShellConfig* config;
        bool won;
        int level;
        const char* button;
        Trace expected;
        bool overlayStays;
        bool levelSelectShown;
    } cases[] = {
        {&PLIMBO, false, 2, "btn_playAgain", {"request HIDEYOYO", "game 2"}, false, false},
        {&PLIMBO, true, 2, "btn_playAgain", {"request HIDEYOYO", "game 2"}, false, false},
        {&PLIMBO, true, 2, "next_btn", {"request HOME"}, true, false},
        {&PLIMBO, false, 2, "moregames_btn", {"request SHOWMOREGAMES"}, true, false},
        {&PLIMBO, true, 2, "rateus_btn", {"request RATEUS"}, true, false},
        {&PLIMBO, false, 2, "ach_btn", {"request ACHIEVEMENTS"}, true, false},
        {&KELBRIN, false, 2, "playagain_btn", {"request HIDEYOYO", "game 2 from End Screen"}, false, false},
        {&KELBRIN, true, 1, "playagain_btn", {"request HIDEYOYO", "game 1 from End Screen"}, false, false},
        {&KELBRIN, true, 1, "next_btn", {"request HIDEYOYO", "game 2 from End Screen"}, false, false},
        {&KELBRIN, true, 2, "next_btn", {"request HIDEYOYO", "game 3 from End Screen"}, false, false},
        {&KELBRIN, true, 3, "next_btn", {"request HOME"}, true, false},
        {&KELBRIN, false, 3, "select_btn", {"request HIDEYOYO"}, false, true},
        {&KELBRIN, true, 2, "select_btn", {"request HIDEYOYO"}, false, true},
        {&KELBRIN, true, 3, "moregames_btn", {"request SHOWMOREGAMES"}, true, false},
        {&KELBRIN, false, 1, "rateus_btn", {"request RATEUS"}, true, false},
        {&KELBRIN, true, 1, "ach_btn", {"request ACHIEVEMENTS"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(moduleName(*c.config) + (c.won ? " win " : " lose ") + std::to_string(c.level) + " " +
                     c.button);
        load(*c.config);
        game()->level = c.level;
        if (c.won)
            win(c.level);
        else
            lose(c.level);
        // A shared pointer and not a raw one, because many of the buttons make the document drop
        // the overlay and its parent is read after the tap.
        std::shared_ptr<runtime::MovieClip> overlay =
            c.won ? std::shared_ptr<runtime::MovieClip>(document->customLevelWin)
                  : std::shared_ptr<runtime::MovieClip>(document->customGameOver);
        ASSERT_NE(overlay, nullptr);
        // Removes what opening the overlay sent, which the test above covers.
        takeTrace();
        tap(overlay.get(), c.button);
        EXPECT_EQ(takeTrace(), c.expected);
        // Compares two truth values, so a button that closes an overlay meant to stay fails just
        // as one that leaves it open.
        EXPECT_EQ(overlay->parent() == document.get(), c.overlayStays);
        EXPECT_EQ(document->customLevelSelect != nullptr, c.levelSelectShown);
        if (c.levelSelectShown) {
            EXPECT_FALSE(DocumentClass::cameFrom);  // select does not write it
        }
    }
}

TEST_F(OverlaysTest, EachPlimboWinHandsOverTheAchievementAgainAndNeverWritesTheStore) {
    load(PLIMBO);
    auto file = storeFile();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The file is dated a day back, so any write would show in its time, even one that puts the
    // same bytes there.
    auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(file, written);
    std::string bytes = readFile(file);
    for (int round = 0; round < 2; ++round) {
        win(2);
        tap(document->customLevelWin.get(), "btn_playAgain");
        lose(2);
        tap(document->customGameOver.get(), "btn_playAgain");
    }
    // Loading again must not write either, and the win after it must hand over the achievement
    // once more.
    load(PLIMBO);
    win(2);
    Trace t = takeTrace();
    // Two wins in the loop and one after the reload make 3; the two losses add none. The trace is
    // first taken here, so it reaches back over both loads.
    EXPECT_EQ(std::count(t.begin(), t.end(), "achievement ACH_2"), 3);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_EQ(readFile(file), bytes);
}

TEST_F(OverlaysTest, EachKelbrinWinOfTheLastLevelHandsOverTheAchievementAndFlushes) {
    load(KELBRIN);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // With the file gone, only a real write can bring it back, which shows the flush although
        // the data is the same as before.
        std::filesystem::remove(storeFile());
        game()->level = 3;
        win(3);
        EXPECT_TRUE(std::filesystem::exists(storeFile()));  // flushed although nothing changed
        tap(document->customLevelWin.get(), "playagain_btn");
    }
    Trace t = takeTrace();
    EXPECT_EQ(std::count(t.begin(), t.end(), "achievement ACH_5"), 2);
    // Winning level 3 opens nothing further, and level 2 stays locked because it was never opened
    // by a win of level 1.
    EXPECT_EQ(storedData()["levelCompleted"], platform::Value(platform::Value::Array{true, false, false}));
}

TEST_F(OverlaysTest, WinningKelbrinLevelsUnlocksTheNextOnesInTheStore) {
    load(KELBRIN);
    win(1);
    tap(document->customLevelWin.get(), "playagain_btn");
    // Winning the same level twice must open level 2 only, not one more level for each win.
    win(1);
    EXPECT_EQ(GameObj::_levelCompleted, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(storedData()["levelCompleted"], platform::Value(platform::Value::Array{true, true, false}));
    tap(document->customLevelWin.get(), "next_btn");
    win(2);
    // The reload reads the arrays from the file again, so the last check proves that the win of
    // level 2 was stored and not just held in memory.
    load(KELBRIN);
    EXPECT_EQ(GameObj::_levelCompleted, (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace shell_test
