#include "games/hobnix/hobnix_module.h"

#include "games/common/prank_module.h"
#include "games/hobnix/level_timelines.h"
#include "games/hobnix/main.h"

namespace hobnix {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    common::bindLevelTimelines(library, LEVEL_TIMELINES);
    return main;
}

}  // namespace hobnix
