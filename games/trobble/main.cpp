#include "games/trobble/main.h"

namespace trobble {

common::FlowDef flowDef() {
    return {.gameCode = "TRB",
            .maxLevels = 2,
            // The module's store; the Snorvel module's store of the same name is its own.
            .gameName = "Snorvel",
            .achievement = "ACH_8"};
}

}  // namespace trobble
