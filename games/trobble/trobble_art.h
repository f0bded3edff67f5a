#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace trobble {

// What the Trobble code relies on in assets/Trobble.rlib. The checker test walks this table, so a renamed
// instance or a missing label fails the build instead of drawing a blank screen.
//
// What the checker cannot see, and the code needs all the same:
// - Screens: "StartScreenUI", "SelectionScreenUI", "InstructionScreenUI", "WinScreenUI", "LoseScreenUI",
//   each drawn for the 1280 x 720 stage at (0, 0). level_0 and level_1 are clips with frame 1 (playable)
//   and frame 2 (locked); WinScreenUI is held at frame 1. Texts are text fields; ru_txt gets "Rate\rUs!"
//   (two lines), inst_0 starts with 18 spaces so that the word of inst_hint fits on its line.
// - Levels "Level0" and "Level1": the labels "event1" to "event5" on frames 1 to 5. Every
//   instance below spans all five frames as one placement (the code arms objects and listens on hint_btn
//   across frame changes). Draw the level for the stage at (0, 0). The current prank clip is added to
//   container at (-623, -147); place container so that the clips line up with the scene.
// - effect_mc is an "FX_1": frame 1 shows nothing, the burst plays from frame 2; stop it on frame 1 and
//   on its last frame ("stops" in the data), and mark the placement "noInput" so taps reach the objects
//   under it. In Level1 it may start hidden (the code shows it on the first tap).
// - hint_btn: a clip with mc (holding the text field hint_txt, the "HINTS" label) and panel. panel stands
//   at x 300 (closed, out of view) in the art; the code slides it to x -360 to open it. panel has ten
//   frames, one per prank (1 to 5 level 1, 6 to 10 level 2), each with the text field hint_txt and the
//   clip mc (an animation held at frame 1 while the panel opens and played when it closes). Give panel
//   and its mc a stop on every frame you want them to rest on; the code moves panel between frames.
// - a_mc holds the text field timer_txt (shows "3:40" down to "0:01"). Keep it and everything else the
//   player reads or taps out of the top left corner (to x 120, y 120): the hub's home button stands there
//   over every game.
// - Prank clips "Prank_0_1" to "Prank_1_5": no "stops" in the data (the code's frame scripts stop them at
//   the frames of prank_tables.h and play the sounds there); enough frames to reach the last stop; the end
//   label after the frame the second tap plays from and at or before the last stop. Prank_0_2 plays its
//   frames 1 to 15 by itself (its opening) and waits at 15.
// - Sounds (synthesized): the looped music "IntroSound", "snd_0", "snd_1" and every one-shot sound named in
//   prank_tables.h ("laugh_0", "laugh_1", "snd_0_0_0", ...).
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace trobble
