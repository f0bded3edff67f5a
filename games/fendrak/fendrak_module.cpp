#include "games/fendrak/fendrak_module.h"

#include "games/fendrak/fendrak_levels.h"
#include "games/fendrak/main.h"
#include "games/fendrak/prank_tables.h"
#include "games/fendrak/stage_level.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"

namespace fendrak {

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
    classes.bind("Level2", [env] { return std::make_shared<Level2>(env()); });
    for (const auto& chain : chainClips())
        classes.bind(chain.name, [&chain] { return std::make_shared<ChainClip>(chain.scripts); });
    for (const auto& clip : LEVEL0_CLIPS)
        classes.bind(clip.name, [&clip] { return std::make_shared<common::PrankClip>(clip); });
    for (std::size_t i = 0; i < LEVEL1_CLIPS.size(); ++i) {
        const auto& clip = LEVEL1_CLIPS[i];
        int laugh = LEVEL1_LAUGH_FRAMES[i];
        classes.bind(clip.name, [&clip, laugh] {
            const common::ClipScript crowd[] = {common::scripts::call(laugh, "croudLaugh")};
            return std::make_shared<common::PrankClip>(clip, crowd);
        });
    }
    return main;
}

}  // namespace fendrak
