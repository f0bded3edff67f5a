/*
 * Builds the settings that turn the common go-button level into one of the chapter's levels.
 * levelDef picks the pranks and the extras of the last level, goDef how the level is started and
 * pointed at; both take the same 1-based number.
 */
#include "games/dovrin/dovrin_levels.h"

#include "games/dovrin/prank_tables.h"

namespace dovrin {

namespace {

using namespace common::steps;

// At namespace scope so that it outlives the definition levelDef returns.
constexpr ClipScript START[] = {goTo("event1")};

}  // namespace

// level must be 1 to 4: it indexes PRANKS as level - 1, unchecked. Levels 1 to 3 get empty scripts
// and calls.
common::PrankLevelDef levelDef(int level) {
    bool graduation = level == 4;
    return {.pranks = PRANKS[level - 1],
            .timeSeconds = 200,
            .showsTapEffect = true,
            // The panel slides wherever it stands: a tap while it is open sends it to the same place again.
            .hint = {.closedX = 300,
                     .openX = -360,
                     .seconds = 0.4,
                     .opensOnlyWhenClosed = false,
                     .closesOnlyWhenOpen = false},
            .panelSteps = common::PanelSteps::CloseOnly,
            .tapSound = "tap_snd",
            .startSteps = START,
            .levelScripts =
                graduation ? std::span<const ClipScript>(LEVEL4_SCRIPTS) : std::span<const ClipScript>(),
            .calls = graduation ? std::span<const LevelCall>(LEVEL4_CALLS) : std::span<const LevelCall>()};
}

common::GoButtonDef goDef(int level) {
    return {.goOnPress = level > 1, .endsByScreen = true, .pointer = level > 1 ? "MousePT" : ""};
}

}  // namespace dovrin
