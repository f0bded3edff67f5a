#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace dovrin {

// What the Dovrin code relies on in assets/Dovrin.rlib; the registry carries it to the art checker.
// What the checker cannot see, and the code needs all the same, is on the artists' page (docs/art.md).
runtime::ArtTable artTable();

// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace dovrin
