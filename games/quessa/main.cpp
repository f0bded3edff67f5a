#include "games/quessa/main.h"

#include "games/quessa/game_constants.h"
#include "games/quessa/game_screen.h"

namespace quessa {

namespace {

using common::EndAction;

// Buttons of its own names; "End Screen" before the outcome.
constexpr common::EndStep WIN_STEPS[] = {
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "levelSelect_btn"},
    {EndAction::Next, "nextLevel_btn"},
    {EndAction::SaveUnlock},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::MenuMusic},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};
constexpr common::EndStep LOSE_STEPS[] = {
    {EndAction::Art},
    {EndAction::PlayAgain, "tryAgain_btn"},
    {EndAction::Select, "levelSelect_btn"},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::MenuMusic},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};

}  // namespace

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
            .bannerBeforeLevelSelect = true,
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS,
            // The art's second frame tells that the last level is done.
            .winArtFrameAfterLast = 2};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

std::shared_ptr<kit::BaseScreen> Main::makeScreen(Screen screen) {
    if (screen == Screen::Game) return std::make_shared<GameScreen>();
    return FlowMain::makeScreen(screen);
}

}  // namespace quessa
