#pragma once

#include <memory>

#include "runtime/display/display_object.h"

namespace hub {

// The app's document: the one object the game window, the headless runner and the test harness put on
// the stage at start. The hub's document class takes this place once it exists; until then the stage
// stays empty.
std::shared_ptr<runtime::DisplayObject> createDocument();

}  // namespace hub
