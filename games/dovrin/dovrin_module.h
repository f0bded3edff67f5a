#pragma once

#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

namespace dovrin {

// The module's factory: starts its sound manager, makes its document, a Main, and binds the level classes
// and the scripted scene clips to the freshly loaded library. Runs in the module's scope; each call makes
// a module with fresh state.
std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library);

}  // namespace dovrin
