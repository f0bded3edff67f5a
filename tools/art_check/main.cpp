// Loads every library in the assets folder and checks what the hub's and the modules' code relies on in
// them. Usage: art_check [assets folder]   (default: assets). Exits 1 when anything is missing or malformed.

#include <cstdio>
#include <string>
#include <vector>

#include "games/registry/product_modules.h"
#include "hub/art_tables.h"
#include "runtime/core/log.h"
#include "runtime/library/art_check.h"

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "assets";
    runtime::setLogSink([](std::string_view) {});  // every fault comes back in the report below
    const auto& modules = games::productModules();
    std::vector<std::string> problems = modules.problems();
    auto tables = hub::artTables(modules);
    // The runtime's sample library, which its tests read.
    tables.push_back({"sample.rlib",
                      {{"Scene", "", "ball_mc.ball"},
                       {"Scene", "", "title_txt"},
                       {"RollingBall", "bounce", "ball"},
                       {"RollingBall", "rest_over", ""}}});
    for (auto& p : runtime::checkArtFolder(folder, tables)) problems.push_back(p);
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty())
        std::printf("art_check: %s: every library loads and has what the code needs\n", folder.c_str());
    return problems.empty() ? 0 : 1;
}
