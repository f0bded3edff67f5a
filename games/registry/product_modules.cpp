#include "games/registry/product_modules.h"

#include "games/dovrin/dovrin_art.h"
#include "games/dovrin/dovrin_module.h"
#include "games/dovrin/game_constants.h"
#include "games/fendrak/fendrak_art.h"
#include "games/fendrak/fendrak_module.h"
#include "games/fendrak/game_constants.h"
#include "games/hobnix/game_constants.h"
#include "games/hobnix/hobnix_art.h"
#include "games/hobnix/hobnix_module.h"
#include "games/kelbrin/kelbrin_art.h"
#include "games/kelbrin/kelbrin_module.h"
#include "games/kelbrin/kelbrin_settings.h"
#include "games/plimbo/plimbo_art.h"
#include "games/plimbo/plimbo_module.h"
#include "games/plimbo/plimbo_settings.h"
#include "games/quessa/game_constants.h"
#include "games/quessa/quessa_art.h"
#include "games/quessa/quessa_module.h"
#include "games/snorvel/game_constants.h"
#include "games/snorvel/snorvel_art.h"
#include "games/snorvel/snorvel_module.h"
#include "games/tombrel/game_constants.h"
#include "games/tombrel/tombrel_art.h"
#include "games/tombrel/tombrel_module.h"
#include "games/trobble/game_constants.h"
#include "games/trobble/trobble_art.h"
#include "games/trobble/trobble_module.h"
#include "games/wuzzel/game_constants.h"
#include "games/wuzzel/wuzzel_art.h"
#include "games/wuzzel/wuzzel_module.h"

namespace games {

const ModuleRegistry& productModules() {
    static const ModuleRegistry registry = [] {
        ModuleRegistry r;
        r.add("Tombrel", tombrel::GameConstants::GAME_CODE, tombrel::createModule, tombrel::artTable(),
              tombrel::soundNames());
        r.add("Quessa", quessa::GameConstants::GAME_CODE, quessa::createModule, quessa::artTable(),
              quessa::soundNames());
        r.add("Dovrin", dovrin::GameConstants::GAME_CODE, dovrin::createModule, dovrin::artTable(),
              dovrin::soundNames());
        r.add("Kelbrin", kelbrin::SHELL.gameCode, kelbrin::createModule, kelbrin::artTable(),
              kelbrin::soundNames());
        r.add("Snorvel", snorvel::GameConstants::GAME_CODE, snorvel::createModule, snorvel::artTable(),
              snorvel::soundNames());
        r.add("Fendrak", fendrak::GameConstants::GAME_CODE, fendrak::createModule, fendrak::artTable(),
              fendrak::soundNames());
        r.add("Trobble", trobble::GameConstants::GAME_CODE, trobble::createModule, trobble::artTable(),
              trobble::soundNames());
        r.add("Wuzzel", wuzzel::GameConstants::GAME_CODE, wuzzel::createModule, wuzzel::artTable(),
              wuzzel::soundNames());
        r.add("Plimbo", plimbo::SHELL.gameCode, plimbo::createModule, plimbo::artTable(),
              plimbo::soundNames());
        r.add("Hobnix", hobnix::GameConstants::GAME_CODE, hobnix::createModule, hobnix::artTable(),
              hobnix::soundNames());
        return r;
    }();
    return registry;
}

}  // namespace games
