#include "games/hobnix/hobnix_module.h"

#include "games/hobnix/level_timelines.h"
#include "games/hobnix/main.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"

namespace hobnix {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    kit::SoundManager::startModule(runtime::currentScope(),
                                   std::make_shared<kit::LibrarySoundSource>(library));
    auto& classes = library.classes();
    for (int level = 0; level < 3; ++level) {
        const auto& def = LEVEL_TIMELINES[level];
        classes.bind(common::LevelTimeline::className(level),
                     [&def] { return std::make_shared<common::LevelTimeline>(def); });
    }
    return std::make_shared<Main>(library);
}

}  // namespace hobnix
