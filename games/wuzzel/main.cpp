#include "games/wuzzel/main.h"

#include "games/wuzzel/game_constants.h"
#include "games/wuzzel/screens.h"

namespace wuzzel {

common::FlowDef Main::flowDef() {
    // Three unlock entries for two levels, as the store has always been written.
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT,
            .unlockDefault = {true, false, false},
            .levelClassPrefix = "Level",
            .levelMusicPrefix = "Level_"};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

std::shared_ptr<kit::BaseScreen> Main::makeScreen(Screen screen) {
    switch (screen) {
        case Screen::Game:
            return std::make_shared<GameScreen>();
        case Screen::Win:
            return std::make_shared<WinScreen>();
        case Screen::Lose:
            return std::make_shared<LoseScreen>();
        default:
            return FlowMain::makeScreen(screen);
    }
}

}  // namespace wuzzel
