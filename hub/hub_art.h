#pragma once

#include "runtime/library/art_check.h"

namespace hub {

// What the hub's code relies on in assets/hub.rlib; the checker test walks it. What it cannot see is on the
// artists' page (docs/art.md).
const runtime::ArtTable& hubArt();

}  // namespace hub
