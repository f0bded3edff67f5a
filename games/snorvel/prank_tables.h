/*
 * Holds the data of Snorvel's ten pranks, five for each of two levels. A PrankRow names what the
 * player taps and where the clip plays from; a PrankClipDef names the clip's symbol with its frame
 * numbers, sounds and end label. Rows and clips stand in the same order, so a prank moved in one
 * table must move in the other. The level definitions, the art list and the module factory read
 * these tables.
 */
#pragma once

#include <array>
#include <span>

#include "games/common/prank_table.h"

namespace snorvel {

using common::FirstTapMove;
using common::PrankClipDef;
using common::PrankJump;
using common::PrankRow;
using common::PrankSound;

// The selfies, in play order: level 1 outdoors, level 2 in the bathroom.
inline constexpr PrankRow LEVEL_0_PRANKS[] = {
    {.firstTap = "boy",
     .secondTap = "girl_mc",
     .hintIndex = 0,
     .playFromLabel = "event1_click2",
     .firstTapMove = FirstTapMove::ToFrame,
     .firstTapFrame = 26,
     .startLabel = "gobuttonClick",
     .hideOnFirstTap = "chair"},
    {.firstTap = "stone_mc",
     .secondTap = "tyre_mc",
     .hintIndex = 1,
     .playFromLabel = "event2_click1",
     .firstTapMove = FirstTapMove::Hold},
    {.firstTap = "entrance_mc",
     .secondTap = "driver_mc",
     .hintIndex = 2,
     .playFromLabel = "event3_click1",
     .firstTapMove = FirstTapMove::Step,
     .armLabel = "animation_Over"},
    {.firstTap = "boy_mc_mc",
     .secondTap = "bottle",
     .hintIndex = 3,
     .playFromLabel = "event4_click1",
     .firstTapMove = FirstTapMove::Hold},
    {.firstTap = "prankBoy",
     .secondTap = "bee_mc",
     .hintIndex = 4,
     .playFromLabel = "event5_click1",
     .firstTapMove = FirstTapMove::Hold},
};

// Hint indices run on from the first level's 0 to 4, so the third row here has 7, not 2. Each row
// of both tables gives its starting point either as a number in playFrom or as a name in
// playFromLabel, not both.
inline constexpr PrankRow LEVEL_1_PRANKS[] = {
    {.firstTap = "pipe_mc",
     .secondTap = "cylinder_mc",
     .playFrom = 2,
     .hintIndex = 5,
     .firstTapMove = FirstTapMove::Step,
     .plainSecondTap = true},
    {.firstTap = "watertap_mc",
     .secondTap = "valve_mc",
     .hintIndex = 6,
     .playFromLabel = "new",
     .firstTapMove = FirstTapMove::Step},
    {.firstTap = "rope_mc",
     .secondTap = "pillars_mc",
     .playFrom = 3,
     .hintIndex = 7,
     .firstTapMove = FirstTapMove::ToFrame,
     .firstTapFrame = 2},
    {.firstTap = "fishingrod_mc",
     .secondTap = "girl_mc",
     .playFrom = 3,
     .hintIndex = 8,
     .firstTapMove = FirstTapMove::ToFrame,
     .firstTapFrame = 2},
    // One tap plays the last prank.
    {.firstTap = "girl2_mc", .secondTap = "", .hintIndex = 9, .playFromLabel = "new", .armLabel = "activ"},
};

namespace clips {
// The two digits of a name are the level from 0 and the prank from 1, while sound names count both
// from 0: F13 belongs to PRANK_CLIPS[1][2] and plays snd_1_2_0. Where a row uses
// FirstTapMove::ToFrame, its firstTapFrame is one past the last number of the clip's S list: 26
// after the 25 here, 2 after the 1 of S13 and S14. Change the two together.
inline constexpr int S01[] = {1, 25};
// The numbers rise within each F list; keep them so when adding a sound.
inline constexpr PrankSound F01[] = {{167, "snd_0_0_0"}, {183, "click"}, {235, "laugh_0"}};
inline constexpr int S02[] = {1};
inline constexpr PrankSound F02[] = {
    {54, "snd_0_1_0"}, {79, "snd_0_1_1"}, {91, "click"}, {137, "laugh_0"}, {166, "snd_0_1_2"}};
inline constexpr int S03[] = {39};
inline constexpr PrankSound F03[] = {{177, "laugh_0"}, {260, "snd_0_2_0"}, {263, "click"}};
inline constexpr int S04[] = {40};
// The sounds of this clip are not in the order of their names: snd_0_3_1 comes before snd_0_3_0.
inline constexpr PrankSound F04[] = {
    {230, "laugh_0"}, {231, "snd_0_3_1"}, {249, "snd_0_3_0"}, {352, "snd_0_3_2"}};
inline constexpr int S05[] = {23};
inline constexpr PrankSound F05[] = {{280, "snd_0_4_0"}, {291, "click"}};
inline constexpr int S11[] = {1};
inline constexpr PrankSound F11[] = {{121, "laugh_1"}, {188, "snd_1_0_0"}, {206, "click"}};
inline constexpr int S12[] = {22};
inline constexpr PrankSound F12[] = {{95, "snd_1_1_0"}, {108, "click"}, {185, "laugh_1"}};
inline constexpr int S13[] = {1};
inline constexpr PrankSound F13[] = {{169, "snd_1_2_0"}, {200, "click"}};
// The one clip with a jump; its first number, 3, is also the playFrom of the rope_mc row.
inline constexpr PrankJump J13[] = {{3, 65}};
inline constexpr int S14[] = {1};
inline constexpr PrankSound F14[] = {{81, "snd_1_3_0"}, {97, "laugh_1"}, {104, "click"}};
inline constexpr int S15[] = {42};
inline constexpr PrankSound F15[] = {{224, "snd_1_4_0"}, {255, "click"}, {257, "laugh_1"}};
}  // namespace clips

// Indexed [level][prank - 1].
inline constexpr PrankClipDef PRANK_CLIPS[2][5] = {
    {{"Prank_0_1", clips::S01, clips::F01, "event1_over"},
     {"Prank_0_2", clips::S02, clips::F02, "event2_over"},
     {"Prank_0_3", clips::S03, clips::F03, "event3_over"},
     {"Prank_0_4", clips::S04, clips::F04, "event4_over"},
     {"Prank_0_5", clips::S05, clips::F05, "event5_over"}},
    {{"Prank_1_1", clips::S11, clips::F11, "event1_over"},
     {"Prank_1_2", clips::S12, clips::F12, "event2_over"},
     {"Prank_1_3", clips::S13, clips::F13, "event3_over", clips::J13},
     {"Prank_1_4", clips::S14, clips::F14, "event4_over"},
     {"Prank_1_5", clips::S15, clips::F15, "event5_over"}},
};

// Levels count from 0, and any value but 0 gives the second table. The span views a static array,
// so it may be kept.
inline std::span<const PrankRow> pranksOf(int level) {
    return level == 0 ? std::span<const PrankRow>(LEVEL_0_PRANKS) : std::span<const PrankRow>(LEVEL_1_PRANKS);
}

}  // namespace snorvel
