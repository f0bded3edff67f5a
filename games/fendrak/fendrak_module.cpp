/*
 * Binds names to factories in the library's class table and returns the Main document. The flow
 * starts first because the level environment comes from that Main, and env() is called anew for
 * each level made.
 */
#include "games/fendrak/fendrak_module.h"

#include "games/common/prank_module.h"
#include "games/fendrak/fendrak_levels.h"
#include "games/fendrak/main.h"
#include "games/fendrak/prank_tables.h"
#include "games/fendrak/stage_level.h"
#include "games/fendrak/stage_tables.h"

namespace fendrak {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    auto env = common::levelEnvOf(main);
    auto& classes = library.classes();
    for (int level = 0; level < 2; ++level)
        classes.bind("Level" + std::to_string(level), [env, level] {
            return std::make_shared<common::GoButtonLevel>(levelDef(level), goDef(), env());
        });
    classes.bind("Level2", [env] { return std::make_shared<Level2>(env()); });
    // The factories keep references to the table entries, which have static storage and so outlive
    // them.
    for (const auto& chain : CHAIN_CLIPS)
        classes.bind(chain.name, [&chain] { return std::make_shared<common::ScriptClip>(chain); });
    for (const auto& clip : LEVEL0_CLIPS)
        classes.bind(clip.name, [&clip] { return std::make_shared<common::PrankClip>(clip); });
    for (std::size_t i = 0; i < LEVEL1_CLIPS.size(); ++i) {
        const auto& clip = LEVEL1_CLIPS[i];
        // Pairs by index with LEVEL1_CLIPS; it is copied into the factory because the local ends
        // with the loop pass.
        int laugh = LEVEL1_LAUGH_FRAMES[i];
        classes.bind(clip.name, [&clip, laugh] {
            const common::ClipScript crowd[] = {common::scripts::call(laugh, "croudLaugh")};
            return std::make_shared<common::PrankClip>(clip, crowd);
        });
    }
    return main;
}

}  // namespace fendrak
