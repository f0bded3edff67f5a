#pragma once

#include <array>
#include <span>

#include "games/common/prank_table.h"

namespace fendrak {

// The prank clips of the dance class and the gym: where they stop and which sounds they play. The end
// marks: a dance-class clip ends on its last frame, a gym clip at "event<k>_over".
inline constexpr int L0E1_STOPS[] = {1, 211};
inline constexpr common::PrankSound L0E1_SOUNDS[] = {{91, "level_1_1"}, {145, "level_1_11"}, {166, "Laugh"}};
inline constexpr int L0E2_STOPS[] = {1, 299};
inline constexpr common::PrankSound L0E2_SOUNDS[] = {{124, "level_1_2"}, {162, "Laugh"}};
inline constexpr int L0E3_STOPS[] = {1, 252};
inline constexpr common::PrankSound L0E3_SOUNDS[] = {{143, "level_1_3"}, {167, "Laugh"}};
inline constexpr int L0E4_STOPS[] = {1, 389};
inline constexpr common::PrankSound L0E4_SOUNDS[] = {{273, "level_1_4"}, {275, "Laugh"}};
inline constexpr int L0E5_STOPS[] = {1, 478};
inline constexpr common::PrankSound L0E5_SOUNDS[] = {{294, "level_1_5"}, {438, "Laugh"}};

inline constexpr std::array<common::PrankClipDef, 5> LEVEL0_CLIPS = {{
    {"Level01_event01_22", L0E1_STOPS, L0E1_SOUNDS, ""},
    {"level01_event02_50", L0E2_STOPS, L0E2_SOUNDS, ""},
    {"Level01_event03_76", L0E3_STOPS, L0E3_SOUNDS, ""},
    {"level01_event_04_92", L0E4_STOPS, L0E4_SOUNDS, ""},
    {"level01_event05_113", L0E5_STOPS, L0E5_SOUNDS, ""},
}};

inline constexpr int L1E1_STOPS[] = {1, 7, 190};
inline constexpr common::PrankSound L1E1_SOUNDS[] = {{64, "level_2_1"}};
inline constexpr int L1E2_STOPS[] = {1, 7, 185};
inline constexpr common::PrankSound L1E2_SOUNDS[] = {{31, "level_2_2"}};
inline constexpr int L1E3_STOPS[] = {1, 9, 286};
inline constexpr common::PrankSound L1E3_SOUNDS[] = {
    {120, "level_2_3"}, {178, "level_2_31"}, {208, "level_2_32"}};
inline constexpr int L1E4_STOPS[] = {1, 9, 185};
inline constexpr common::PrankSound L1E4_SOUNDS[] = {{66, "level_2_4"}};
inline constexpr int L1E5_STOPS[] = {1, 10, 192};
inline constexpr common::PrankSound L1E5_SOUNDS[] = {{85, "level_2_5"}, {132, "level_2_51"}};

inline constexpr std::array<common::PrankClipDef, 5> LEVEL1_CLIPS = {{
    {"YKW_level01_155", L1E1_STOPS, L1E1_SOUNDS, "event1_over"},
    {"QZ_Level01_event02_184", L1E2_STOPS, L1E2_SOUNDS, "event2_over"},
    {"event_03_205", L1E3_STOPS, L1E3_SOUNDS, "event3_over"},
    {"level_event4_219", L1E4_STOPS, L1E4_SOUNDS, "event4_over"},
    {"level01_event5_229", L1E5_STOPS, L1E5_SOUNDS, "event5_over"},
}};
// The frame of each gym clip that makes the crowd laugh.
inline constexpr std::array<int, 5> LEVEL1_LAUGH_FRAMES = {84, 61, 165, 75, 101};

}  // namespace fendrak
