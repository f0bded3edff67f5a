#include "games/tombrel/main.h"

#include "games/tombrel/game_constants.h"
#include "games/tombrel/game_screen.h"

namespace tombrel {

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT,
            .unlockDefault = {true, false},
            .startButton = "start_btn"};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

std::shared_ptr<kit::BaseScreen> Main::makeScreen(Screen screen) {
    if (screen == Screen::Game) return std::make_shared<GameScreen>();
    return FlowMain::makeScreen(screen);
}

}  // namespace tombrel
