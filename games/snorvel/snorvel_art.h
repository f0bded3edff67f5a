#pragma once

#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

namespace snorvel {

// What the Snorvel code relies on in assets/Snorvel.rlib. The checker test walks this table, so a renamed
// instance or a missing label fails the build instead of drawing a blank screen.
// What the checker cannot see, and the code needs all the same, is on the artists' page (docs/art.md).
runtime::ArtTable artTable();
// Every linkage name of a sound the module plays.
std::vector<std::string_view> soundNames();

}  // namespace snorvel
