#pragma once

#include "runtime/library/art_check.h"

namespace hub {

// What the hub's code relies on in assets/hub.rlib; the checker test walks it. Beyond what it can see:
// popups are drawn for the whole 1280 x 720 stage so that they take every touch while open, tap_txt takes
// no input (taps on it belong to tap_click), and btnHome stands above gameContainer.
const runtime::ArtTable& hubArt();

}  // namespace hub
