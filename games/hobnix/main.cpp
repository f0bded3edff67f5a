/*
 * Supplies the values that turn the common flow into Hobnix: its names, its music, its play screen
 * and the steps of its two end screens. The step tables stand at namespace scope, so they outlive
 * every FlowDef that refers to them.
 */
#include "games/hobnix/main.h"

#include "games/common/level_timeline.h"
#include "games/hobnix/game_constants.h"
#include "games/hobnix/game_screen.h"

namespace hobnix {

namespace {

using common::EndAction;

// The common end screens, with "End Screen" logged before the outcome.
constexpr common::EndStep WIN_STEPS[] = {
    {EndAction::MenuMusic},
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Next, "next_btn"},
    {EndAction::FlushStore},
    {EndAction::Adverts},
    {EndAction::Shop},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};
// Unlike a win, a loss offers no next level and has no FlushStore step; the art also comes before
// the music here.
constexpr common::EndStep LOSE_STEPS[] = {
    {EndAction::Art},
    {EndAction::MenuMusic},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};

}  // namespace

common::FlowDef flowDef() {
    return {.gameCode = "HBX",
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = "hobnix",
            .achievement = "ACH_1",
            .levelClassPrefix = common::LevelTimeline::CLASS_PREFIX,
            .menuMusic = "Intro_snd",
            .gameScreen = common::makeScreen<GameScreen>,
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS};
}

}  // namespace hobnix
