/*
 * Describes the pranks of levels 0 and 1 as constant tables for the common level and clip classes
 * to run. Clip tables give the frames for stops and sounds, step lists say what a tap changes, and
 * each prank row joins two tap names with the lists to run. levelDef() hands the rows to the
 * level, while createModule() binds the clip tables under their class names. In the gym a clip
 * frame reaches the crowd by name: clip, level call, then step list.
 */
#pragma once

#include <array>
#include <span>

#include "games/common/prank_table.h"

namespace fendrak {

using common::ClipScript;
using common::LevelCall;
using common::PrankRow;

// The prank clips of the dance class and the gym: where they stop and which sounds they play. The end
// marks: a dance-class clip ends on its last frame, a gym clip at "event<k>_over".
inline constexpr int L0E1_STOPS[] = {1, 211};
// Each entry pairs a frame with a sound: this clip plays "level_1_1" at frame 91, "level_1_11" at
// 145 and "Laugh" at 166, all before its stop at 211.
inline constexpr common::PrankSound L0E1_SOUNDS[] = {{91, "level_1_1"}, {145, "level_1_11"}, {166, "Laugh"}};
inline constexpr int L0E2_STOPS[] = {1, 299};
inline constexpr common::PrankSound L0E2_SOUNDS[] = {{124, "level_1_2"}, {162, "Laugh"}};
inline constexpr int L0E3_STOPS[] = {1, 252};
inline constexpr common::PrankSound L0E3_SOUNDS[] = {{143, "level_1_3"}, {167, "Laugh"}};
inline constexpr int L0E4_STOPS[] = {1, 389};
inline constexpr common::PrankSound L0E4_SOUNDS[] = {{273, "level_1_4"}, {275, "Laugh"}};
inline constexpr int L0E5_STOPS[] = {1, 478};
inline constexpr common::PrankSound L0E5_SOUNDS[] = {{294, "level_1_5"}, {438, "Laugh"}};

// Keyed by the library's class name, which createModule() binds as written, so the mixed spelling
// must stay.
inline constexpr std::array<common::PrankClipDef, 5> LEVEL0_CLIPS = {{
    {"Level01_event01_22", L0E1_STOPS, L0E1_SOUNDS, ""},
    {"level01_event02_50", L0E2_STOPS, L0E2_SOUNDS, ""},
    {"Level01_event03_76", L0E3_STOPS, L0E3_SOUNDS, ""},
    {"level01_event_04_92", L0E4_STOPS, L0E4_SOUNDS, ""},
    {"level01_event05_113", L0E5_STOPS, L0E5_SOUNDS, ""},
}};

// The middle stop is where the clip waits between the taps: the boy's tap plays from frame 2 and
// halts at 7, then the machine's tap plays from "event1_click2" towards 190.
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

// Order matters: createModule() takes the laugh frame at the same index, so "YKW_level01_155"
// pairs with 84. The end label repeats the endLabel of the matching LEVEL1_PRANKS row, so rename
// both together.
inline constexpr std::array<common::PrankClipDef, 5> LEVEL1_CLIPS = {{
    {"YKW_level01_155", L1E1_STOPS, L1E1_SOUNDS, "event1_over"},
    {"QZ_Level01_event02_184", L1E2_STOPS, L1E2_SOUNDS, "event2_over"},
    {"event_03_205", L1E3_STOPS, L1E3_SOUNDS, "event3_over"},
    {"level_event4_219", L1E4_STOPS, L1E4_SOUNDS, "event4_over"},
    {"level01_event5_229", L1E5_STOPS, L1E5_SOUNDS, "event5_over"},
}};
// The frame of each gym clip that makes the crowd laugh.
inline constexpr std::array<int, 5> LEVEL1_LAUGH_FRAMES = {84, 61, 165, 75, 101};

namespace steps {
using namespace common::steps;

// The dance class: every tap resets the hint button's frame.
inline constexpr ClipScript L0_START[] = {hide("_dietCola"), stop(), toFrame("event1_mc", 1)};
// levelDef() sets this as tapSteps, for level 0 alone.
inline constexpr ClipScript L0_TAP[] = {toFrame("hint_btn", 1)};
// L0_START put the clip on frame 1; beginning the prank moves it to 2.
inline constexpr ClipScript L0_SODA_READY[] = {toFrame("event1_mc", 2)};
inline constexpr ClipScript L0_PRANKSTER[] = {show("_dietCola")};
// Hides what L0_PRANKSTER showed, then plays the clip from its label for the second tap.
inline constexpr ClipScript L0_COLA[] = {hide("_dietCola"), playFrom("event1_mc", "event1_click2")};
inline constexpr ClipScript L0_BUG_READY[] = {toFrame("event2_mc.bug", 2)};
// Undoes L0_BUG_READY: the bug inside the prank clip returns to frame 1 as the tapped object goes.
inline constexpr ClipScript L0_ROACH[] = {hide("_cocroach"), toFrame("event2_mc.bug", 1)};
inline constexpr ClipScript L0_CHOREOGRAPHER[] = {playFrom("event2_mc", "event2_click2")};
// A dotted path reaches a child of the prank clip; _ballerina, the next tap's target, is another
// object.
inline constexpr ClipScript L0_INSTRUCTOR[] = {toFrame("event3_mc.ballerina", 2)};
inline constexpr ClipScript L0_BALLERINA[] = {hide("_ballerina"), playFrom("event3_mc", "event3_click1")};
inline constexpr ClipScript L0_PRANKSTER4[] = {toFrame("event4_mc.chair", 2)};
// Returns the chair to frame 1, which L0_PRANKSTER4 had set to 2, before the clip plays on.
inline constexpr ClipScript L0_CHAIR[] = {toFrame("event4_mc.chair", 1),
                                          playFrom("event4_mc", "event4_click1")};
inline constexpr ClipScript L0_PRANKSTER5[] = {toFrame("event5_mc._door", 2)};
inline constexpr ClipScript L0_DOOR[] = {playFrom("event5_mc", "event5_click1")};

// The gym: the boy starts each clip; the mission board of the first prank lights between the taps.
inline constexpr ClipScript L1_START[] = {goTo("event1")};
// Frame 2 gets the clip past its stop on frame 1; from there it runs to the stop at 7.
inline constexpr ClipScript L1_BOY1[] = {playFrom("event1_mc", 2), toFrame("event1_mc.mission", 2)};
// Puts the mission board back to frame 1, then leaves the wait at frame 7 by jumping to the label.
inline constexpr ClipScript L1_MACHINE1[] = {toFrame("event1_mc.mission", 1),
                                             playFrom("event1_mc", "event1_click2")};
// Index 0 belongs to prank 2, so prank k takes [k - 2]; prank 1 has lists of its own for the
// mission board.
inline constexpr ClipScript L1_BOY[4][1] = {{playFrom("event2_mc", 2)},
                                            {playFrom("event3_mc", 2)},
                                            {playFrom("event4_mc", 2)},
                                            {playFrom("event5_mc", 2)}};
// Same indexing as L1_BOY: prank 5 uses [3], which plays "event5_mc" from "event5_click2".
inline constexpr ClipScript L1_MACHINE[4][1] = {{playFrom("event2_mc", "event2_click2")},
                                                {playFrom("event3_mc", "event3_click2")},
                                                {playFrom("event4_mc", "event4_click2")},
                                                {playFrom("event5_mc", "event5_click2")}};
// Reached through LEVEL1_CALLS when a gym clip gets to its laugh frame, for example 84 in prank 1.
inline constexpr ClipScript CROUD_LAUGH[] = {toState("char_1", "laugh"), toState("char_2", "laugh"),
                                             sound("Laugh")};
inline constexpr ClipScript CROUD_IDLE[] = {toState("char_1", "idle"), toState("char_2", "idle")};
}  // namespace steps

// The dance class: hints 0 to 4; each prank clip ends on its last frame.
inline constexpr PrankRow LEVEL0_PRANKS[] = {
    {.firstTap = "_prankster",
     .secondTap = "_dietCola",
     .hintIndex = 0,
     .clip = "event1_mc",
     .beginSteps = steps::L0_SODA_READY,
     .firstSteps = steps::L0_PRANKSTER,
     .secondSteps = steps::L0_COLA},
    {.firstTap = "_cocroach",
     .secondTap = "_choreographer",
     .hintIndex = 1,
     .clip = "event2_mc",
     .beginSteps = steps::L0_BUG_READY,
     .firstSteps = steps::L0_ROACH,
     .secondSteps = steps::L0_CHOREOGRAPHER},
    {.firstTap = "_instructor",
     .secondTap = "_ballerina",
     .hintIndex = 2,
     .clip = "event3_mc",
     .firstSteps = steps::L0_INSTRUCTOR,
     .secondSteps = steps::L0_BALLERINA},
    {.firstTap = "_prankster4",
     .secondTap = "_chair",
     .hintIndex = 3,
     .clip = "event4_mc",
     .firstSteps = steps::L0_PRANKSTER4,
     .secondSteps = steps::L0_CHAIR},
    {.firstTap = "_prankster5",
     .secondTap = "_bDoor",
     .hintIndex = 4,
     .clip = "event5_mc",
     .firstSteps = steps::L0_PRANKSTER5,
     .secondSteps = steps::L0_DOOR},
};

// The gym with its laughing crowd: hints 5 to 9; each prank clip ends at its "_over" label.
inline constexpr PrankRow LEVEL1_PRANKS[] = {
    {.firstTap = "event1_boy",
     .secondTap = "event1_threadmill",
     .hintIndex = 5,
     .clip = "event1_mc",
     .endLabel = "event1_over",
     .firstSteps = steps::L1_BOY1,
     .secondSteps = steps::L1_MACHINE1},
    {.firstTap = "event2_boy",
     .secondTap = "event2_weights",
     .hintIndex = 6,
     .clip = "event2_mc",
     .endLabel = "event2_over",
     .firstSteps = steps::L1_BOY[0],
     .secondSteps = steps::L1_MACHINE[0]},
    {.firstTap = "event3_boy",
     .secondTap = "event3_rack",
     .hintIndex = 7,
     .clip = "event3_mc",
     .endLabel = "event3_over",
     .firstSteps = steps::L1_BOY[1],
     .secondSteps = steps::L1_MACHINE[1]},
    {.firstTap = "event4_boy",
     .secondTap = "event4_bag",
     .hintIndex = 8,
     .clip = "event4_mc",
     .endLabel = "event4_over",
     .firstSteps = steps::L1_BOY[2],
     .secondSteps = steps::L1_MACHINE[2]},
    {.firstTap = "event5_boy",
     .secondTap = "event5_machine",
     .hintIndex = 9,
     .clip = "event5_mc",
     .endLabel = "event5_over",
     .firstSteps = steps::L1_BOY[3],
     .secondSteps = steps::L1_MACHINE[3]},
};
// The names must match the callers letter for letter: "croudLaugh" comes from the clips' laugh
// frames and "croudIdle" from LEVEL1_SCRIPTS.
inline constexpr LevelCall LEVEL1_CALLS[] = {{"croudLaugh", steps::CROUD_LAUGH},
                                             {"croudIdle", steps::CROUD_IDLE}};
// The crowd goes back to idle whenever the level shows the frame of a later prank.
inline constexpr ClipScript LEVEL1_SCRIPTS[] = {
    common::scripts::stopAt(1), common::scripts::call(2, "croudIdle"), common::scripts::call(3, "croudIdle"),
    common::scripts::call(4, "croudIdle"), common::scripts::call(5, "croudIdle")};

}  // namespace fendrak
