#include "games/trobble/trobble_levels.h"

#include "games/trobble/prank_tables.h"

namespace trobble {

// Both stages share the clip placement; level 2 moves the panel to its own frames at its start and
// shows the tap effect, which starts hidden in its art.
common::PrankLevelDef levelDef(int index) {
    const bool show = index == 1;
    return {.pranks = pranksOf(index),
            .clips = PRANK_CLIPS[index],
            .clipX = -623,
            .clipY = -147,
            .firstPanelFrame = index * 5 + 1,
            .setsPanelFrameAtStart = show,
            .showsTapEffect = show};
}

Level0::Level0(common::LevelEnv env) : PrankLevel(levelDef(0), std::move(env)) {}
Level1::Level1(common::LevelEnv env) : PrankLevel(levelDef(1), std::move(env)) {}

}  // namespace trobble
