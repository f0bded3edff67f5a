#include "games/fendrak/fendrak_module.h"

#include "games/fendrak/main.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/scope.h"

namespace fendrak {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    kit::SoundManager::startModule(runtime::currentScope(),
                                   std::make_shared<kit::LibrarySoundSource>(library));
    return std::make_shared<Main>(library);
}

}  // namespace fendrak
