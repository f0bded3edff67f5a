#pragma once

#include "games/module/module_registry.h"

namespace games {

// The modules built into the app, one row per chapter in carousel order; app/ hands them to the hub.
//
// To add a module, replace its chapter's addUnbuilt line in product_modules.cpp with
//     r.add(title, code, <name>::createModule, <name>::artTable(), <name>::soundNames());
// where artTable() (in games/<name>/<name>_art.h) lists every symbol, label, frame and instance path the
// code relies on in assets/<title>.rlib and soundNames() every sound it plays. The art checker and the
// registry test then hold the shipped library to both.
const ModuleRegistry& productModules();

}  // namespace games
