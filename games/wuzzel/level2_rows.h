/*
 * Scripts the corridor level as tables that MainLevel runs. START arms only the powder; from there
 * each step arms the next object, which keeps the three pranks in order. A prank's second tap
 * starts an animation and sets a flag, and the matching row in ENDS names the entry of CALLS that
 * follows. Steps, flags and calls are joined by their text, so a renamed string has to change on
 * both sides.
 */
#pragma once

#include "games/common/script_clip.h"
#include "games/wuzzel/main_level.h"

namespace wuzzel::level2 {

using common::ClipScript;
using common::LevelCall;
using namespace common::steps;

inline constexpr ClipScript TAP_SOUND = sound("tap_snd");
// Frame on which the principal's clip is placed when the level is won.
inline constexpr int PRINCIPAL_END_FRAME = 129;

// The powder armed; the animations wait out of sight at their first frame.
inline constexpr ClipScript START[] = {arm("itch_mc", 2), hide("principall_walk_mc"),
                                       toFrame("teacher_wet_mc", 1), hide("girl_walk_mc"),
                                       toFrame("girl_walk_mc", 1)};

// Each tap disarms its object and arms the next; the second object of a prank sets its animation going.
inline constexpr ClipScript ITCH[] = {toFrame("itch_mc", 1), TAP_SOUND,         TAP_EFFECT,
                                      hide("itch_mc"),       disarm("itch_mc"), arm("g_locker_mc", 2)};
// Arms nothing itself: the bucket has to wait until the girl's walk has ended, which GIRL_GONE
// handles.
inline constexpr ClipScript LOCKER[] = {TAP_SOUND,
                                        TAP_EFFECT,
                                        toFrame("g_locker_mc", 1),
                                        disarm("g_locker_mc"),
                                        toFrame("g_locker1_mc", 1),
                                        show("girl_walk_mc"),
                                        playFrom("girl_walk_mc", 1),
                                        setFlag("girlWalks")};
// No animation runs between bucket and door, so the door is armed at once and no flag is needed.
inline constexpr ClipScript BUCKET[] = {TAP_SOUND,         TAP_EFFECT,          toFrame("bucket_mc", 1),
                                        hide("bucket_mc"), disarm("bucket_mc"), arm("top_door_mc")};
inline constexpr ClipScript DOOR[] = {TAP_SOUND,
                                      TAP_EFFECT,
                                      hide("top_door_mc"),
                                      disarm("top_door_mc"),
                                      show("teacher_wet_mc"),
                                      playFrom("teacher_wet_mc", 1),
                                      setFlag("teacherWet")};
// Arms hit_mc, the target of the final tap; until then a tap on the teacher has no part in the
// prank.
inline constexpr ClipScript DUSTBIN[] = {TAP_EFFECT, hide("dustbin_mc.banana_mc"), disarm("dustbin_mc"),
                                         arm("hit_mc")};
// The final prank: the clock stops, so the principal's walk always plays to the win.
inline constexpr ClipScript TEACHER[] = {STOP_CLOCK,
                                         TAP_EFFECT,
                                         disarm("hit_mc"),
                                         hide("teacher_wet_mc"),
                                         show("principall_walk_mc"),
                                         playFrom("principall_walk_mc", 1),
                                         setFlag("principalWalks")};
// Two objects for each prank, in play order: powder and locker, bucket and door, dustbin and
// teacher.
inline constexpr LevelCall TAPS[] = {{"itch_mc", ITCH},     {"g_locker_mc", LOCKER}, {"bucket_mc", BUCKET},
                                     {"top_door_mc", DOOR}, {"dustbin_mc", DUSTBIN}, {"hit_mc", TEACHER}};

// What the end of each animation does.
inline constexpr ClipScript GIRL_GONE[] = {hide("girl_walk_mc"), arm("bucket_mc", 2), NEXT_PRANK};
// The wet teacher stays on view here, since the last prank is played on her; TEACHER hides her
// when the principal appears. This is the second NEXT_PRANK of the level, so the prank index has
// gone from 4 through 5 to 6, the last one.
inline constexpr ClipScript TEACHER_WET[] = {arm("dustbin_mc"), NEXT_PRANK};
// Sets the closing pose before the win. There is no NEXT_PRANK, as no prank follows.
inline constexpr ClipScript PRINCIPAL_THERE[] = {toFrame("principall_walk_mc", PRINCIPAL_END_FRAME), WIN};
inline constexpr LevelCall CALLS[] = {
    {"girlEnded", GIRL_GONE}, {"wetEnded", TEACHER_WET}, {"principalArrived", PRINCIPAL_THERE}};
// For example, LOCKER sets "girlWalks"; when that walk ends, "girlEnded" leads to GIRL_GONE, which
// hides the girl and arms the bucket.
inline constexpr AnimationEnd ENDS[] = {
    {"principall_walk_mc", "principalWalks", "gameEnds", "principalArrived"},
    {"girl_walk_mc", "girlWalks", "", "girlEnded"},
    {"teacher_wet_mc", "teacherWet", "", "wetEnded"},
};

// The animations' sounds come with their frames.
inline constexpr ClipScript GIRL_WALK[] = {common::scripts::sound(122, "Level_2_1")};
inline constexpr ClipScript WET[] = {common::scripts::sound(62, "Level_2_2")};
inline constexpr ClipScript PRINCIPAL_WALK[] = {common::scripts::sound(55, "Level_2_3")};
// Keyed by the same instance names that the taps show and play, so each sound follows its clip's
// own frames rather than the clock.
inline constexpr LevelCall SCENE_SCRIPTS[] = {
    {"girl_walk_mc", GIRL_WALK}, {"teacher_wet_mc", WET}, {"principall_walk_mc", PRINCIPAL_WALK}};

// Its hints are the fifth to the seventh of the chapter's.
inline constexpr LevelRows ROWS{.firstPrank = 4,
                                .start = START,
                                .taps = TAPS,
                                .calls = CALLS,
                                .sceneScripts = SCENE_SCRIPTS,
                                .ends = ENDS};

}  // namespace wuzzel::level2
