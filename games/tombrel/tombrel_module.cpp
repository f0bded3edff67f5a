#include "games/tombrel/tombrel_module.h"

#include "games/tombrel/event_clip.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/main.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"

namespace tombrel {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    kit::SoundManager::startModule(runtime::currentScope(),
                                   std::make_shared<kit::LibrarySoundSource>(library));
    auto& classes = library.classes();
    for (auto& level : EVENT_CLIPS)
        for (auto& clip : level)
            classes.bind(clip.name, [&clip] { return std::make_shared<EventClip>(clip); });
    return std::make_shared<Main>(library);
}

}  // namespace tombrel
