/*
 * Lists the art and sounds the module needs, derived from the same flow values, level definitions
 * and clip tables that the game runs on, so a changed table changes the requirements with it.
 */
#include "games/trobble/trobble_art.h"

#include <string>

#include "games/common/flow_art.h"
#include "games/trobble/main.h"
#include "games/trobble/prank_tables.h"
#include "games/trobble/trobble_levels.h"

namespace trobble {

runtime::ArtTable artTable() {
    const common::FlowDef def = flowDef();
    runtime::ArtTable table{"Trobble.rlib", common::flowScreenArt(def)};
    auto& r = table.requirements;
    for (int index = 0; index < def.maxLevels; ++index) {
        // Index 0 asks for "Level0", so the symbol numbers start at zero.
        common::addPrankLevelArt(r, "Level" + std::to_string(index), levelDef(index));
        common::addPrankClipArt(r, levelDef(index));
    }
    r.push_back({"FX_1", "2", ""});
    return table;
}

std::vector<std::string_view> soundNames() {
    return common::prankSoundNames({"IntroSound", "snd_0", "snd_1"}, {PRANK_CLIPS[0], PRANK_CLIPS[1]});
}

}  // namespace trobble
