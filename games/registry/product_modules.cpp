/*
 * Builds the one registry of the game modules and hands out a reference to it. Each row joins a
 * title and a game code to the module's factory, its art table and its sound names. The factories
 * are passed as functions and not called here, so filling the registry starts no module.
 */
#include "games/registry/product_modules.h"

#include "games/dovrin/dovrin_art.h"
#include "games/dovrin/dovrin_module.h"
#include "games/dovrin/main.h"
#include "games/fendrak/fendrak_art.h"
#include "games/fendrak/fendrak_module.h"
#include "games/fendrak/main.h"
#include "games/hobnix/hobnix_art.h"
#include "games/hobnix/hobnix_module.h"
#include "games/hobnix/main.h"
#include "games/kelbrin/kelbrin_art.h"
#include "games/kelbrin/kelbrin_module.h"
#include "games/kelbrin/kelbrin_settings.h"
#include "games/plimbo/plimbo_art.h"
#include "games/plimbo/plimbo_module.h"
#include "games/plimbo/plimbo_settings.h"
#include "games/quessa/main.h"
#include "games/quessa/quessa_art.h"
#include "games/quessa/quessa_module.h"
#include "games/snorvel/main.h"
#include "games/snorvel/snorvel_art.h"
#include "games/snorvel/snorvel_module.h"
#include "games/tombrel/main.h"
#include "games/tombrel/tombrel_art.h"
#include "games/tombrel/tombrel_module.h"
#include "games/trobble/main.h"
#include "games/trobble/trobble_art.h"
#include "games/trobble/trobble_module.h"
#include "games/wuzzel/main.h"
#include "games/wuzzel/wuzzel_art.h"
#include "games/wuzzel/wuzzel_module.h"

namespace games {

const ModuleRegistry& productModules() {
    // The lambda runs once, on the first call; later calls get the same object. The art tables and
    // sound lists of all the modules are therefore built together on that first call.
    static const ModuleRegistry registry = [] {
        ModuleRegistry r;
        // The order of the add calls is the order of the rows, so moving a line moves its chapter.
        r.add("Tombrel", tombrel::flowDef().gameCode, tombrel::createModule, tombrel::artTable(),
              tombrel::soundNames());
        r.add("Quessa", quessa::flowDef().gameCode, quessa::createModule, quessa::artTable(),
              quessa::soundNames());
        // Dovrin's flowDef is reached through its Main class, not through a function of the
        // namespace.
        r.add("Dovrin", dovrin::Main::flowDef().gameCode, dovrin::createModule, dovrin::artTable(),
              dovrin::soundNames());
        // Kelbrin, like Plimbo below, has no flowDef here: its code comes from the SHELL settings.
        r.add("Kelbrin", kelbrin::SHELL.gameCode, kelbrin::createModule, kelbrin::artTable(),
              kelbrin::soundNames());
        r.add("Snorvel", snorvel::flowDef().gameCode, snorvel::createModule, snorvel::artTable(),
              snorvel::soundNames());
        r.add("Fendrak", fendrak::flowDef().gameCode, fendrak::createModule, fendrak::artTable(),
              fendrak::soundNames());
        r.add("Trobble", trobble::flowDef().gameCode, trobble::createModule, trobble::artTable(),
              trobble::soundNames());
        r.add("Wuzzel", wuzzel::flowDef().gameCode, wuzzel::createModule, wuzzel::artTable(),
              wuzzel::soundNames());
        r.add("Plimbo", plimbo::SHELL.gameCode, plimbo::createModule, plimbo::artTable(),
              plimbo::soundNames());
        r.add("Hobnix", hobnix::flowDef().gameCode, hobnix::createModule, hobnix::artTable(),
              hobnix::soundNames());
        return r;
    }();
    // The registry is static, so the reference stays good after the call.
    return registry;
}

}  // namespace games
