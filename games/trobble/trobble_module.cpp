/*
 * Creates the module by giving the common prank module its document class, both level classes and
 * their clips in level order.
 */
#include "games/trobble/trobble_module.h"

#include "games/common/prank_module.h"
#include "games/trobble/main.h"
#include "games/trobble/prank_tables.h"
#include "games/trobble/trobble_levels.h"

namespace trobble {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    return common::createPrankModule<Main, Level0, Level1>(library, {PRANK_CLIPS[0], PRANK_CLIPS[1]});
}

}  // namespace trobble
