/*
 * Starts the chapter's document and ties symbol names in the library to the code that runs them.
 * Level objects are built when the library asks for them.
 */
#include "games/dovrin/dovrin_module.h"

#include "games/common/prank_module.h"
#include "games/dovrin/dovrin_levels.h"
#include "games/dovrin/main.h"
#include "games/dovrin/scene_clips.h"

namespace dovrin {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    auto env = common::levelEnvOf(main);
    auto& classes = library.classes();
    for (int level = 1; level <= 4; ++level)
        classes.bind("Level" + std::to_string(level), [env, level] {
            return std::make_shared<common::GoButtonLevel>(levelDef(level), goDef(level), env());
        });
    for (const ScriptClipDef& clip : SCENE_CLIPS)
        classes.bind(clip.name, [&clip] { return std::make_shared<common::ScriptClip>(clip); });
    return main;
}

}  // namespace dovrin
