#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "games/common/flow_main.h"
#include "games/common/prank_clip.h"
#include "games/common/prank_table.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"
#include "runtime/display/display_object.h"
#include "runtime/library/library.h"

namespace common {

// The start of every screen-flow module's factory: the module's sound manager on its library, then its
// document MainT. Runs in the module's scope; each call makes a module with fresh state.
template <class MainT>
std::shared_ptr<MainT> startFlowModule(runtime::Library& library) {
    kit::SoundManager::startModule(runtime::currentScope(),
                                   std::make_shared<kit::LibrarySoundSource>(library));
    return std::make_shared<MainT>(library);
}

// What the level classes bound to the library build with: the document's level environment, or an empty
// one once the document is gone. The library owns its bindings and the document owns the library, so the
// bindings hold the document weakly.
template <class MainT>
std::function<LevelEnv()> levelEnvOf(const std::shared_ptr<MainT>& main) {
    std::weak_ptr<MainT> weak = main;
    return [weak] {
        auto m = weak.lock();
        return m ? m->levelEnv() : LevelEnv{};
    };
}

// The factory of a screen-flow module of prank levels: startFlowModule, then binds to the library the
// level classes (Levels in order: the level class prefix followed by the first level's number, then the
// next, ...) and every prank clip. The clip tables must outlive the library (they are constants).
template <class MainT, class... Levels>
std::shared_ptr<runtime::DisplayObject> createPrankModule(
    runtime::Library& library, std::initializer_list<std::span<const PrankClipDef>> clips) {
    auto main = startFlowModule<MainT>(library);
    auto env = levelEnvOf(main);
    auto& classes = library.classes();
    const std::string prefix(main->def().levelClassPrefix);
    int index = main->def().levelNumberBase;
    (classes.bind(prefix + std::to_string(index++), [env] { return std::make_shared<Levels>(env()); }), ...);
    for (auto level : clips)
        for (const PrankClipDef& clip : level)
            classes.bind(clip.name, [&clip] { return std::make_shared<PrankClip>(clip); });
    return main;
}

}  // namespace common
