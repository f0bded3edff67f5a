#include "games/wuzzel/wuzzel_module.h"

#include "games/wuzzel/level1.h"
#include "games/wuzzel/level2.h"
#include "games/wuzzel/main.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"

namespace wuzzel {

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
    classes.bind("Level1", [env] { return std::make_shared<Level1>(env()); });
    classes.bind("Level2", [env] { return std::make_shared<Level2>(env()); });
    return main;
}

}  // namespace wuzzel
