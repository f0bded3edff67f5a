#pragma once

#include <vector>

#include "games/module/module_registry.h"
#include "runtime/library/art_check.h"

namespace hub {

// Every art table of the app: the hub's own, then one per built module of the registry, each carrying
// the sounds its module plays. The art checker and the tests walk this list.
std::vector<runtime::ArtTable> artTables(const games::ModuleRegistry& modules);

}  // namespace hub
