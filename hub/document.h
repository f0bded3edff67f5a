#pragma once

#include <memory>

#include "platform/services.h"
#include "runtime/display/display_object.h"

namespace hub {

// The app's document: the one object the game window, the headless runner and the test harness put on
// the stage at start, given the native services: the hub's document class, made from the hub library.
std::shared_ptr<runtime::DisplayObject> createDocument(const platform::Services& services);

}  // namespace hub
