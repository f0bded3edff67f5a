#pragma once

#include <span>
#include <string_view>

namespace dovrin {

// What a tap does to the prank's clip.
enum class ClipMove {
    None,
    PlayFromLabel,  // gotoAndPlay(label)
    PlayFromFrame,  // gotoAndPlay(frame)
    ToFrame,        // gotoAndStop(frame)
};

struct ClipStep {
    ClipMove move = ClipMove::None;
    std::string_view label = {};
    int frame = 0;
};

// One prank of a level that drives a prank clip of its scene. The first object is armed when the prank
// begins; its tap moves the clip and arms the second object (at once, or once the clip first shows
// armLabel). The second tap moves the clip again. A prank without a second object is played by its first
// tap. The prank ends when the clip shows endLabel.
struct DovrinPrank {
    std::string_view label;  // the level timeline's label of the prank
    std::string_view clip;   // the prank clip's instance name
    std::string_view first;
    ClipStep firstStep;
    std::string_view second;
    std::string_view armLabel;
    ClipStep secondStep;
    std::string_view endLabel;
    // Objects the first tap hides.
    std::span<const std::string_view> hideOnFirst = {};
    // While the clip shows whileLabel, these objects go to frame 2, stopped.
    std::string_view whileLabel = {};
    std::span<const std::string_view> toFrame2While = {};
    // At the end, the clip steps one frame back before the win.
    bool stepBackAtEnd = false;
};

namespace tables {
inline constexpr std::string_view SHOES[] = {"l_shoe_mc", "r_shoe_mc"};
inline constexpr std::string_view WATCHERS[] = {"g1_mc", "g2_mc", "boy"};
}  // namespace tables

// The field trip: hints 0 to 3.
inline constexpr DovrinPrank LEVEL1_PRANKS[] = {
    {"event1",
     "event1_mc",
     "soda_mc",
     {ClipMove::PlayFromLabel, "event1_click1"},
     "girl_mc",
     "event1_click1_over",
     {ClipMove::PlayFromLabel, "event1_click2"},
     "event1_over"},
    {"event2",
     "event2_mc",
     "stone_mc",
     {ClipMove::PlayFromLabel, "event2_click1"},
     "tyre_mc",
     "event2_click1_over",
     {ClipMove::PlayFromLabel, "event2_click2"},
     "event2_over"},
    {"event3",
     "event3_mc",
     "entrance_mc",
     {ClipMove::PlayFromLabel, "event3_click1"},
     "driver_mc",
     "event3_click1_over",
     {ClipMove::PlayFromLabel, "event3_click2"},
     "event3_over"},
    {"event4",
     "event4_mc",
     "boy_mc",
     {ClipMove::PlayFromLabel, "event4_click1"},
     "bee_mc",
     "event4_click1_over",
     {ClipMove::PlayFromLabel, "event4_click2"},
     "event4_over",
     {},
     {},
     {},
     true},
};

// The sorority house: hints 4 to 8. The balloon's tap moves nothing; it only arms the girl.
inline constexpr DovrinPrank LEVEL2_PRANKS[] = {
    {"event1",
     "event1_mc",
     "pipe_mc",
     {ClipMove::ToFrame, {}, 2},
     "cylinder_mc",
     {},
     {ClipMove::PlayFromFrame, {}, 3},
     "event1_over"},
    {"event2",
     "event2_mc",
     "watertap_mc",
     {ClipMove::ToFrame, {}, 2},
     "valve_mc",
     {},
     {ClipMove::PlayFromFrame, {}, 2},
     "event2_over"},
    {"event3",
     "event3_mc",
     "rope_mc",
     {ClipMove::ToFrame, {}, 2},
     "pillars_mc",
     {},
     {ClipMove::PlayFromFrame, {}, 2},
     "event3_over"},
    {"event4",
     "event4_mc",
     "fishingrod_mc",
     {ClipMove::ToFrame, {}, 2},
     "girl_mc",
     {},
     {ClipMove::PlayFromFrame, {}, 2},
     "event4_over"},
    {"event5",
     "event5_mc",
     "balloon_mc",
     {},
     "girl2_mc",
     {},
     {ClipMove::PlayFromFrame, {}, 2},
     "event5_over"},
};

// The cheerleading game: hints 9 to 11; the level's timeline skips from "event2" to "event4".
inline constexpr DovrinPrank LEVEL3_PRANKS[] = {
    {"event1",
     "event1_mc",
     "l_shoe_mc",
     {ClipMove::PlayFromFrame, {}, 2},
     {},
     {},
     {},
     "event1_over",
     tables::SHOES,
     "event1_click1_over",
     tables::WATCHERS},
    {"event2",
     "event2_mc",
     "boy_mc",
     {ClipMove::PlayFromLabel, "event2_click1"},
     "mascot_eye_mc",
     "event2_click2_over",
     {ClipMove::PlayFromLabel, "event2_click3"},
     "event2_over"},
    {"event4",
     "event4_mc",
     "basketball_mc",
     {ClipMove::PlayFromLabel, "event4_click1"},
     "cheerleader_mc",
     {},
     {ClipMove::PlayFromLabel, "event4_click2"},
     "event4_over"},
};

}  // namespace dovrin
