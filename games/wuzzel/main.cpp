/*
 * Supplies the values with which the common flow runs this game: its codes and names, the level
 * count, the events that end a level, and the ordered steps of the play, win and lose screens.
 * flowDef gathers them into one FlowDef, which main.h passes to FlowMainOf as a template argument.
 * The step arrays have static storage, so a definition may refer to them for the whole run.
 */
#include "games/wuzzel/main.h"

#include "games/wuzzel/game_event.h"

namespace wuzzel {

namespace {

using common::EndAction;
using common::PlayAction;

constexpr PlayAction PLAY_STEPS[] = {PlayAction::LevelAsArt, PlayAction::LogStart, PlayAction::LogStartScreen,
                                     PlayAction::MiniBanner, PlayAction::Music};
// The order differs from LOSE_STEPS: art and buttons precede the menu music here, and the adverts
// precede the shop.
constexpr common::EndStep WIN_STEPS[] = {
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Next, "next_btn"},
    {EndAction::MenuMusic},
    {EndAction::FlushStore},
    {EndAction::Adverts},
    {EndAction::Shop},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};
constexpr common::EndStep LOSE_STEPS[] = {
    {EndAction::MenuMusic},
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
};

}  // namespace

common::FlowDef flowDef() {
    // Three unlock entries for two levels, as the store has always been written.
    return {.gameCode = "WZL",
            .maxLevels = 2,
            .gameName = "wuzzel",
            .achievement = "ACH_6",
            .unlockDefault = {true, false, false},
            .levelClassPrefix = "Level",
            .levelMusicPrefix = "Level_",
            .levelNumberBase = 1,
            .playSteps = PLAY_STEPS,
            .levelWonEvent = GameEvent::GAME_WIN,
            .levelLostEvent = GameEvent::GAME_LOSE,
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS,
            // The art after the last level stays as drawn.
            .winArtFrameAfterLast = 0};
}

}  // namespace wuzzel
