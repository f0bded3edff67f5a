#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace tombrel {

// What the Tombrel code relies on in assets/Tombrel.rlib. The checker test walks this table, so a renamed
// instance or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - Screens "StartScreenUI", "SelectionScreenUI", "InstructionScreenUI", "WinScreenUI", "LoseScreenUI",
//   drawn for the 1280 x 720 stage at (0, 0); level_0 and level_1 have frame 1 (playable) and frame 2
//   (locked); ru_txt gets "Rate\rUs!" (two lines); inst_0 starts with 18 spaces for the word of inst_hint.
// - Scenes "LevelUI_0" and "LevelUI_1": the labels "event1" to "event5" on frames 1 to 5; container is
//   one placement over all five frames (the screen listens on it for "eventFinished"); each prank's two
//   objects stand on its frame; glow_mc_0 and glow_mc_1 are optional and should take no input.
// - "HUDUI" is placed at y 660: keep it to the bottom strip, clear of the hub's home button at the top
//   left. hint_btn.panel stands at x 300 (out of view, closed) and slides to x -360 (open).
// - "EffectUI": frame 1 shows nothing and stops; the burst plays from frame 2 and stops at its end. Its
//   shapes take no input, so presses reach the objects beneath.
// - Prank clips "Event_0_1" to "Event_1_5": no "stops" in the data (the code's frame scripts stop them
//   and play their sounds, see event_tables.h); frame 1 shows the scene unchanged; the animation runs
//   from "lastframe" to the last frame, which is the last stop. They stand in container at the level's
//   position and scale.
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace tombrel
