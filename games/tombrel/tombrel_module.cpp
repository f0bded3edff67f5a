#include "games/tombrel/tombrel_module.h"

#include "games/common/prank_clip.h"
#include "games/common/prank_module.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/main.h"

namespace tombrel {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    auto& classes = library.classes();
    for (auto& level : EVENT_CLIPS)
        for (auto& clip : level)
            classes.bind(clip.name, [&clip] {
                // Its last stop also tells the scene's container that the animation is over.
                const common::ClipScript finished[] = {
                    common::scripts::tellParent(clip.lastStop(), EVENT_FINISHED)};
                return std::make_shared<common::PrankClip>(clip, finished);
            });
    return main;
}

}  // namespace tombrel
