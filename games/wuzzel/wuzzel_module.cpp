/*
 * Builds the module by handing the flow class and both level classes to the common factory as
 * template arguments.
 */
#include "games/wuzzel/wuzzel_module.h"

#include "games/common/prank_module.h"
#include "games/wuzzel/level1.h"
#include "games/wuzzel/level2.h"
#include "games/wuzzel/main.h"

namespace wuzzel {

std::shared_ptr<runtime::DisplayObject> createModule(runtime::Library& library) {
    return common::createPrankModule<Main, Level1, Level2>(library, {});
}

}  // namespace wuzzel
