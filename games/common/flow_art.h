#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "games/common/flow_def.h"
#include "games/common/prank_level.h"
#include "runtime/library/art_check.h"

namespace common {

// What the common flow's code relies on in a module's library, for the module's art table. A module
// adds its own rows after these.

// The five screen clips with their instance names (the title's start button as the module names it, the
// level select's clips with their locked frame 2).
std::vector<runtime::ArtRequirement> flowScreenArt(const FlowDef& def);

// A prank level's symbol: on each prank's frame the prank holder, the clock, the hint button's parts,
// the tap effect's burst and the prank's objects; the hint panel's frame of each of its pranks.
void addPrankLevelArt(std::vector<runtime::ArtRequirement>& out, std::string_view symbol,
                      const PrankLevelDef& def);

// Each prank clip of the level reaches its end label, its last stop and its last sound, and carries
// the labels its row plays from.
void addPrankClipArt(std::vector<runtime::ArtRequirement>& out, const PrankLevelDef& def);

// Every linkage name of a sound a prank module plays: its music, then each one-shot sound of its clips
// once.
std::vector<std::string_view> prankSoundNames(std::initializer_list<std::string_view> music,
                                              std::initializer_list<std::span<const PrankClipDef>> clips);

}  // namespace common
