/*
 * Lists, for each scripted clip of the scenes, what happens on which frame: stops, sounds, and
 * steps that reach other instances of the level. SCENE_CLIPS joins each list to the library name
 * of its clip. The stops are where a clip waits for a step from prank_tables.h to move it on, and
 * the graduation's call steps lead back to LEVEL4_CALLS there. Frame numbers belong to the
 * artwork, so a clip whose timeline is recut needs its list changed with it. Steps that share a
 * frame depend on their order in the list.
 */
#pragma once

#include "games/common/script_clip.h"

namespace dovrin {

using common::ClipScript;
using common::ScriptClipDef;

namespace scripts {
using namespace common::scripts;

// The field trip's prank clips.
inline constexpr ClipScript L1_1[] = {stopAt(1), stopAt(10), sound(103, "Level_1_1"), sound(134, "laugh_s"),
                                      stopAt(244)};
// Rests on frames 1 and 3 until a tap plays it on. In a straight run from there the prank's sound
// comes on 85, the laugh 40 frames later on 125, and the clip halts on 255.
inline constexpr ClipScript L1_2[] = {stopAt(1), stopAt(3), sound(85, "Level_1_2"), sound(125, "laugh_s"),
                                      stopAt(255)};
inline constexpr ClipScript L1_3[] = {stopAt(1), stopAt(3), sound(231, "Level_1_3"), sound(245, "laugh_s"),
                                      stopAt(358)};
inline constexpr ClipScript L1_4[] = {stopAt(1), stopAt(3), sound(232, "Level_1_4"), sound(270, "laugh_s"),
                                      stopAt(365)};
// The sorority house's prank clips.
inline constexpr ClipScript L2_1[] = {stopAt(1), sound(163, "Level_2_1"), sound(204, "laugh_s"), stopAt(264)};
// Between frame 1 and the end there is no stop, so once played it runs through to 396. The wait
// between the two taps comes from the toFrame steps in L2_READY, which halt the clip on frame 2.
inline constexpr ClipScript L2_2[] = {stopAt(1), sound(205, "Level_2_2"), sound(228, "laugh_s"), stopAt(396)};
// Two further sounds follow the laugh, on 218 and 233, so the laugh does not mark the end of the
// action here.
inline constexpr ClipScript L2_3[] = {stopAt(1),
                                      sound(177, "Level_2_3"),
                                      sound(200, "laugh_s"),
                                      sound(218, "Level_2_3_1"),
                                      sound(233, "Level_2_3_2"),
                                      stopAt(327)};
inline constexpr ClipScript L2_4[] = {stopAt(1), sound(191, "Level_2_4"), sound(262, "Level_2_4_1"),
                                      sound(270, "laugh_s"), stopAt(331)};
// Its row in prank_tables.h has no steps for the first tap, so the clip stays on frame 1 until the
// second.
inline constexpr ClipScript L2_5[] = {stopAt(1), sound(160, "Level_2_5"), sound(192, "laugh_s"), stopAt(250)};
// The cheerleading game's clips.
inline constexpr ClipScript L3_SHOES[] = {stopAt(1), sound(42, "Level_3_1")};
// Has neither a stop on frame 1 nor one at the end, unlike the clips above; it halts on 14, 16 and
// 31. Level_3_2_2 is played twice, on 72 and 109.
inline constexpr ClipScript L3_BOY[] = {stopAt(14),
                                        stopAt(16),
                                        stopAt(31),
                                        sound(40, "Level_3_2_1"),
                                        sound(72, "Level_3_2_2"),
                                        sound(109, "Level_3_2_2"),
                                        sound(124, "Level_3_2_3"),
                                        sound(191, "Level_3_2")};
// Frame 98 sends the clip back to frame 1, so a straight run does not get past 98.
inline constexpr ClipScript L3_LAUGH[] = {sound(5, "laugh_s"), backTo(98, 1)};
// The sound sits on 11, the frame right after the second stop, so it is heard as soon as the clip
// is played on.
inline constexpr ClipScript L3_FALL[] = {stopAt(1), stopAt(10), sound(11, "Level_3_3"), stopAt(107)};
inline constexpr ClipScript L3_DANCER[] = {stopAt(1), stopAt(33), sound(46, "Level_3_3")};
// The graduation's clips.
inline constexpr ClipScript G_THREAD[] = {sound(8, "steach"), call(46, "showReactionsAfterLevel1Event1"),
                                          sound(46, "Level_4_1"), sound(59, "laugh_g"), stopAt(120)};
// The reaction call comes on 168, after the laugh on 155; in G_THREAD the call on 46 comes before
// the laugh on 59. rope1 is hidden on 61, while this animation goes on to 225.
inline constexpr ClipScript G_TOP[] = {sound(31, "steach"),
                                       hide(61, "rope1"),
                                       sound(117, "Level_4_2"),
                                       sound(155, "laugh_g"),
                                       call(168, "showReactionsAfterLevel1Event2"),
                                       stopAt(225)};
// Four steps share frame 44. The fan has to be shown because G_TO_FAN hides it, and toFrame then
// sets the frame it appears on. The stop on 142 halts the clip but does not keep the step after it
// from sending girl2 to idle.
inline constexpr ClipScript G_SKIRT[] = {call(44, "showReactionsAfterLevel1Event3"),
                                         show(44, "fan"),
                                         toFrame(44, "fan", 2),
                                         sound(44, "Level_4_3"),
                                         sound(69, "laugh_g"),
                                         stopAt(142),
                                         toState(142, "girl2", "idleevent1")};
// Hides the principal on the same frame as the reaction call, so that pose is set out of sight,
// and shows the principal again on 161 as the clip stops. girl3 is hidden on 30 and this list does
// not bring her back.
inline constexpr ClipScript G_FALL[] = {hide(30, "girl3"),     sound(30, "Level_4_4"),
                                        sound(59, "laugh_g"),  call(86, "showReactionsAfterLevel1Event4"),
                                        hide(86, "principal"), stopAt(161),
                                        show(161, "principal")};
inline constexpr ClipScript G_ROPE_LEGS[] = {hide(76, "rope2"), stopAt(135)};
inline constexpr ClipScript G_UPSIDE[] = {call(5, "showReactionsAfterLevel1Event5"), stopAt(122)};
// Both the wire and the principal go on 95, before the sound on 108 and the call on 110.
inline constexpr ClipScript G_WIRE[] = {sound(71, "Level_4_5"),
                                        hide(95, "wire"),
                                        hide(95, "principal"),
                                        sound(108, "Level_4_5_1"),
                                        call(110, "showReactionsAfterLevel1Event6"),
                                        stopAt(130)};
// In these five lists the number called is one higher than the number in the list's name: G_IDLE1
// calls initLevel1Event2, and G_IDLE5 calls initLevel1Event6.
inline constexpr ClipScript G_IDLE1[] = {call(15, "initLevel1Event2")};
inline constexpr ClipScript G_IDLE2[] = {call(15, "initLevel1Event3")};
inline constexpr ClipScript G_IDLE3[] = {call(15, "initLevel1Event4")};
inline constexpr ClipScript G_IDLE4[] = {call(15, "initLevel1Event5")};
inline constexpr ClipScript G_IDLE5[] = {call(15, "initLevel1Event6")};
inline constexpr ClipScript G_GIRL2_IDLE[] = {toState(15, "girl2", "idleevent1")};
// The fan disappears on 6 and comes back through G_SKIRT on its frame 44.
inline constexpr ClipScript G_TO_FAN[] = {hide(6, "fan"), stopAt(55)};
// Completes the entrance that G_AFTER_HOOK in prank_tables.h starts: from enter, girl2 passes to
// idleevent3 on frame 5.
inline constexpr ClipScript G_ENTER[] = {toState(5, "girl2", "idleevent3")};
// Frame 2 carries no step, so the rope can be parked there without setting anything off. Playing
// from 3 trips girl112 at once, and the rope runs on to 68.
inline constexpr ClipScript G_HOOK_ROPE[] = {stopAt(1), toState(3, "girl112", "tripevent2"), stopAt(68)};
// Stops on 30 first and then trips girl1, so the hook stays still while her animation takes over.
inline constexpr ClipScript G_HOOK[] = {stopAt(1), stopAt(30), toState(30, "girl1", "tripevent5_1")};
}  // namespace scripts

// Every scripted clip of the scenes, by its library name.
inline constexpr ScriptClipDef SCENE_CLIPS[] = {
    {"Field_trip_level1_event_1_13", scripts::L1_1},
    {"Field_trip_level01_E2_70", scripts::L1_2},
    {"Field_trip_level01_E3_84", scripts::L1_3},
    {"Field_trip_ZVK_level1_event4_105", scripts::L1_4},
    {"Glimmet__snvlevel01_event01_138", scripts::L2_1},
    {"Glimmet__level1event02_176", scripts::L2_2},
    {"Glimmet__Level_event03_233", scripts::L2_3},
    {"Glimmet__level01_event04_254", scripts::L2_4},
    {"Glimmet__level1event05_274", scripts::L2_5},
    {"Cheerleader_charleadercopy_309", scripts::L3_SHOES},
    {"Cheerleader_E2_level01__nboy_334", scripts::L3_BOY},
    {"E2_level01__boy_307", scripts::L3_LAUGH},
    {"Cheerleader_4E_animation_mc__charleaderfalling_404", scripts::L3_FALL},
    {"Cheerleader_4E_animation_MC_dancer1_391", scripts::L3_DANCER},
    {"Graduation__girl01_stuck_thread_chair_493", scripts::G_THREAD},
    {"Graduation__girl01_remove_top_495", scripts::G_TOP},
    {"Graduation__girl01_skirt_blow_501", scripts::G_SKIRT},
    {"Graduation__girl01_fall_504", scripts::G_FALL},
    {"Graduation__girl01_legsgetstuckinrope_509", scripts::G_ROPE_LEGS},
    {"Graduation__girl01_legsupside_511", scripts::G_UPSIDE},
    {"Graduation__girl01_tripsOverTheWire_512", scripts::G_WIRE},
    {"Graduation__girl01_idle_blur01_515", scripts::G_IDLE1},
    {"Graduation__girl01_idle_blur02_516", scripts::G_IDLE2},
    {"Graduation__girl01_idle_blur03_517", scripts::G_IDLE3},
    {"Graduation__girl01_idle_blur04_518", scripts::G_IDLE4},
    {"Graduation__girl01_idle_blur05_520", scripts::G_IDLE5},
    {"Graduation__Girl02_Idel_blur01_528", scripts::G_GIRL2_IDLE},
    {"Graduation__girl03_blurGoToFan_479", scripts::G_TO_FAN},
    {"Graduation__gitl03_blur_enter_idle_484", scripts::G_ENTER},
    {"Graduation__roop_with_hook_down_469", scripts::G_HOOK_ROPE},
    {"Graduation__hook_up_down_458", scripts::G_HOOK},
};

}  // namespace dovrin
