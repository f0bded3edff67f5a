#pragma once

#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

namespace kelbrin {

// The module's factory: binds the game timeline and the animations that carry code to the freshly loaded
// library, then makes the shell's document around them. Runs in the module's scope.
std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library);

}  // namespace kelbrin
