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

common::FlowDef flowDef() {
    return {.gameCode = "QSA",
            .maxLevels = GameConstants::TOTAL_LEVELS,
            .gameName = "quessa",
            .achievement = "ACH_0",
            // Three entries for seven levels: the list grows as levels are won.
            .unlockDefault = {true, false, false},
            .opensStoreFirst = true,
            .levelClassPrefix = common::LevelTimeline::CLASS_PREFIX,
            .levelMusicPrefix = "snd_",
            .menuMusic = "Intro_snd",
            .menuMusicAfterArt = true,
            .bannerBeforeLevelSelect = true,
            .gameScreen = common::makeScreen<GameScreen>,
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS,
            // The art's second frame tells that the last level is done.
            .winArtFrameAfterLast = 2};
}

}  // namespace quessa
