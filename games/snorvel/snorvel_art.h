#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace snorvel {

// What the Snorvel code relies on in assets/Snorvel.rlib. The checker test walks this table, so a renamed
// instance or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - Screens: "StartScreenUI", "SelectionScreenUI", "InstructionScreenUI", "WinScreenUI", "LoseScreenUI",
//   for the 1280 x 720 stage at (0, 0); level_0 and level_1 have frame 1 (playable) and frame 2 (locked).
// - "Level0": five frames, no labels, a stop on frame 1. "Level1": the labels "event1" to "event5" on
//   frames 1 to 5. Every instance below spans all five frames as one placement. The prank clip is added
//   to container at (0, 0). Keep the clock clear of the hub's home button (top left).
// - effect_mc is an "FX_1": frame 1 shows nothing, the burst plays from frame 2; "noInput". In Level1 it
//   may start hidden (the code shows it on the first tap).
// - hint_btn: mc (with hint_txt) and panel at x 300; panel has ten frames, each with hint_txt and mc.
// - Prank clips: no "stops" in the data (the code's frame scripts stop, jump and play sounds at the frames
//   of prank_tables.h). Prank_0_1 plays from "gobuttonClick" (after frame 1) to its stop at 25; the
//   arm labels "animation_Over" (Prank_0_3) and "activ" (Prank_1_5) at or before the clip's stop; every
//   play label after the rest frame; every end label after the last sound.
runtime::ArtTable artTable();
// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace snorvel
