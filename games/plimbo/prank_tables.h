#pragma once

#include <array>
#include <string_view>

#include "games/common/script_clip.h"

namespace plimbo {

using common::ClipScript;
using common::LevelCall;
using namespace common::steps;
using namespace common::scripts;

// The scene: one frame per prank, each with that prank's objects and its clip mc.
inline constexpr std::string_view SCENE = "characters";
// Where the second part of a prank clip begins.
inline constexpr std::string_view NEXT = "NEXT";
inline constexpr ClipScript TAP_SOUND = sound("tap_snd");

// One two-tap prank: the scene frame it plays on and what the press on each of its two objects does. The
// first plays the clip from its resting stop and arms the second; the second plays the clip from NEXT.
struct Prank {
    std::string_view sceneLabel;  // empty: the scene's first frame
    std::array<LevelCall, 2> taps;
};

namespace taps {
inline constexpr ClipScript PRANKSTER_TO_FUEL[] = {TAP_SOUND, DISARM, TAP_EFFECT, playOn("mc"),
                                                   arm("fuelCan_mc", 2)};
inline constexpr ClipScript FUEL_CAN[] = {TAP_SOUND, DISARM, toFrame("fuelCan_mc", 1), TAP_EFFECT,
                                          playOnFrom("mc", NEXT)};
inline constexpr ClipScript PRANKSTER_TO_STICK[] = {TAP_SOUND, DISARM, TAP_EFFECT, playOn("mc"),
                                                    arm("limboStick_mc")};
inline constexpr ClipScript SURF_BOARD[] = {TAP_SOUND, DISARM, TAP_EFFECT, playOn("mc"), arm("lifeguard_mc")};
// The dog's picture stays, fully transparent: its prank clip draws it from then on.
inline constexpr ClipScript DOG[] = {TAP_SOUND,  DISARM,       toFrame("dog_mc", 1), vanish("dog_mc"),
                                     TAP_EFFECT, playOn("mc"), arm("lifeguard_mc")};
inline constexpr ClipScript PRANKSTER_TO_PALM[] = {TAP_SOUND, DISARM, TAP_EFFECT, playOn("mc"),
                                                   arm("palmTree_mc")};
inline constexpr ClipScript SECOND[] = {TAP_SOUND, DISARM, TAP_EFFECT, playOnFrom("mc", NEXT)};
inline constexpr ClipScript PALM_TREE[] = {TAP_SOUND, DISARM, STOP_CLOCK, TAP_EFFECT, playOnFrom("mc", NEXT)};
}  // namespace taps

inline constexpr std::array<Prank, 5> PRANKS = {{
    {"", {{{"prankster_mc", taps::PRANKSTER_TO_FUEL}, {"fuelCan_mc", taps::FUEL_CAN}}}},
    {"EVENT2", {{{"prankster_mc", taps::PRANKSTER_TO_STICK}, {"limboStick_mc", taps::SECOND}}}},
    {"EVENT3", {{{"surfBoard_mc", taps::SURF_BOARD}, {"lifeguard_mc", taps::SECOND}}}},
    {"EVENT4", {{{"dog_mc", taps::DOG}, {"lifeguard_mc", taps::SECOND}}}},
    {"EVENT5", {{{"prankster_mc", taps::PRANKSTER_TO_PALM}, {"palmTree_mc", taps::PALM_TREE}}}},
}};

// The level start arms prank 1's first object.
inline constexpr ClipScript ARM_FIRST[] = {arm("prankster_mc")};
inline constexpr LevelCall LEVEL_START{"LEVEL2", ARM_FIRST};

// What the prank clips call on the game timeline. The end of each prank but the last moves the scene on to
// the next one (NEXT_PRANK) and arms its first object. A prank clip taken out of the scene ends nothing:
// the rows it calls act only while the scene holds its clip mc.
namespace calls {
inline constexpr ClipScript CROWD_LAUGH[] = {onlyIfPresent("mc"),           toState("crowd1_mc", "LAUGH"),
                                             toState("crowd2_mc", "LAUGH"), toState("crowd3_mc", "LAUGH"),
                                             toState("crowd4_mc", "LAUGH"), toState("crowd5_mc", "LAUGH")};
inline constexpr ClipScript CROWD_IDLE[] = {toState("crowd1_mc", "IDLE"), toState("crowd2_mc", "IDLE"),
                                            toState("crowd3_mc", "IDLE"), toState("crowd4_mc", "IDLE"),
                                            toState("crowd5_mc", "IDLE")};
inline constexpr ClipScript AFTER_EVENT_1[] = {onlyIfPresent("mc"), call("crowIdle_Func"), NEXT_PRANK,
                                               arm("prankster_mc")};
inline constexpr ClipScript AFTER_EVENT_2[] = {onlyIfPresent("mc"), call("crowIdle_Func"), NEXT_PRANK,
                                               arm("surfBoard_mc")};
inline constexpr ClipScript AFTER_EVENT_3[] = {onlyIfPresent("mc"), call("crowIdle_Func"), NEXT_PRANK,
                                               arm("dog_mc", 2)};
inline constexpr ClipScript AFTER_EVENT_4[] = {onlyIfPresent("mc"), call("crowIdle_Func"), NEXT_PRANK,
                                               arm("prankster_mc")};
inline constexpr ClipScript AFTER_EVENT_5[] = {onlyIfPresent("mc"), call("crowIdle_Func"), WIN};
}  // namespace calls
inline constexpr LevelCall CALLBACKS[] = {
    {"crowdLaugh_Func", calls::CROWD_LAUGH},           {"crowIdle_Func", calls::CROWD_IDLE},
    {"afterEvent1_level2_FUNC", calls::AFTER_EVENT_1}, {"afterEvent2_level2_FUNC", calls::AFTER_EVENT_2},
    {"afterEvent3_level2_FUNC", calls::AFTER_EVENT_3}, {"afterEvent4_level2_FUNC", calls::AFTER_EVENT_4},
    {"afterEvent5_level2_FUNC", calls::AFTER_EVENT_5},
};

// The prank clips (characters.mc): they rest at their first stop, play their first part to the second,
// sound, make the crowd laugh, and at their last frame end the prank. A clip taken out of the scene ends
// nothing.
inline constexpr common::ClipScript EVENT_1[] = {
    stopAt(1),
    stopAt(8),
    sound(231, "prank1"),
    call(231, "crowdLaugh_Func"),
    sound(240, "laugh"),
    stopAt(366),
    call(366, "afterEvent1_level2_FUNC"),
};
inline constexpr common::ClipScript EVENT_2[] = {
    stopAt(1),
    stopAt(9),
    sound(42, "prank2"),
    sound(63, "laugh"),
    call(95, "crowdLaugh_Func"),
    sound(100, "prank2_2"),
    stopAt(178),
    call(178, "afterEvent2_level2_FUNC"),
};
inline constexpr common::ClipScript EVENT_3[] = {
    stopAt(1),
    stopAt(54),
    sound(124, "prank3"),
    sound(145, "laugh"),
    call(156, "crowdLaugh_Func"),
    stopAt(223),
    call(223, "afterEvent3_level2_FUNC"),
};
inline constexpr common::ClipScript EVENT_4[] = {
    stopAt(1),
    stopAt(100),
    sound(212, "prank4"),
    sound(242, "laugh"),
    call(242, "crowdLaugh_Func"),
    sound(295, "prank4_1"),
    stopAt(478),
    call(478, "afterEvent4_level2_FUNC"),
};
inline constexpr common::ClipScript EVENT_5[] = {
    stopAt(1),
    stopAt(6),
    sound(9, "prank5"),
    sound(37, "laugh"),
    call(37, "crowdLaugh_Func"),
    sound(48, "prank5_1"),
    stopAt(66),
    call(66, "afterEvent5_level2_FUNC"),
};

inline constexpr std::array<common::ScriptClipDef, 5> PRANK_CLIPS = {{
    {"Level02_event1_23", EVENT_1},
    {"level02_event02_51", EVENT_2},
    {"Level02_event03_64", EVENT_3},
    {"level02_event4_75", EVENT_4},
    {"level02_event5_103", EVENT_5},
}};

}  // namespace plimbo
