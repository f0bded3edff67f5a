#pragma once

#include "games/common/prank_level.h"

namespace trobble {

// The prank table and clips of level index (0 or 1) and how its level plays them.
common::PrankLevelDef levelDef(int index);

// Level 1, the rehearsal: hint panel frames 1 to 5, hints 0 to 4.
class Level0 : public common::PrankLevel {
  public:
    explicit Level0(common::LevelEnv env);
};

// Level 2, the show: hint panel frames 6 to 10, hints 5 to 9; the tap effect starts hidden.
class Level1 : public common::PrankLevel {
  public:
    explicit Level1(common::LevelEnv env);
};

}  // namespace trobble
