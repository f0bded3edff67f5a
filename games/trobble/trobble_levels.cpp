#include "games/trobble/trobble_levels.h"

#include "games/trobble/prank_tables.h"

namespace trobble {

namespace {
constexpr double CLIP_X = -623;
constexpr double CLIP_Y = -147;
}  // namespace

common::PrankLevelDef Level0::levelDef() {
    return {.pranks = LEVEL_0_PRANKS,
            .clips = PRANK_CLIPS[0],
            .clipX = CLIP_X,
            .clipY = CLIP_Y,
            .firstPanelFrame = 1,
            .setsPanelFrameAtStart = false,
            .showsTapEffect = false};
}

common::PrankLevelDef Level1::levelDef() {
    return {.pranks = LEVEL_1_PRANKS,
            .clips = PRANK_CLIPS[1],
            .clipX = CLIP_X,
            .clipY = CLIP_Y,
            .firstPanelFrame = 6,
            .setsPanelFrameAtStart = true,
            .showsTapEffect = true};
}

Level0::Level0(common::LevelEnv env) : PrankLevel(levelDef(), std::move(env)) {}
Level1::Level1(common::LevelEnv env) : PrankLevel(levelDef(), std::move(env)) {}

}  // namespace trobble
