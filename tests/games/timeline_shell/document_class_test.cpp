/*
 * Loads the two modules, PLIMBO and KELBRIN, through the shared fixture and drives the document
 * class directly. Most tests follow one path: load builds the document, a call or a tap moves it,
 * and the trace, the overlay pointers or the sound list show what came of it. The document's
 * statics outlive a single document, so the tests also check what a new load does to them. Time
 * passes only as the tests step it, by frames.
 */
#include "games/timeline_shell/document_class.h"

#include "shell_fixture.h"

namespace shell_test {
namespace {

class DocumentClassTest : public ShellFixture {};

TEST_F(DocumentClassTest, TheGameTimelineStartsAfterTheHubsLoadHandlingWithTextsAndHints) {
    for (const ShellConfig* config : {&PLIMBO, &KELBRIN}) {
        SCOPED_TRACE(moduleName(*config));
        // The document stands stopped on frame 1 until the load is over.
        int frameAtCreation = 0;
        bool playingAtCreation = true, gameAtCreation = true;
        // Runs while load is still at work, so it catches the state before the load is over.
        // Clearing the host's calls here leaves only the later ones for the check below.
        created = [&](DocumentClass& doc) {
            frameAtCreation = doc.currentFrame();
            playingAtCreation = doc.isPlaying();
            gameAtCreation = doc.game_mc() != nullptr;
            host.calls.clear();
        };
        load(*config);
        EXPECT_EQ(frameAtCreation, 1);
        EXPECT_FALSE(playingAtCreation);
        EXPECT_FALSE(gameAtCreation);
        // The comparison covers the order as well: hints are asked for before the texts.
        EXPECT_EQ(host.calls, (std::vector<std::string>{"getHints", "getLevelText"}));
        EXPECT_EQ(document->currentFrameLabel(), "gameStart");
        EXPECT_EQ(game()->titleText, "PLAY");
        EXPECT_EQ(game()->titleHints, 2u);
        frames(30);
        EXPECT_EQ(document->currentFrameLabel(), "gameStart");  // it stays there
    }
    // The callback holds references to locals of the loop body, which are gone by now; a later
    // load would write through them.
    created = nullptr;
}

TEST_F(DocumentClassTest, WithoutAHostTextsStayUnsetAndAchievementsGoNowhere) {
    load(KELBRIN, false);
    EXPECT_FALSE(DocumentClass::texts);
    EXPECT_TRUE(DocumentClass::hints.empty());
    EXPECT_EQ(game()->titleText, "");
    document->unlockAchievement("ACH_5");
    // Winning level 3 is what hands over ACH_5 in this module when there is a host, so the check
    // below covers this way as well as the direct call.
    document->doLevelWin(0, 3);
    EXPECT_EQ(text(document->customLevelWin.get(), "go_txt"), "");
    EXPECT_EQ(text(document->customLevelWin.get(), "rateus_btn.ru_txt"), "");
    for (auto& line : takeTrace()) EXPECT_EQ(line.find("achievement"), std::string::npos) << line;
}

TEST_F(DocumentClassTest, StaticsStartFreshOnEveryLoad) {
    // The first load fills the statics and the next two lines dirty them by hand. The second load
    // runs without a host, so texts and hints left over from the first would show.
    load(KELBRIN);
    DocumentClass::cameFrom = "End Screen";
    GameObj::_levelCompleted[2] = true;  // changed in memory, never flushed
    load(KELBRIN, false);
    EXPECT_FALSE(DocumentClass::cameFrom);
    EXPECT_FALSE(DocumentClass::texts);
    EXPECT_TRUE(DocumentClass::hints.empty());
    EXPECT_EQ(GameObj::_levelCompleted, (std::vector<bool>{true, false, false}));
    // Changing the module must replace the arrays whole: two best scores here, where the other
    // module has six.
    load(PLIMBO);
    EXPECT_EQ(GameObj::_qloGameId, "1512");
    EXPECT_EQ(GameObj::_bestScore, (std::vector<double>{0, 2200}));
}

// The game-over delay counts frames of the document: t times the stage frame rate.
TEST_F(DocumentClassTest, TheLoseOverlayComesOnTheLastFrameOfTheDelayInSilence) {
    // The frame count is fps times t: 24 times 3 is 72, 30 times 3 is 90. The frame rate is set
    // before the load.
    const struct {
        double fps;
        unsigned t;
        int frames;
    } cases[] = {{24, 3, 72}, {24, 1, 24}, {30, 3, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames");
        stage->setFrameRate(c.fps);
        load(PLIMBO);
        kit::SoundManager::callBack().playSound("GameSound");
        // The short call leaves out the delay, so this case also checks its default: one second,
        // 24 frames at 24 fps.
        if (c.t == 1)
            document->doGameOver("gameOver", false);
        else
            document->doGameOver("gameOver", false, c.t, 2);
        // One frame short of the delay, 71 of 72, nothing may have changed yet; the single frame
        // after it must bring the overlay.
        frames(c.frames - 1);
        EXPECT_EQ(document->customGameOver, nullptr);
        EXPECT_EQ(listedSounds(), (std::vector<std::string>{"GameSound"}));  // the game goes on meanwhile
        frames(1);
        ASSERT_NE(document->customGameOver, nullptr);
        EXPECT_EQ(document->customGameOver->parent(), document.get());
        EXPECT_EQ(listedSounds(), (std::vector<std::string>{"IntroSound"}));
        // Twice the delay again, so a counter that started over would have added another overlay.
        // The two children are the game and the one overlay.
        frames(c.frames * 2);
        EXPECT_EQ(document->numChildren(), 2);  // one overlay: the delay is over for good
    }
}

TEST_F(DocumentClassTest, LevelMovesOfBothModules) {
    // levelBefore is what the game holds as the move begins. With 5 there, "game 2" shows a move
    // with a fixed target and "game 5" one that keeps the current level. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const struct {
        const ShellConfig* config;
        const char* what;
        void (*move)(DocumentClass&);
        int levelBefore;
        Trace expected;
    } cases[] = {
        {&PLIMBO, "startLevel(2)", [](DocumentClass& d) { d.startLevel(2); }, 1, {"game 2"}},
        {&PLIMBO, "skipLevel", [](DocumentClass& d) { d.skipLevel(); }, 2, {"game 3"}},
        {&PLIMBO, "playAgainWin", [](DocumentClass& d) { d.playAgainWin(); }, 5, {"game 2"}},
        {&PLIMBO, "playAgainLose", [](DocumentClass& d) { d.playAgainLose(); }, 5, {"game 5"}},
        {&PLIMBO, "qloGameOver", [](DocumentClass& d) { d.qloGameOver(); }, 5, {"game 2"}},
        {&PLIMBO, "qloGameOver(false)", [](DocumentClass& d) { d.qloGameOver(false); }, 5, {"game 2"}},
        {&KELBRIN, "startLevel(1)", [](DocumentClass& d) { d.startLevel(1); }, 3, {"instruction"}},
        {&KELBRIN, "startLevel(3)", [](DocumentClass& d) { d.startLevel(3); }, 1, {"game 3"}},
        {&KELBRIN, "skipLevel", [](DocumentClass& d) { d.skipLevel(); }, 2, {"game 3"}},
        {&KELBRIN, "qloGameOver(true)", [](DocumentClass& d) { d.qloGameOver(true); }, 1, {"game 1"}},
        {&KELBRIN, "qloGameOver(false)", [](DocumentClass& d) { d.qloGameOver(false); }, 2, {"game 2"}},
        {&KELBRIN,
         "levelSelectBtnHandler(1)",
         [](DocumentClass& d) { d.levelSelectBtnHandler(1); },
         2,
         {"instruction"}},
        {&KELBRIN,
         "levelSelectBtnHandler(2)",
         [](DocumentClass& d) { d.levelSelectBtnHandler(2); },
         1,
         {"game 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(moduleName(*c.config) + " " + c.what);
        load(*c.config);
        game()->level = c.levelBefore;
        // Drops what loading recorded, so the comparison sees the move alone.
        takeTrace();
        c.move(*document);
        EXPECT_EQ(takeTrace(), c.expected);
        EXPECT_FALSE(game()->isPlaying());
    }
}

// Level 1 always passes through its instructions, also when it was played before; play again skips them.
TEST_F(DocumentClassTest, KelbrinLevelOneThroughTheInstructionsAndPlayAgainWithout) {
    load(KELBRIN);
    document->startLevel(1);
    EXPECT_EQ(game()->level, 1);
    game()->level = 1;  // the instructions' start button
    game()->gotoAndStop("game");
    win(1);
    tap(document->customLevelWin.get(), "playagain_btn");
    document->startLevel(1);
    // The whole route in one trace: "game 1 from End Screen" is play again going straight into the
    // level, and the last "instruction" is the second startLevel(1).
    EXPECT_EQ(takeTrace(), (Trace{"instruction", "game 1", "request CHECKINTERSTITIAL", "request SHOWYOYO",
                                  "request SHOWBANNER", "event End Screen", "event KLB - Win (1)",
                                  "request HIDEYOYO", "game 1 from End Screen", "instruction"}));
}

TEST_F(DocumentClassTest, OverlaysGoAboveWhateverIsShownAndAllLeaveTogether) {
    load(KELBRIN);
    lose(2);
    document->doLevelWin(0, 2);
    // Copies of the shared pointers keep both overlays alive after the document lets go of them,
    // so their parents can still be read. From here on the two names hide the fixture's helpers
    // lose and win, which is why lose(2) is called before.
    auto lose = document->customGameOver;
    auto win = document->customLevelWin;
    ASSERT_TRUE(lose && win);
    // The win overlay was opened later and must lie above the other, which means a higher child
    // index.
    EXPECT_LT(document->getChildIndex(lose.get()), document->getChildIndex(win.get()));
    document->doLevelWin(0, 2);  // the shown overlay is used again
    EXPECT_EQ(document->customLevelWin, win);
    document->qloSkipLevel();
    EXPECT_EQ(document->customGameOver, nullptr);
    EXPECT_EQ(document->customLevelWin, nullptr);
    EXPECT_EQ(lose->parent(), nullptr);
    EXPECT_EQ(win->parent(), nullptr);
    // The game alone is left.
    EXPECT_EQ(document->numChildren(), 1);
}

TEST_F(DocumentClassTest, PlimboHasNoLevelSelect) {
    // The call is answered with a log line and leaves no overlay behind.
    load(PLIMBO);
    document->qloLevelSelect();
    EXPECT_EQ(document->customLevelSelect, nullptr);
    EXPECT_TRUE(log.contains("no level select"));
}

}  // namespace
}  // namespace shell_test
