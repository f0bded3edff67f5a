/*
 * Starts the Hobnix flow on the library, binds the level scenes to their symbols and returns the
 * flow as the module's display object.
 */
#include "games/hobnix/hobnix_module.h"

#include "games/common/prank_module.h"
#include "games/hobnix/scene.h"
#include "games/hobnix/main.h"

namespace hobnix {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    bindScenes(library);
    return main;
}

}  // namespace hobnix
