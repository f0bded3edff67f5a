/*
 * Fills in the common game flow for this chapter: two levels, with only the first unlocked by
 * default, and GameScreen for play.
 */
#include "games/tombrel/main.h"

#include "games/tombrel/game_constants.h"
#include "games/tombrel/game_screen.h"

namespace tombrel {

common::FlowDef flowDef() {
    return {.gameCode = "TMB",
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = "tombrel",
            .achievement = "ACH_9",
            .unlockDefault = {true, false},
            .startButton = "start_btn",
            .gameScreen = common::makeScreen<GameScreen>};
}

}  // namespace tombrel
