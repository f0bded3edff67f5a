#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace hobnix {

// What the Hobnix code relies on in assets/Hobnix.rlib. The checker test walks this table, so a renamed
// instance or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - Screens: "StartScreenUI", "SelectionScreenUI", "InstructionScreenUI", "WinScreenUI", "LoseScreenUI",
//   drawn for the 1280 x 720 stage at (0, 0); level_0 to level_2 have frame 1 (playable) and frame 2
//   (locked); WinScreenUI is held at frame 1.
// - Levels "LevelUI_0" to "LevelUI_2", added at (0, 0): no "stops" in the data (the code's frame scripts of
//   level_timelines.h stop them and play the sounds). hit_mc and teacher are one placement each from frame
//   1 to the end (keys may move hit_mc over the object of each stop). The teacher patrols by x between 200
//   and 900 and faces left at scale x 1; her labels "walk" (frame 1, with her walk cycle mc), "out" and
//   "stick" should each stop ("stops" in the teacher's data): the code moves her between them.
// - TapMc: frame 1 shows nothing, the burst plays from frame 2; stop it on frame 1 and on its last frame.
// - HUDUI at (0, 0): time_tf (the clock, "3:20" to "0:00") and hint_btn with mc.hint_txt and panel (at x 300
//   closed, x -360 open; its hint_txt and its animation mc). Keep everything the player reads or taps out of
//   the top left corner (to x 120, y 120): the hub's home button stands there over every game.
// - Sounds (synthesized): the looped music "Intro_snd" and "BGSound", "tap_snd" and the prank sounds.
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace hobnix
