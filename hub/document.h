#pragma once

#include <memory>

#include "games/module/module_registry.h"
#include "platform/services.h"
#include "runtime/display/display_object.h"

namespace hub {

// The app's document: the one object the game window, the headless runner and the test harness put on
// the stage at start, given the native services and the modules its chapters load: the hub's document
// class, made from the hub library. Both outlive the document.
std::shared_ptr<runtime::DisplayObject> createDocument(const platform::Services& services,
                                                       const games::ModuleRegistry& modules);

}  // namespace hub
