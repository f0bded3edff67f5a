#pragma once

#include "games/common/go_button_level.h"

namespace fendrak {

// The chapter's loss event; the other chapters spell it "LevelLoose".
inline constexpr const char* LEVEL_LOSE = "LevelLose";

// Level 0 to 2 on the common go-button level: a 240-second clock from a press on the go button, the
// hint panel stepped to each prank's frame before it closes.
common::PrankLevelDef levelDef(int level);
// The clock reads "0" at time-out, the level plays on through the popup (a win then still wins), the hint
// button stays, and the level ends by its events.
common::GoButtonDef goDef();

}  // namespace fendrak
