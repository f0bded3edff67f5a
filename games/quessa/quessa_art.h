#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace quessa {

// What the Quessa code relies on in assets/Quessa.rlib. The checker test walks this table, so a renamed
// instance or a missing frame fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - Screens: "StartScreenUI", "SelectionScreenUI", "InstructionScreenUI", "WinScreenUI", "LoseScreenUI",
//   drawn for the 1280 x 720 stage at (0, 0); keep the top-left corner (0..130, 0..130) free: the hub's
//   home button lies there. level_0 .. level_6 are clips with frame 1 (playable) and frame 2 (locked).
//   WinScreenUI has frame 1 (after levels 1 to 6) and frame 2 (after the last level). ru_txt gets
//   "Rate\rUs!" (two lines); inst_0 starts with 18 spaces so that the word of inst_hint fits its line.
// - "BgGlobal" is drawn at (0, 0) under every level.
// - Levels "LevelUI_0" .. "LevelUI_6" are placed at their registration point (427, 300 for the first,
//   404, 300 for the others): draw them in stage coordinates minus that point. No "stops" in the data:
//   the code's frame scripts stop them at the frames of level_timelines.h, play their sounds and end the
//   level on the last frame, which must be the symbol's last. continue_btn is one placement spanning every
//   frame (the screen listens to it once); move it between keyframes to the object the player taps next.
// - "TapMc": frame 1 shows nothing; the effect plays from frame 2; stop it on frames 1 and its last.
//   The code makes it take no input.
// - "HUDUI", at (0, 0) above everything: time_tf (the clock, "1:00" to "0:00") and hint_btn, a clip with
//   mc (holding hint_txt, the "HINTS" label) and panel (standing at x 300, hidden; the code slides it to
//   x -370 and it stays open), panel holding hint_txt and the clip mc (held at frame 1 when it opens).
//   The open panel must not cover any place continue_btn takes.
// - Sounds (synthesized): the looped music "Intro_snd", "snd_0" .. "snd_6"; the one-shots "tap_snd",
//   "Level2" and "Level5".
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace quessa
