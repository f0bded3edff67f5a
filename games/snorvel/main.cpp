#include "games/snorvel/main.h"

#include "games/snorvel/game_constants.h"

namespace snorvel {

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

}  // namespace snorvel
