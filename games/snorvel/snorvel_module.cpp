#include "games/snorvel/snorvel_module.h"

#include "games/common/prank_clip.h"
#include "games/snorvel/main.h"
#include "games/snorvel/prank_tables.h"
#include "games/snorvel/snorvel_levels.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"

namespace snorvel {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    kit::SoundManager::startModule(runtime::currentScope(),
                                   std::make_shared<kit::LibrarySoundSource>(library));
    auto main = std::make_shared<Main>(library);
    // The library owns its bindings and Main owns the library: the bindings hold Main weakly.
    std::weak_ptr<Main> weak = main;
    auto env = [weak] {
        auto m = weak.lock();
        return m ? m->levelEnv() : common::LevelEnv{};
    };
    auto& classes = library.classes();
    classes.bind("Level0", [env] { return std::make_shared<Level0>(env()); });
    classes.bind("Level1", [env] { return std::make_shared<Level1>(env()); });
    for (auto& level : PRANK_CLIPS)
        for (auto& clip : level)
            classes.bind(clip.name, [&clip] { return std::make_shared<common::PrankClip>(clip); });
    return main;
}

}  // namespace snorvel
