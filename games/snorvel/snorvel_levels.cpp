/*
 * Joins each level's prank rows and clips with its panel settings into one definition, which both
 * the level's constructor and the art list use.
 */
#include "games/snorvel/snorvel_levels.h"

#include "games/snorvel/prank_tables.h"

namespace snorvel {

common::PrankLevelDef Level0::levelDef() {
    return {.pranks = LEVEL_0_PRANKS,
            .clips = PRANK_CLIPS[0],
            .firstPanelFrame = 1,
            .setsPanelFrameAtStart = false,
            .showsTapEffect = false,
            .labelsOwnTimeline = false};
}

common::PrankLevelDef Level1::levelDef() {
    return {.pranks = LEVEL_1_PRANKS,
            .clips = PRANK_CLIPS[1],
            .firstPanelFrame = 6,
            .setsPanelFrameAtStart = true,
            .showsTapEffect = true,
            .labelsOwnTimeline = true};
}

// levelDef must stay static: it runs before the base class is constructed.
Level0::Level0(common::LevelEnv env) : SnorvelLevel(levelDef(), std::move(env)) {}
Level1::Level1(common::LevelEnv env) : SnorvelLevel(levelDef(), std::move(env)) {}

}  // namespace snorvel
