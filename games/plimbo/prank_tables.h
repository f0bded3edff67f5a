#pragma once

#include <array>
#include <span>
#include <string_view>

#include "games/plimbo/mc_game_1.h"

namespace plimbo {

// An object of the scene that a prank waits for.
struct PrankObject {
    std::string_view name;
    bool highlights = false;       // frame 2 while armed, frame 1 once tapped
    bool hidesWhenTapped = false;  // fully transparent once tapped: its prank clip draws it from then on
};

// One two-tap prank: the scene frame it plays on, its two objects and its clip (characters.mc).
struct PrankRow {
    std::string_view sceneLabel;  // empty: the scene's first frame
    PrankObject first;
    PrankObject second;
    bool secondTapStopsClock = false;
};

inline constexpr std::array<PrankRow, 5> PRANKS = {{
    {"", {"prankster_mc"}, {"fuelCan_mc", true}},
    {"EVENT2", {"prankster_mc"}, {"limboStick_mc"}},
    {"EVENT3", {"surfBoard_mc"}, {"lifeguard_mc"}},
    {"EVENT4", {"dog_mc", true, true}, {"lifeguard_mc"}},
    {"EVENT5", {"prankster_mc"}, {"palmTree_mc"}, true},
}};

struct ClipSound {
    int frame;
    std::string_view linkName;
};

// A prank clip's frame scripts: its two stops (at rest, then the end of the first part), its one-shot
// sounds, the frame where the crowd laughs and the last frame, which stops it and ends the prank on the
// game timeline. The second part starts at the label NEXT.
struct PrankClipDef {
    std::string_view name;
    std::array<int, 2> stops;
    std::span<const ClipSound> sounds;
    int laughFrame;
    int lastFrame;
    void (mc_game_1::*end)();
};

inline constexpr std::string_view NEXT = "NEXT";

inline constexpr ClipSound SOUNDS_1[] = {{231, "prank1"}, {240, "laugh"}};
inline constexpr ClipSound SOUNDS_2[] = {{42, "prank2"}, {63, "laugh"}, {100, "prank2_2"}};
inline constexpr ClipSound SOUNDS_3[] = {{124, "prank3"}, {145, "laugh"}};
inline constexpr ClipSound SOUNDS_4[] = {{212, "prank4"}, {242, "laugh"}, {295, "prank4_1"}};
inline constexpr ClipSound SOUNDS_5[] = {{9, "prank5"}, {37, "laugh"}, {48, "prank5_1"}};

inline constexpr std::array<PrankClipDef, 5> PRANK_CLIPS = {{
    {"Level02_event1_23", {1, 8}, SOUNDS_1, 231, 366, &mc_game_1::afterEvent1_level2_FUNC},
    {"level02_event02_51", {1, 9}, SOUNDS_2, 95, 178, &mc_game_1::afterEvent2_level2_FUNC},
    {"Level02_event03_64", {1, 54}, SOUNDS_3, 156, 223, &mc_game_1::afterEvent3_level2_FUNC},
    {"level02_event4_75", {1, 100}, SOUNDS_4, 242, 478, &mc_game_1::afterEvent4_level2_FUNC},
    {"level02_event5_103", {1, 6}, SOUNDS_5, 37, 66, &mc_game_1::afterEvent5_level2_FUNC},
}};

}  // namespace plimbo
