#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace fendrak {

// What the Fendrak code relies on in assets/Fendrak.rlib (written by tools/fendrak_art/make_fendrak_art.py).
// The checker walks this table, so a renamed instance or a missing label fails the build instead of
// leaving a prank that cannot be played.
//
// What the checker cannot see, and the code needs all the same:
// - The levels are drawn at (0, 0). Level0 waits on frame 1 and has "event1" to "event5" on frames 2 to 6;
//   Level1 and Level2 have them on frames 1 to 5 (Level1's frames 2 to 5 send the crowd back to idle,
//   Level2's frame 3 shows girl2 and frame 5 the firecrackers).
// - A dance-class clip stops on its last frame (the level waits for it); a gym clip passes its "_over"
//   label before its last stop; its first-tap part runs from frame 2 to its first stop after 1.
// - In Level2 each character is a direct child of the level and each chain clip a direct child of its
//   character, placed as "mc" under the state that shows it, so its scripts reach both. The bird's
//   flight loops from "rotate" (before frame 104) and passes frame 104 once a loop.
// - mcPhotoNm stands still at frame 1 until prank 2's chain plays it.
// - Taps: nothing armed lies under another object, the home button (top left), the banner (top centre)
//   or the hint button and its open panel (top right); bench_mc and the prank clips take no input.
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace fendrak
