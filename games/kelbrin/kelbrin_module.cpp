/*
 * Ties library symbols to code, the game timeline and the scripted animations alike, before the
 * shell's document is created.
 */
#include "games/kelbrin/kelbrin_module.h"

#include "games/common/script_clip.h"
#include "games/kelbrin/anim_tables.h"
#include "games/kelbrin/kelbrin_settings.h"
#include "games/kelbrin/mc_game_1.h"
#include "games/timeline_shell/document_class.h"

namespace kelbrin {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto& classes = library.classes();
    classes.bind<mc_game_1>("mc_game_1");
    // Each factory keeps a reference to its table row, which has static storage and so outlives
    // this loop.
    for (auto& clip : anim::CLIPS)
        classes.bind(clip.def.name, [&clip] { return std::make_shared<common::ScriptClip>(clip.def); });
    return timeline_shell::createDocument(library, SHELL);
}

}  // namespace kelbrin
