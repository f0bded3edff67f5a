#include "games/fendrak/main.h"

#include "games/fendrak/fendrak_screens.h"
#include "games/fendrak/game_constants.h"

namespace fendrak {

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT,
            .unlockDefault = {true, false, false},
            .opensStoreFirst = true,
            .levelClassPrefix = "Level",
            .levelMusicPrefix = "LevelSnd_",
            .menuMusic = "IntroSound",
            .menuMusicAfterArt = true,
            .bannerBeforeLevelSelect = true,
            .levelNumberInParentheses = false};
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

}  // namespace fendrak
