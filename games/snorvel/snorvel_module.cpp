/*
 * Makes the Snorvel document from the common prank module, giving it both level classes and the
 * clips of both levels.
 */
#include "games/snorvel/snorvel_module.h"

#include "games/common/prank_module.h"
#include "games/snorvel/main.h"
#include "games/snorvel/prank_tables.h"
#include "games/snorvel/snorvel_levels.h"

namespace snorvel {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    return common::createPrankModule<Main, Level0, Level1>(library, {PRANK_CLIPS[0], PRANK_CLIPS[1]});
}

}  // namespace snorvel
