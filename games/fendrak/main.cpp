/*
 * Describes the chapter to the common flow as data: flowDef() returns the names, level count and
 * starting locks, plus ordered step lists for the play, win and lose screens. Main is the common
 * flow built on this function.
 */
#include "games/fendrak/main.h"

#include "games/fendrak/fendrak_levels.h"

namespace fendrak {

namespace {

using common::EndAction;
using common::PlayAction;

constexpr PlayAction PLAY_STEPS[] = {PlayAction::LevelAsArt, PlayAction::LogStart, PlayAction::LogStartScreen,
                                     PlayAction::Music, PlayAction::MiniBanner};
// The outcome is logged as the level ends, before the screen builds; "End Screen" comes last.
constexpr common::EndStep WIN_STEPS[] = {
    {EndAction::LogOutcome},
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Next, "next_btn"},
    {EndAction::MenuMusic},
    {EndAction::FlushStore},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::LogEndScreen},
};
// Matches WIN_STEPS except for Next and FlushStore, which a loss leaves out.
constexpr common::EndStep LOSE_STEPS[] = {
    {EndAction::LogOutcome},
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::MenuMusic},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::LogEndScreen},
};

}  // namespace

// The prefix "Level" plus a number must give a name that createModule() binds, Level0 to Level2,
// so maxLevels, the three unlockDefault entries and those bindings change together. Only level 0
// is open by default. levelLostEvent uses the same constant as goDef(); a different name would
// leave a loss unheard.
common::FlowDef flowDef() {
    return {.gameCode = "FDN",
            .maxLevels = 3,
            .gameName = "glombery",
            .achievement = "ACH_3",
            .unlockDefault = {true, false, false},
            .opensStoreFirst = true,
            .levelClassPrefix = "Level",
            .levelMusicPrefix = "LevelSnd_",
            .menuMusic = "IntroSound",
            .menuMusicAfterArt = true,
            .bannerBeforeLevelSelect = true,
            .playSteps = PLAY_STEPS,
            .levelLostEvent = LEVEL_LOSE,
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS,
            // The art after the last level stays as drawn.
            .winArtFrameAfterLast = 0,
            .levelNumberInParentheses = false};
}

}  // namespace fendrak
