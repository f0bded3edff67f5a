#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace plimbo {

// What the Plimbo code relies on in assets/Plimbo.rlib, the shell's rows included. The checker test walks
// this table, so a renamed instance or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - mc_game_1: frame 1 the title, 2 "game" and 6 "instruction" without the scene, so that every entry
//   into "LEVEL2" (frame 7) builds a fresh one; "next" (3) is drawn for beneath the level-complete
//   overlay. No stops in the data: the code stops it.
// - characters: frame 1 and "EVENT2" to "EVENT5" on frames 2 to 5, each with its own instances of the
//   prank's objects and clip mc; the crowd spans all five frames. Place mc above the objects, marked
//   "noInput", so that presses reach the objects beneath the animation. dog_mc lies over lifeguard_mc.
// - fuelCan_mc and dog_mc: frame 1 at rest, frame 2 highlighted, both stops in the data.
// - The prank clips: no stops in the data (the code's frame scripts stop them, play their sounds and end
//   the prank); at least as many frames as their last frame; "NEXT" after the second stop.
// - crowdN_mc: "IDLE" and "LAUGH", both stops, each holding the animation mc.
// - hint_btn.panel stands at x 300 (closed, out of view); the code slides it to x -360. Its mc rests on
//   frame 1 while open and plays when the panel closes. time_up: "OFF" shows nothing, "ON" the sign.
// - clickEffect: played from frame 1 at the touch point, stopping on its own last frame; "noInput".
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace plimbo
