#pragma once

#include "games/common/script_clip.h"
#include "games/wuzzel/main_level.h"

namespace wuzzel::level1 {

using common::ClipScript;
using common::LevelCall;
using namespace common::steps;

inline constexpr ClipScript TAP_SOUND = sound("tap_snd");

// The fan armed; the papers, the cooler and the chair at rest.
inline constexpr ClipScript START[] = {arm("ianim_fan_mc"), toFrame("ianim_paper_mc", 1), toFrame("wt_mc", 1),
                                       toFrame("t_c_mc", 1)};

// 1-2: the fan, then the papers fly (their end seats the teacher: code).
inline constexpr ClipScript FAN[] = {TAP_SOUND, TAP_EFFECT, disarm("ianim_fan_mc"),
                                     toFrame("ianim_fan_mc", 2), arm("ianim_paper_mc", 2)};
inline constexpr ClipScript PAPER[] = {
    sound("Level_1_1"),  TAP_SOUND, TAP_EFFECT, disarm("ianim_paper_mc"), playFrom("ianim_paper_mc", 2),
    setFlag("papersFly")};
// 5: the spider is picked up; it is dropped on the standing teacher (code).
inline constexpr ClipScript SPIDER[] = {TAP_EFFECT, toFrame("spidey_mc.spide.mc", 1), halt("spidey_mc"),
                                        disarm("spidey_mc.sp"), call("spiderPicked")};
// 9: water on the floor; she stands at the left end (code); the rubber band is armed.
inline constexpr ClipScript COOLER[] = {TAP_SOUND,       TAP_EFFECT,           playFrom("wt_mc", 3),
                                        disarm("wt_mc"), call("coolerSpills"), arm("rb_mc", 2)};
// 10: the boy shoots the rubber band; his frame 95 sets off the fall.
inline constexpr ClipScript RUBBER_BAND[] = {TAP_SOUND,           TAP_EFFECT,    disarm("rb_mc"),
                                             toFrame("rb_mc", 1), hide("rb_mc"), playFrom("boy_mc1", 72),
                                             setFlag("bandShot")};
// 12-13: the glue is picked up and let go on the chair, the final prank: the clock stops.
inline constexpr ClipScript GLUE[] = {TAP_SOUND, TAP_EFFECT, toFrame("glue_mc", 1), disarm("glue_mc"),
                                      armOnRelease("t_c_mc.h1")};
inline constexpr ClipScript CHAIR[] = {
    TAP_SOUND,      TAP_EFFECT,          disarm("t_c_mc.h1"),   toFrame("t_c_mc", 2),
    hide("t_c_mc"), call("glueOnChair"), setFlag("chairGlued"), STOP_CLOCK,
    hide("glue_mc")};
inline constexpr LevelCall TAPS[] = {
    {"ianim_fan_mc", FAN},  {"ianim_paper_mc", PAPER}, {"spidey_mc.sp", SPIDER}, {"wt_mc", COOLER},
    {"rb_mc", RUBBER_BAND}, {"glue_mc", GLUE},         {"t_c_mc.h1", CHAIR}};

// What the level arms as the teacher's animations end (code calls them).
inline constexpr ClipScript ARM_SPIDER[] = {toFrame("spidey_mc.spide.mc", 2), armOnPress("spidey_mc.sp"),
                                            NEXT_PRANK};
inline constexpr ClipScript ARM_COOLER[] = {arm("wt_mc", 2), NEXT_PRANK};
inline constexpr ClipScript ARM_GLUE[] = {toFrame("wt_mc", 1), NEXT_PRANK, armOnPress("glue_mc", 2)};
// 6: the spider drops on her (the level puts the animation under her).
inline constexpr ClipScript SPIDER_DROPS[] = {toFrame("spidey_mc", 59), sound("Level_1_2"),
                                              setFlag("spiderDrops")};
// 11: the band hits; she falls on the wet floor.
inline constexpr ClipScript TEACHER_FALLS[] = {playFrom("walk_fall", "teacher_fall"), sound("Level_1_3"),
                                               call("studentsExclaim"), setFlag("falling")};
inline constexpr ClipScript CHAIR_WON[] = {WIN};
// The students laugh at each of the teacher's mishaps.
inline constexpr ClipScript STUDENTS_EXCLAIM[] = {sound("Laugh"), playFrom("boy_mc1", 98),
                                                  playFrom("boy2_mc", 73), playFrom("girl1_mc", 63)};
inline constexpr LevelCall CALLS[] = {{"armSpider", ARM_SPIDER},
                                      {"armCooler", ARM_COOLER},
                                      {"armGlue", ARM_GLUE},
                                      {"spiderDrops", SPIDER_DROPS},
                                      {"teacherFalls", TEACHER_FALLS},
                                      {"chairWon", CHAIR_WON},
                                      {"studentsExclaim", STUDENTS_EXCLAIM}};

// Where each of the teacher's animations ends (papersEnded, spiderEnded and fallEnded are code).
inline constexpr AnimationEnd ENDS[] = {
    {"ianim_paper_mc", "papersFly", "", "papersEnded"},
    {"spider_open", "spiderDrops", "", "spiderEnded", 75},
    {"boy_mc1", "bandShot", "", "teacherFalls", 95},
    {"walk_fall", "falling", "teacher_fall", "fallEnded", 255},
    {"teacher_chair", "chairGlued", "chairWin", "chairWon"},
};

// The library animations' own moments: names the level gives them, and their frame scripts.
inline constexpr std::string_view SPIDER_OPEN = "spider_open";
inline constexpr std::string_view WALK_FALL = "walk_fall";
inline constexpr std::string_view TEACHER_CHAIR = "teacher_chair";
inline constexpr ClipScript SPIDER_OPEN_SCRIPTS[] = {common::scripts::call(30, "studentsExclaim")};
inline constexpr ClipScript TEACHER_CHAIR_SCRIPTS[] = {common::scripts::sound(50, "Level_1_4"),
                                                       common::scripts::call(80, "studentsExclaim")};

inline constexpr LevelRows ROWS{.firstPrank = 0, .start = START, .taps = TAPS, .calls = CALLS, .ends = ENDS};

}  // namespace wuzzel::level1
