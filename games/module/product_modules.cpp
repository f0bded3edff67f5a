/*
 * Builds the table that pairs a game's name with the function that creates its module. The
 * registry is a function-local static, filled by a lambda on the first call and const from then
 * on, so every caller shares one finished table.
 */
#include "games/module/module_registry.h"

#include "games/dovrin/dovrin_module.h"
#include "games/hobnix/hobnix_module.h"
#include "games/kelbrin/kelbrin_module.h"
#include "games/plimbo/plimbo_module.h"
#include "games/quessa/quessa_module.h"
#include "games/snorvel/snorvel_module.h"
#include "games/tombrel/tombrel_module.h"
#include "games/trobble/trobble_module.h"
#include "games/wuzzel/wuzzel_module.h"

namespace games {

const ModuleRegistry& productModules() {
    // Each game module adds its row here as it is built; until then its chapter loads nothing.
    static const ModuleRegistry registry = [] {
        ModuleRegistry r;
        // The factory is handed over, not called: filling the table creates no module.
        r.add("Quessa", quessa::createModule);
        r.add("Trobble", trobble::createModule);
        r.add("Plimbo", plimbo::createModule);
        r.add("Snorvel", snorvel::createModule);
        r.add("Kelbrin", kelbrin::createModule);
        r.add("Tombrel", tombrel::createModule);
        r.add("Hobnix", hobnix::createModule);
        r.add("Wuzzel", wuzzel::createModule);
        r.add("Dovrin", dovrin::createModule);
        return r;
    }();
    return registry;
}

}  // namespace games
