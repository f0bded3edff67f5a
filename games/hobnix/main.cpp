#include "games/hobnix/main.h"

#include "games/common/level_timeline.h"
#include "games/hobnix/game_constants.h"
#include "games/hobnix/game_screen.h"

namespace hobnix {

namespace {

using common::EndAction;

// The common end screens, with "End Screen" logged before the outcome.
constexpr common::EndStep WIN_STEPS[] = {
    {EndAction::MenuMusic},
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Next, "next_btn"},
    {EndAction::FlushStore},
    {EndAction::Adverts},
    {EndAction::Shop},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};
constexpr common::EndStep LOSE_STEPS[] = {
    {EndAction::Art},
    {EndAction::MenuMusic},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};

}  // namespace

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = GameConstants::MAX_LEVELS,
            .gameName = GameConstants::GAME_NAME,
            .achievement = GameConstants::ACHIEVEMENT,
            .levelClassPrefix = common::LevelTimeline::CLASS_PREFIX,
            .menuMusic = "Intro_snd",
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

std::shared_ptr<kit::BaseScreen> Main::makeScreen(Screen screen) {
    if (screen == Screen::Game) return std::make_shared<GameScreen>();
    return FlowMain::makeScreen(screen);
}

}  // namespace hobnix
