/*
 * Runs the Plimbo level through scripts on the timeline's frames. The title's play button leads to
 * the instructions, whose start leads to LEVEL2, and that frame's script resets the level and arms
 * the first prank. From there nextPrank moves the scene and currentEvent on together, until
 * levelWon or timeOut freezes everything.
 */
#include "games/plimbo/mc_game_1.h"

#include <string>

#include "games/module/game_module.h"
#include "games/plimbo/plimbo_settings.h"
#include "games/timeline_shell/document_class.h"
#include "kit/utils/sound_manager.h"

namespace plimbo {

namespace {

constexpr int TITLE = 1;
constexpr int GAME = 2;
constexpr int NEXT_FRAME = 3;
constexpr int INSTRUCTION = 6;
constexpr int LEVEL2 = 7;
constexpr std::string_view LEVEL_LABEL = "LEVEL2";
constexpr int CROWD = 5;

// A null object fails the cast too, so callers may pass the result of a lookup unchecked.
void stopClip(runtime::DisplayObject* object) {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(object)) clip->stop();
}

// Reaches the clip and its direct children only; anything deeper needs a call of its own.
void stopWithChildren(runtime::MovieClip* clip) {
    if (!clip) return;
    clip->stop();
    for (auto& child : clip->children()) stopClip(child.get());
}

}  // namespace

mc_game_1::mc_game_1() : GameTimeline(GAME_TIMELINE) {
    level = 2;
    addFrameScript(TITLE, [this] { titleFrame(); });
    // This frame is only a junction: it sends the playhead straight on to the level.
    addFrameScript(GAME, [this] { gotoAndStop(LEVEL_LABEL); });
    addFrameScript(NEXT_FRAME, [this] { winFrame(); });
    addFrameScript(INSTRUCTION, [this] { showInstructions(); });
    addFrameScript(LEVEL2, [this] { levelSetUp(); });
}

std::span<const common::LevelCall> mc_game_1::tapRows() const {
    // Events count from 1, rows from 0: event 3 reads PRANKS[2]. Outside 1 to 5 there are no rows,
    // so nothing can be tapped.
    if (currentEvent < 1 || currentEvent > static_cast<int>(PRANKS.size())) return {};
    return PRANKS[static_cast<std::size_t>(currentEvent - 1)].taps;
}

// ---- title and instructions

void mc_game_1::titleFrame() {
    stop();
    level = 2;
    playMusic("IntroSound");
    showPlayText();
    wirePlay();
}

void mc_game_1::onPlay() {
    logEvent("PLB - Game Start");
    request(games::requests::SHOWBANNER);
    gotoAndStop("instruction");
}

void mc_game_1::onStart() {
    gotoAndPlay(LEVEL_LABEL);
}

// ---- the level

void mc_game_1::levelSetUp() {
    stop();
    _frozen = false;
    // Has to come before LEVEL_START runs below, which arms prankster_mc; afterwards it would take
    // that tap away again.
    disarmAll();

    currentEvent = 1;
    newClock();
    showTime();
    if (auto* sign = getChild<runtime::MovieClip>("time_up"))
        sign->gotoAndStop("OFF");
    else
        complain("time_up", "missing; the time-up sign is not shown");

    labelHint();
    wireHint();

    playMusic("Level_snd");
    startClock();
    common::runSteps(LEVEL_START.steps, *this);

    logEvent("PLB - Start (1)");
    logEvent("Start Screen");
    request(games::requests::SHOWMINIBANNER);
}

void mc_game_1::nextPrank() {
    if (currentEvent >= static_cast<int>(PRANKS.size())) return;
    // Not yet raised, currentEvent is already the index of the next row: after prank 1 it reads
    // PRANKS[1], "EVENT2", and then becomes 2. At 5 the check above has returned.
    const Prank& next = PRANKS[static_cast<std::size_t>(currentEvent)];
    if (auto* scene = getChild<runtime::MovieClip>(SCENE)) scene->gotoAndStop(next.sceneLabel);
    currentEvent += 1;
    closeHint();
}

void mc_game_1::levelWon() {
    // Freezes before the jump, because freeze finds the scene by name among the current children.
    freeze();
    gotoAndStop("next");
}

void mc_game_1::winFrame() {
    stop();
    playMusic("IntroSound");
    showLevelWin();
}

void mc_game_1::timeOut() {
    freeze();
    armGameOver();
    if (auto* sign = getChild<runtime::MovieClip>("time_up")) sign->gotoAndStop("ON");
}

void mc_game_1::freeze() {
    _frozen = true;
    stopClock();
    if (auto* scene = getChild<runtime::MovieClip>(SCENE)) {
        // The crowd's animations lie two levels below the scene, out of reach of the
        // stopWithChildren call on the scene, so each is stopped here by name.
        for (int i = 1; i <= CROWD; ++i)
            if (auto* member = scene->getChild<runtime::MovieClip>("crowd" + std::to_string(i) + "_mc"))
                stopClip(member->getChildByName("mc"));
        stopWithChildren(scene);
        // The scene's call has stopped the prank clip itself; this one also stops the clips inside
        // it.
        stopWithChildren(scene->getChild<runtime::MovieClip>("mc"));
    }
    unwireHint();
    disarmAll();
}

}  // namespace plimbo
