#include "games/plimbo/plimbo_module.h"

#include "games/plimbo/mc_game_1.h"
#include "games/plimbo/prank_clip.h"
#include "games/plimbo/prank_tables.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/shell_config.h"

namespace plimbo {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto& classes = library.classes();
    classes.bind<mc_game_1>("mc_game_1");
    for (auto& clip : PRANK_CLIPS)
        classes.bind(clip.name, [&clip] { return std::make_shared<PrankClip>(clip); });
    return timeline_shell::createDocument(library, timeline_shell::PLIMBO);
}

}  // namespace plimbo
