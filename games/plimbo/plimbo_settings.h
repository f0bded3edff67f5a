#pragma once

#include "games/plimbo/prank_tables.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/shell_config.h"

namespace plimbo {

// The beach party on the shell: one level, numbered 2, no level select; its store is written on the first
// run only.
inline const timeline_shell::ShellConfig SHELL{
    .gameCode = "PLB",
    .storeName = "1512",
    .levelScore = {0, 0},
    .bestScore = {0, 2200},
    .levelCompleted = {true, true},
    .seedsOnFirstFrame = false,
    .firstLevel = 2,
    .lastLevel = 2,
    .instructionLevel = 0,
    .replayLevel = 2,
    .hasLevelSelect = false,
    .unlocksNextLevel = false,
    .overlayMusic = "IntroSound",
    .playAgainButton = "btn_playAgain",
    .achievement = "ACH_2",
    .achievementBeforeRequests = false,
    .endScreenFirst = false,
    .loggedLevel = 1,
};

// The game timeline: a 240-second clock whose 0:00 loses, the pranks' objects in the scene reacting to
// the press, and a hint button that opens the panel on every tap.
inline constexpr timeline_shell::GameTimelineDef GAME_TIMELINE{
    .logPrefix = "plimbo: Plimbo.rlib: mc_game_1",
    .totalGameTime = 240,
    .clockText = "time_txt",
    .losesOnTheTickAfterZero = false,
    .skipsUpToLevel = 1,
    .scene = SCENE,
    .armsOnPress = true,
    .tapEffectRestarts = true,
    .hintButton = "hint_btn",
    .hintRestsWhileOpen = false,
    .hintPanel = {.seconds = 0.5,
                  .ease = runtime::Ease::Linear,
                  .opensOnlyWhenClosed = false,
                  .closesOnlyWhenOpen = false},
    .callbacks = CALLBACKS,
};

}  // namespace plimbo
