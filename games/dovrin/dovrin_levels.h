#pragma once

#include "games/common/go_button_level.h"

namespace dovrin {

// Level n (1 to 4) on the common go-button level: its pranks, the graduation's calls and frames.
common::PrankLevelDef levelDef(int level);
// The chapter's level base: a 200-second clock from the go button (a tap in level 1, a press after),
// "00:00" at time-out, the custom pointer from level 2 on, and the end screens shown through Main.
common::GoButtonDef goDef(int level);

}  // namespace dovrin
