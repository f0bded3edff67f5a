/*
 * Starts the game flow and binds names in the library to factories, so that scenes and prank clips
 * created by name come out as Scene and PrankClip objects. A scene's environment is fetched when
 * the scene is made, not when it is bound.
 */
#include "games/tombrel/tombrel_module.h"

#include "games/common/prank_clip.h"
#include "games/common/prank_module.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_constants.h"
#include "games/tombrel/main.h"
#include "games/tombrel/scene.h"

namespace tombrel {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    auto main = common::startFlowModule<Main>(library);
    auto env = common::levelEnvOf(main);
    auto& classes = library.classes();
    for (unsigned level = 0; level < static_cast<unsigned>(GameConstants::MAX_LEVELS); ++level)
        classes.bind("LevelUI_" + std::to_string(level),
                     [level, env] { return std::make_shared<Scene>(level, env()); });
    // The factories capture clip by reference and may run much later; that holds because
    // EVENT_CLIPS has static storage.
    for (auto& level : EVENT_CLIPS)
        for (auto& clip : level)
            classes.bind(clip.name, [&clip] {
                // Its last stop also tells the scene that the animation is over.
                const common::ClipScript finished[] = {
                    common::scripts::call(clip.lastStop(), EVENT_FINISHED)};
                return std::make_shared<common::PrankClip>(clip, finished);
            });
    return main;
}

}  // namespace tombrel
