#include "games/quessa/main.h"

#include "games/quessa/game_constants.h"
#include "games/quessa/game_screen.h"
#include "games/quessa/lose_screen.h"
#include "games/quessa/win_screen.h"

namespace quessa {

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::TOTAL_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT,
            // Three entries for seven levels: the list grows as levels are won.
            .unlockDefault = {true, false, false},
            .opensStoreFirst = true,
            .levelClassPrefix = common::LevelTimeline::CLASS_PREFIX,
            .levelMusicPrefix = "snd_",
            .menuMusic = "Intro_snd",
            .menuMusicAfterArt = true,
            .bannerBeforeLevelSelect = true};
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

}  // namespace quessa
