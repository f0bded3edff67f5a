#pragma once

#include "games/common/level_timeline.h"

namespace hobnix {

// Events the level timelines dispatch on themselves.
inline constexpr const char* EVENT_FINISHED = "eventFinished";
inline constexpr const char* FOLLOW_TEACHER = "FOLLOW_TEACHER";
inline constexpr const char* TEACHER_OUT = "TEACHER_OUT";
inline constexpr const char* TEACHER_BB = "TEACHER_BB";
inline constexpr const char* FEATHER_DROP = "FEATHER_DROP";
inline constexpr const char* GAME_WIN = "GAME_WIN";

// Where a tap during level 3's feather window sends the timeline.
inline constexpr int FEATHER_CATCH_FRAME = 337;

namespace timelines {
using common::TimelineEvent;
using common::TimelineSound;

inline constexpr int S0[] = {1, 26, 111, 128, 251, 284, 426};
inline constexpr TimelineSound F0[] = {{69, "level_1_1"}, {171, "level_1_2"}, {332, "level_1_3"}};
inline constexpr TimelineEvent E0[] = {{111, EVENT_FINISHED}, {128, FOLLOW_TEACHER}, {194, TEACHER_OUT},
                                       {251, EVENT_FINISHED}, {353, TEACHER_OUT},    {426, GAME_WIN}};

inline constexpr int S1[] = {1, 2, 43, 44, 68, 207, 208, 209, 293};
inline constexpr TimelineSound F1[] = {{15, "level_2_1"}, {69, "level_2_2"}, {250, "level_2_3"}};
inline constexpr TimelineEvent E1[] = {
    {43, EVENT_FINISHED}, {174, TEACHER_OUT}, {207, EVENT_FINISHED}, {293, GAME_WIN}};

inline constexpr int S2[] = {1, 2, 30, 77, 84, 336, 337, 400, 401};
inline constexpr TimelineSound F2[] = {{76, "level_3_1"}, {338, "level_3_2"}, {437, "level_3_3"}};
inline constexpr TimelineEvent E2[] = {{77, TEACHER_BB},      {84, EVENT_FINISHED}, {185, FEATHER_DROP},
                                       {336, FEATHER_DROP},   {371, TEACHER_OUT},   {400, EVENT_FINISHED},
                                       {401, FOLLOW_TEACHER}, {469, GAME_WIN}};
}  // namespace timelines

// "LevelUI_0" to "LevelUI_2": the classroom with its three pranks, each stop waiting for a tap.
inline constexpr common::LevelTimelineDef LEVEL_TIMELINES[3] = {
    {timelines::S0, timelines::F0, timelines::E0},
    {timelines::S1, timelines::F1, timelines::E1},
    {timelines::S2, timelines::F2, timelines::E2},
};

// The frame that ends each level.
inline constexpr int WIN_FRAME[3] = {426, 293, 469};

}  // namespace hobnix
