#pragma once

#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

namespace fendrak {

// The module's factory: binds its classes to the freshly loaded library and makes its document, a Main.
// Runs in the module's scope. Each call makes a module with fresh state.
std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library);

}  // namespace fendrak
