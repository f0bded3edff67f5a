/*
 * Lists the art and sounds Snorvel needs, built from the same level definitions and clip tables
 * that the game plays from, so the two cannot drift apart.
 */
#include "games/snorvel/snorvel_art.h"

#include "games/common/flow_art.h"
#include "games/snorvel/main.h"
#include "games/snorvel/prank_tables.h"
#include "games/snorvel/snorvel_levels.h"

namespace snorvel {

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Snorvel.rlib", common::flowScreenArt(Main::flowDef())};
    auto& r = table.requirements;
    // levelDef is static, so the tables are read without making a level.
    const common::PrankLevelDef levels[] = {Level0::levelDef(), Level1::levelDef()};
    common::addPrankLevelArt(r, "Level0", levels[0]);
    common::addPrankLevelArt(r, "Level1", levels[1]);
    r.push_back({"FX_1", "2", ""});
    for (const auto& level : levels) common::addPrankClipArt(r, level);
    return table;
}

std::vector<std::string_view> soundNames() {
    return common::prankSoundNames({"IntroSound", "snd_0", "snd_1"}, {PRANK_CLIPS[0], PRANK_CLIPS[1]});
}

}  // namespace snorvel
