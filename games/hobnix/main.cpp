#include "games/hobnix/main.h"

#include "games/common/level_timeline.h"
#include "games/hobnix/game_constants.h"
#include "games/hobnix/game_screen.h"

namespace hobnix {

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT,
            .levelClassPrefix = common::LevelTimeline::CLASS_PREFIX,
            .menuMusic = "Intro_snd",
            .logsEndScreen = true};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

std::shared_ptr<kit::BaseScreen> Main::makeScreen(Screen screen) {
    if (screen == Screen::Game) return std::make_shared<GameScreen>();
    return FlowMain::makeScreen(screen);
}

}  // namespace hobnix
