/*
 * Describes the two concert levels as data: the two instances that make up each prank, the frames
 * where its clip stops and the sounds it plays on the way. levelDef hands one prank table and the
 * matching row of PRANK_CLIPS to the common level class, while the art and sound lists draw on the
 * same clips. Both tables follow play order, so a prank moved in one must move in the other.
 */
#pragma once

#include <array>
#include <span>

#include "games/common/prank_table.h"

namespace trobble {

using common::PrankClipDef;
using common::PrankRow;
using common::PrankSound;

// The concert, in play order: level 1 is the rehearsal, level 2 the show.
inline constexpr PrankRow LEVEL_0_PRANKS[] = {
    {"rope_mc", "carpet_mc", 0, 0},
    {"mouse_mc", "floor_mc", 0, 1},
    {"oilCan_mc", "fan_mc", 0, 2},
    {"waterBottle_mc", "amplifier_mc", 0, 3},
    {"juiceBottle_mc", "wineBottle_mc", 0, 4},
};
// The last number is the hint index and carries on from the first level: 5 to 9 after 0 to 4.
inline constexpr PrankRow LEVEL_1_PRANKS[] = {
    {"marbles_mc", "floor_mc", 0, 5},    {"ball_mc", "tuba_mc", 0, 6},      {"glue_mc", "piano_mc", 0, 7},
    {"powder_mc", "hairdryer_mc", 3, 8}, {"pulley_mc", "weights_mc", 3, 9},
};

namespace clips {
// Stop frames, ascending. This clip rests at 1 and 2, then runs from 2 to 118 past the sounds at
// 51, 57, 71 and 88.
inline constexpr int S01[] = {1, 2, 118};
// Sound frames lie between the last two stops of the clip; playback that halts at the final stop
// would not reach a later one.
inline constexpr PrankSound F01[] = {
    {51, "snd_0_0_0"}, {57, "snd_0_0_1"}, {71, "laugh_0"}, {88, "snd_0_0_2"}};
inline constexpr int S02[] = {15, 186};
inline constexpr PrankSound F02[] = {{84, "snd_0_1_0"}, {88, "laugh_0"}};
inline constexpr int S03[] = {1, 131};
inline constexpr PrankSound F03[] = {{52, "snd_0_2_0"}, {79, "snd_0_2_1"}, {80, "laugh_0"}};
inline constexpr int S04[] = {1, 189};
inline constexpr PrankSound F04[] = {{114, "laugh_0"}, {123, "snd_0_3_0"}};
inline constexpr int S05[] = {1, 2, 262};
inline constexpr PrankSound F05[] = {
    {163, "laugh_0"}, {169, "snd_0_4_0"}, {221, "snd_0_4_1"}, {238, "snd_0_4_2"}};
inline constexpr int S11[] = {1, 145};
inline constexpr PrankSound F11[] = {{64, "snd_1_0_0"}, {93, "laugh_1"}, {104, "snd_1_0_1"}};
inline constexpr int S12[] = {1, 216};
inline constexpr PrankSound F12[] = {{60, "snd_1_1_0"}, {118, "snd_1_1_1"}, {151, "laugh_1"}};
inline constexpr int S13[] = {1, 227};
inline constexpr PrankSound F13[] = {{118, "snd_1_2_0"}, {151, "snd_1_2_1"}, {183, "laugh_1"}};
inline constexpr int S14[] = {1, 354};
inline constexpr PrankSound F14[] = {{246, "snd_1_3_0"}, {265, "laugh_1"}, {318, "snd_1_3_1"}};
inline constexpr int S15[] = {1, 169};
inline constexpr PrankSound F15[] = {{101, "snd_1_4_0"}, {108, "laugh_1"}};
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
     {"Prank_1_3", clips::S13, clips::F13, "event3_over"},
     {"Prank_1_4", clips::S14, clips::F14, "event4_over"},
     {"Prank_1_5", clips::S15, clips::F15, "event5_over"}},
};

// Only 0 selects the first table. levelDef also indexes PRANK_CLIPS with this number, so it has to
// be 0 or 1.
inline std::span<const PrankRow> pranksOf(int level) {
    return level == 0 ? std::span<const PrankRow>(LEVEL_0_PRANKS) : std::span<const PrankRow>(LEVEL_1_PRANKS);
}

}  // namespace trobble
