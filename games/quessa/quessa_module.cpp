/*
 * Starts the common flow with Quessa's Main, then binds the level timelines to the same library
 * before returning the document.
 */
#include "games/quessa/quessa_module.h"

#include "games/common/prank_module.h"
#include "games/quessa/level_timelines.h"
#include "games/quessa/main.h"

namespace quessa {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    common::bindLevelTimelines(library, LEVEL_TIMELINES);
    return main;
}

}  // namespace quessa
