#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace wuzzel {

// What the Wuzzel code relies on in assets/Wuzzel.rlib. The checker walks this table, so a renamed instance
// or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - Screens "StartScreenUI", "SelectionScreenUI", "InstructionScreenUI", "WinScreenUI", "LoseScreenUI" for
//   the 1280 x 720 stage at (0, 0); level_0 and level_1 have frame 1 (playable) and frame 2 (locked).
//   WinScreenUI has one frame: after level 2 the code does not send it anywhere.
// - Levels "Level1" and "Level2" have one frame; they are drawn at (0, 0). Keep everything the player reads
//   or taps out of the top left corner (to x 120, y 120): the hub's home button stands there.
// - Level1: teacher1_mc walks right from "walk_right" (frame 1) and must reach frame 152 (her right end),
//   passing frame 125; "stand_right" is a frame of its own after 152; her walk left from "walk_left" reaches
//   frame 356 and "stand_left" comes after it. Playing on from a stand label must not move her (the first
//   frames of each walk are her turning on the spot): after the spider she plays on for up to a second.
//   The seated teacher is inserted at display index 28, so teacher1_mc stands at index 28.
// - Teacher_Sitting is placed at (89, -16.9), scale 0.9; Spider_Open at (680, 170) scale 0.9, or mirrored
//   at (320, 170) when she stood at the left end; Walk_Fall at (-265.1, -15.45) and Teacher_Chair at
//   (-265.1, -25.45), scale 0.9: draw them so that she stands where the walking teacher stood and sits on
//   t_c_mc. Spider_Open runs at least 75 frames; Walk_Fall's "teacher_fall" covers frame 255; Teacher_Chair
//   has frames 50 and 80 and a later label "chairWin".
// - boy_mc1 stops at 1, plays his shot from 72 over frame 95 (which sets off the fall) and stops before 98;
//   his laugh from 98 stops without coming back to 95. boy2_mc and girl1_mc laugh from 73 and 63.
// - ianim_paper_mc stops on its last frame (the code waits for it); wt_mc plays its spill from frame 3.
// - Level2: girl_walk_mc has 192 frames and teacher_wet_mc 127, each stopping on its last (the code waits
//   for the last frame); principall_walk_mc stops on 1 and 136 and has "gameEnds" no later than 136 and a
//   frame 129. The code plays their sounds on frames 122, 62 and 55; put no stops there.
// - hit_mc lies over the wet teacher and below top_door_mc (the door takes the taps until it is hidden).
// - effect_mc is an "FX_1": frame 1 empty, the burst from frame 2, marked "noInput".
// - hint_btn: mc (with hint_txt) and panel at x 300 (the code slides it to x -360); panel has hint_txt and
//   mc (held at frame 1 while it opens, played as it closes).
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace wuzzel
