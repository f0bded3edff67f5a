// Loads every library in the assets folder and checks what the modules' code relies on in them.
// Usage: art_check [assets folder]   (default: assets). Exits 1 when anything is missing or malformed.

#include <cstdio>
#include <string>
#include <vector>

#include "games/hobnix/hobnix_art.h"
#include "games/kelbrin/kelbrin_art.h"
#include "games/plimbo/plimbo_art.h"
#include "games/quessa/quessa_art.h"
#include "games/snorvel/snorvel_art.h"
#include "games/tombrel/tombrel_art.h"
#include "games/trobble/trobble_art.h"
#include "games/wuzzel/wuzzel_art.h"
#include "hub/feedback/feed_back_popup.h"
#include "hub/hub_art.h"
#include "runtime/core/log.h"
#include "runtime/library/art_check.h"

namespace {

// Every module's table: a module adds its own line here as its art lands. A timeline module's table
// carries the shell's rows for its library.
std::vector<runtime::ArtTable> artTables() {
    return {
        {"sample.rlib",
         {{"Scene", "", "ball_mc.ball"},
          {"Scene", "", "title_txt"},
          {"RollingBall", "bounce", "ball"},
          {"RollingBall", "rest_over", ""}}},
        hub::hubArt(),
        hub::FeedBackPopup::artTable(),
        trobble::artTable(),
        plimbo::artTable(),
        kelbrin::artTable(),
        tombrel::artTable(),
        snorvel::artTable(),
        quessa::artTable(),
        wuzzel::artTable(),
        hobnix::artTable(),
    };
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "assets";
    runtime::setLogSink([](std::string_view) {});  // every fault comes back in the report below
    auto tables = artTables();
    auto problems = runtime::checkArtFolder(folder, tables);
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty())
        std::printf("art_check: %s: every library loads and has what the code needs\n", folder.c_str());
    return problems.empty() ? 0 : 1;
}
