/*
 * Drives the frames of the game timeline and hands the base class the tap rows and hint index of
 * the current level. A level begins by way of "game", which reads the member level and jumps to
 * the matching level frame; there the flags, clock and hint are reset before the start steps run.
 * After that, taps and animation callbacks move the chain on until levelWon() or timeOut() leaves
 * the level frame.
 */
#include "games/kelbrin/mc_game_1.h"

#include <string>

#include "games/kelbrin/kelbrin_settings.h"
#include "games/module/game_module.h"
#include "games/timeline_shell/document_class.h"
#include "runtime/events/event.h"

namespace kelbrin {

namespace {
constexpr int LEVELS = 3;
}  // namespace

mc_game_1::mc_game_1() : GameTimeline(GAME_TIMELINE) {
    addFrameScript(TITLE, [this] { titleFrame(); });
    addFrameScript(GAME, [this] { gameFrame(); });
    addFrameScript(NEXT, [this] { showLevelWin(); });
    addFrameScript(GAME_OVER, [this] {
        stop();
        armGameOver();
    });
    addFrameScript(INSTRUCTION, [this] { showInstructions(); });
    // n is captured by value, so each level frame's script keeps its own number.
    for (int n = 1; n <= LEVELS; ++n) addFrameScript(LEVEL_FRAMES[n - 1], [this, n] { levelFrame(n); });
}

int mc_game_1::hintBase(int levelNum) {
    // Hints of the levels lie one after another: 0 to 1 for level 1, 2 to 4 for level 2, 5 to 7
    // for level 3. The third prank of level 2 has hintNo 2 and so shows hint 2 + 2 = 4.
    static constexpr int BASES[] = {0, 2, 5};
    return levelNum >= 1 && levelNum <= LEVELS ? BASES[levelNum - 1] : 0;
}

std::span<const common::LevelCall> mc_game_1::tapRows() const {
    if (level < 1 || level > LEVELS) return {};
    return LEVEL_TAPS[static_cast<std::size_t>(level - 1)];
}

// ---- title, instructions and the level start

void mc_game_1::titleFrame() {
    stop();
    newClock();
    level = 1;
    playMusic("WinSound");
    wirePlay();
    // When the timeline is already on the stage there is no later arrival to wait for, so the
    // handler is called directly.
    if (stage())
        onAddedToStage();
    else
        addEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &mc_game_1::onAddedToStage));
}

void mc_game_1::onAddedToStage() {
    removeEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &mc_game_1::onAddedToStage));
    // The timeline may have left the title before it reached the stage.
    if (currentFrame() == TITLE) showPlayText();
}

void mc_game_1::onPlay() {
    logEvent("KLB - Start Game");
    if (auto* doc = document())
        doc->qloLevelSelect();
    else
        complain("playBtn", "not on a document; no level select");
    request(games::requests::SHOWBANNER);
}

void mc_game_1::onStart() {
    level = 1;
    // Goes through "game" rather than straight to "LEVEL1", so that its script does the music, the
    // range check and the logging.
    gotoAndStop("game");
}

void mc_game_1::gameFrame() {
    // No clock of a level left behind may end the next one.
    stopClock();
    playMusic("GameSound");
    stop();
    if (level < 1 || level > LEVELS) {
        complain("game", "level " + std::to_string(level) + " does not exist; nothing started");
        return;
    }
    const std::string levelName = std::to_string(level);
    gotoAndPlay("LEVEL" + levelName);
    platform::AnalyticsParams params;
    if (auto& from = timeline_shell::DocumentClass::cameFrom) params.emplace_back("Source", *from);
    logEvent("KLB - Start (" + levelName + ")", params);
    logEvent("Start Screen");
}

void mc_game_1::levelFrame(int levelNum) {
    stop();
    playMusic("Level_" + std::to_string(levelNum));
    clearFlags();
    newClock();
    // Must precede labelHint(), because hintIndex() adds hintNo to the level's base.
    hintNo = 0;
    showTime();
    labelHint();
    wireHint();
    startClock();
    request(games::requests::SHOWMINIBANNER);
    // Runs last, so the first target is armed with the flags cleared and the clock started.
    common::runSteps(LEVEL_STARTS[static_cast<std::size_t>(levelNum - 1)].steps, *this);
}

// ---- the chain's turns

void mc_game_1::nextPrank() {
    // Has no upper bound of its own: NEXT_PRANK stands in one callback of level 1 and in two each
    // of levels 2 and 3, which matches the hint ranges in hintBase().
    hintNo += 1;
    closeHint();
}

void mc_game_1::levelWon() {
    gotoAndStop("next");
}

void mc_game_1::timeOut() {
    stopClock();
    gotoAndStop("gameOver");
}

}  // namespace kelbrin
