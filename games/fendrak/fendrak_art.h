#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace fendrak {

// What the Fendrak code relies on in assets/Fendrak.rlib (written by tools/fendrak_art/make_fendrak_art.py).
// The checker walks this table, so a renamed instance or a missing label fails the build instead of
// leaving a prank that cannot be played.
// What the checker cannot see, and the code needs all the same, is on the artists' page (docs/art.md).
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace fendrak
