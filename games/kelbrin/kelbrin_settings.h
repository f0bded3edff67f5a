#pragma once

#include "games/kelbrin/rows.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/shell_config.h"

namespace kelbrin {

// The shared room on the shell: three levels behind a level select, level 1 through its instructions.
inline const timeline_shell::ShellConfig SHELL{
    .gameCode = "KLB",
    .storeName = "1451",
    .levelScore = {0, 0, 0},
    .bestScore = {1000, 4920, 4870, 5100, 6510, 6000},
    .levelCompleted = {true, false, false},
    .seedsOnFirstFrame = true,
    .firstLevel = 1,
    .lastLevel = 3,
    .instructionLevel = 1,
    .replayLevel = 0,
    .hasLevelSelect = true,
    .unlocksNextLevel = true,
    .overlayMusic = "WinSound",
    .playAgainButton = "playagain_btn",
    .achievement = "ACH_5",
    .achievementBeforeRequests = true,
    .endScreenFirst = true,
    .loggedLevel = 0,
};

// The game timeline: a 150-second clock that shows 0:00 a tick before it loses, tap targets on the
// timeline itself, and a hint label that rests while its panel is open.
inline constexpr timeline_shell::GameTimelineDef GAME_TIMELINE{
    .logPrefix = "kelbrin: Kelbrin.rlib: mc_game_1",
    .totalGameTime = 150,
    .clockText = "timer_mc.time_txt",
    .losesOnTheTickAfterZero = true,
    .skipsUpToLevel = 2,
    .scene = {},
    .armsOnPress = false,
    .tapEffectRestarts = false,
    .hintButton = "hint_btn.mc",
    .hintRestsWhileOpen = true,
    .hintPanel = {.seconds = 0.5, .opensOnlyWhenClosed = false, .closesOnlyWhenOpen = false},
    .callbacks = CALLBACKS,
};

}  // namespace kelbrin
