#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace dovrin {

// What the Dovrin code relies on in assets/Dovrin.rlib; the registry carries it to the art checker.
//
// What the checker cannot see, and the code needs all the same:
// - Screens "IntroScreenUI", "LevelSelectionUI", "InstructionUI", "WinScreenUI" and "GameOverScreenUI",
//   drawn for the 1280 x 720 stage at (0, 0). level_1 to level_4 have frame 1 (playable) and frame 2
//   (locked). GameOverScreenUI is held on frame 2 to 5, one per level, each with the same buttons.
// - Levels "Level1" to "Level4": one label per prank ("event1", ...). Everything the code arms, moves or
//   listens on spans the prank's frames as one placement. lets_Start covers the level until its
//   goButton is used; lose_pop_mc starts hidden and shows at time-out. Levels 2 to 4 draw the library
//   clip "MousePT" under the pointer, just below emptyMC where there is one.
// - hint_btn: a clip with mc (holding hint_txt) and panel at x 300 (closed); the code slides panel to
//   x -360. panel holds hint_txt and mc.
// - Scene clips (scene_clips.h) are bound by library name where the art has them; their frame scripts
//   stop them and play their sounds, so keep their frame numbers.
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace dovrin
