#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace kelbrin {

// What the Kelbrin code relies on in assets/Kelbrin.rlib, the shell's rows included. The checker test walks
// this table, so a renamed instance or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - mc_game_1: frame 1 the title, 2 "game", 4 "next", 5 "gameOver", 8 "instruction", 10 "LEVEL1", 14
//   "LEVEL2", 18 "LEVEL3"; the scene of each level on its own frame only, so that every entry builds it
//   afresh, and no scene on "game". No stops in the data: the code stops it.
// - girl_1 and girl_2: one frame per label, each frame a stop in the data, each holding its animation as a
//   fresh placement (so that a jump starts it from its first frame). girl_2's frame after "fall" holds
//   girl01_event03bb_25. The animations that carry code have no stops in their data and at least as many
//   frames as their last script (the art test checks both).
// - skating is level1Skating_50 and lizard level_3_lizard_190 (their code stops them); cockroach frame 1
//   holds cockroach_idle_77 as mc, which loops, with an inner animation mc.
// - Every other tap target and prop: frame 1 at rest, frame 2 highlighted where the table names it, all
//   its frames stops in the data. mc_dog's frame 2 is the dog reacting.
// - girl_2 in level 3 lies over phone where the microphone is tapped; the tap passes through her.
// - hint_btn.panel stands at x 300 (closed); the code slides it to x -360. Its mc rests on frame 1 while
//   open and plays when the panel closes.
// - clickEffect: a stop on its last frame, which shows nothing; "noInput"; played on from where it is.
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays, the shell's included.
std::vector<std::string_view> soundNames();

}  // namespace kelbrin
