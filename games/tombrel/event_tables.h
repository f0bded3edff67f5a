#pragma once

#include <span>
#include <string_view>

#include "games/common/prank_table.h"

namespace tombrel {

// The two objects of a prank, pressed in this order; instance names in the level's scene.
struct EventPair {
    std::string_view first;
    std::string_view second;
};

// The coffee shop, in hint order: level 1 inside, level 2 on the terrace.
inline constexpr EventPair LEVEL_0_EVENTS[] = {
    {"event1_boy", "event1_waitress"}, {"event2_boy", "event2_grinder"}, {"event3_cream", "event3_woman"},
    {"event4_jar", "event4_laptop"},   {"event5_boy", "event5_oldman"},
};
inline constexpr EventPair LEVEL_1_EVENTS[] = {
    {"event1_boy", "event1_couple"},        {"event2_boy", "event2_manhole"}, {"dustbin", "event3_chair"},
    {"event4_beansack", "event4_waitress"}, {"event5_chair", "event5_van"},
};

// Where the prank clips stand in the scene's container, and their scale on both axes.
struct EventPlacement {
    double x;
    double y;
    double scales[5];
};
inline constexpr EventPlacement PLACEMENTS[] = {
    {515, 387, {1.533722, 1.533722, 1.533722, 1.533722, 1.533722}},
    {527, 390, {1.542282, 1.542282, 1.542282, 1.557678, 1.542282}},
};

// A prank clip's animation starts at this label; between it and the clip's last frame nothing stops it.
inline constexpr std::string_view START_LABEL = "lastframe";
// What the clip calls on its scene when its last frame is reached.
inline constexpr std::string_view EVENT_FINISHED = "eventFinished";

namespace clips {
using common::PrankSound;
// The last stop of each clip is its end: there it also calls EVENT_FINISHED.
inline constexpr int S01[] = {1, 137};
inline constexpr PrankSound F01[] = {{31, "snd_0_0_0"}, {41, "laugh"}, {45, "snd_0_0_1"}};
inline constexpr int S02[] = {1, 8, 277};
inline constexpr PrankSound F02[] = {{159, "snd_0_1_0"}, {176, "laugh"}};
inline constexpr int S03[] = {1, 56, 247};
inline constexpr PrankSound F03[] = {{143, "snd_0_2_0"}, {156, "laugh"}};
inline constexpr int S04[] = {1, 226};
inline constexpr PrankSound F04[] = {{161, "snd_0_3_0"}, {169, "laugh"}};
inline constexpr int S05[] = {1, 252};
inline constexpr PrankSound F05[] = {{185, "snd_0_4_0"}, {203, "laugh"}};
inline constexpr int S11[] = {1, 385};
inline constexpr PrankSound F11[] = {{205, "laugh"}, {308, "snd_1_0_0"}, {340, "snd_1_0_1"}};
inline constexpr int S12[] = {1, 180};
inline constexpr PrankSound F12[] = {{68, "snd_1_1_0"}, {137, "laugh"}};
inline constexpr int S13[] = {1, 269};
inline constexpr PrankSound F13[] = {{114, "snd_1_2_0"}, {145, "laugh"}};
inline constexpr int S14[] = {1, 211};
inline constexpr PrankSound F14[] = {{121, "snd_1_3_0"}, {148, "snd_1_3_1"}, {163, "laugh"}};
inline constexpr int S15[] = {1, 232};
inline constexpr PrankSound F15[] = {{166, "snd_1_4_0"}, {176, "laugh"}};
}  // namespace clips

// Indexed [level][prank - 1]; the clip's class name is "Event_" + level + "_" + prank.
inline constexpr common::PrankClipDef EVENT_CLIPS[2][5] = {
    {{"Event_0_1", clips::S01, clips::F01, ""},
     {"Event_0_2", clips::S02, clips::F02, ""},
     {"Event_0_3", clips::S03, clips::F03, ""},
     {"Event_0_4", clips::S04, clips::F04, ""},
     {"Event_0_5", clips::S05, clips::F05, ""}},
    {{"Event_1_1", clips::S11, clips::F11, ""},
     {"Event_1_2", clips::S12, clips::F12, ""},
     {"Event_1_3", clips::S13, clips::F13, ""},
     {"Event_1_4", clips::S14, clips::F14, ""},
     {"Event_1_5", clips::S15, clips::F15, ""}},
};

inline std::span<const EventPair> eventsOf(unsigned level) {
    return level == 0 ? std::span<const EventPair>(LEVEL_0_EVENTS)
                      : std::span<const EventPair>(LEVEL_1_EVENTS);
}

}  // namespace tombrel
