#pragma once

#include "games/common/prank_level.h"

namespace snorvel {

// A Snorvel level: the common prank level, which also tells the hint index of the prank under way.
class SnorvelLevel : public common::PrankLevel {
  public:
    using PrankLevel::PrankLevel;
    // The hint-list index of the prank under way: 0 to 4 in level 1, 5 to 9 in level 2.
    int currentPrank() const { return eventID >= 1 ? row().hintIndex : -1; }
};

// Level 1, outdoors: hint panel frames 1 to 5, hints 0 to 4; its timeline has no labels.
class Level0 : public SnorvelLevel {
  public:
    explicit Level0(common::LevelEnv env);
    static common::PrankLevelDef levelDef();
};

// Level 2, the bathroom: hint panel frames 6 to 10, hints 5 to 9; the tap effect starts hidden.
class Level1 : public SnorvelLevel {
  public:
    explicit Level1(common::LevelEnv env);
    static common::PrankLevelDef levelDef();
};

}  // namespace snorvel
