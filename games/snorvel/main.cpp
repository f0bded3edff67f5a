#include "games/snorvel/main.h"

namespace snorvel {

common::FlowDef flowDef() {
    return {.gameCode = "SNV",
            .maxLevels = 2,
            // The module's store; the Trobble module's store of the same name is its own.
            .gameName = "Snorvel",
            .achievement = "ACH_7"};
}

}  // namespace snorvel
