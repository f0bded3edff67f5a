/*
 * Ties the class names in the art to code, then creates the document; the bindings come first so
 * that they are in place when it is built.
 */
#include "games/plimbo/plimbo_module.h"

#include "games/common/script_clip.h"
#include "games/plimbo/mc_game_1.h"
#include "games/plimbo/plimbo_settings.h"
#include "games/timeline_shell/document_class.h"

namespace plimbo {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto& classes = library.classes();
    classes.bind<mc_game_1>("mc_game_1");
    // Each factory refers to the constant table entry itself, which outlives the loop and the
    // clips.
    for (auto& clip : PRANK_CLIPS)
        classes.bind(clip.name, [&clip] { return std::make_shared<common::ScriptClip>(clip); });
    return timeline_shell::createDocument(library, SHELL);
}

}  // namespace plimbo
