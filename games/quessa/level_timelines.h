#pragma once

#include <span>

#include "games/common/level_timeline.h"

namespace quessa {

using common::LevelTimelineDef;
using common::TimelineEvent;
using common::TimelineSound;

// Dispatched on the level clip by its last frame: the prank is over and the level won.
inline constexpr const char* LEVEL_OVER = "levelOver";

namespace timelines {
inline constexpr int S0[] = {1, 40, 169};
inline constexpr int S1[] = {1, 45, 120, 267};
inline constexpr int S2[] = {1, 43, 58, 232};
inline constexpr int S3[] = {1, 20, 109, 161, 299};
inline constexpr int S4[] = {1, 3, 33, 70, 180};
inline constexpr int S5[] = {1, 25, 46, 290};
inline constexpr int S6[] = {1, 2, 50, 286};
inline constexpr TimelineSound F1[] = {{161, "Level2"}};
inline constexpr TimelineSound F4[] = {{101, "Level5"}};
inline constexpr TimelineEvent E0[] = {{169, LEVEL_OVER}};
inline constexpr TimelineEvent E1[] = {{267, LEVEL_OVER}};
inline constexpr TimelineEvent E2[] = {{232, LEVEL_OVER}};
inline constexpr TimelineEvent E3[] = {{299, LEVEL_OVER}};
inline constexpr TimelineEvent E4[] = {{180, LEVEL_OVER}};
inline constexpr TimelineEvent E5[] = {{290, LEVEL_OVER}};
inline constexpr TimelineEvent E6[] = {{286, LEVEL_OVER}};
}  // namespace timelines

// The seven one-prank levels, "LevelUI_0" to "LevelUI_6": every stop waits for a tap on continue_btn, the
// last frame stops and ends the level.
inline constexpr LevelTimelineDef LEVEL_TIMELINES[7] = {
    {timelines::S0, {}, timelines::E0},
    {timelines::S1, timelines::F1, timelines::E1},
    {timelines::S2, {}, timelines::E2},
    {timelines::S3, {}, timelines::E3},
    {timelines::S4, timelines::F4, timelines::E4},
    {timelines::S5, {}, timelines::E5},
    {timelines::S6, {}, timelines::E6},
};

// Taps a level takes: one per stop before its last frame.
inline int tapsOf(int level) {
    return static_cast<int>(LEVEL_TIMELINES[level].stops.size()) - 1;
}

// The frame that ends the level.
inline int lastFrameOf(int level) {
    return LEVEL_TIMELINES[level].stops.back();
}

}  // namespace quessa
