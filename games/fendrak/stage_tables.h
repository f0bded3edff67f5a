/*
 * Describes level 2 as constant tables in which one tap can start a run of animations across
 * several characters. Chain clips act at set frames, either moving their own parent to another
 * state or making a call that LEVEL2_CALLS turns into steps for the others. When the row's clip
 * reaches its end label, the next row's beginSteps set the scene again. Names tie the tables
 * together, so a renamed state, call or label must change everywhere it is used.
 */
#pragma once

#include <span>

#include "games/common/prank_table.h"

namespace fendrak {

// The stage photo: a prank's second tap sends a character to a state whose animation moves the others
// through the level's calls, so one tap sets off a chain. Each character's state shows its chain clip as
// its child "mc"; a prank ends when that clip shows "event<k>over".
namespace stage {
using namespace common::steps;
using common::ClipScript;

inline constexpr ClipScript START[] = {goTo("event1")};
inline constexpr ClipScript GLUE[] = {show("bench_mc"), toFrame("glue", 2)};
// Starts the glue chain: PICK_GLUE moves its parent to "applyglue", and APPLY_GLUE then calls
// "tripGirlForEvent1".
inline constexpr ClipScript CHAIR[] = {hide("bench_mc"), toState("girl3", "pickglue")};
// Runs as the prank's endSteps; LEVEL2_PRANKS gives them to the first row alone.
inline constexpr ClipScript AFTER_GLUE[] = {toState("girl1", "zoopEvent2"), toState("girl2", "zoopEvent2"),
                                            toState("boy", "zoopEvent2"), toState("girl3", "idleevent1")};
inline constexpr ClipScript BUCKET_READY[] = {toState("bucket", "glow")};
inline constexpr ClipScript BUCKET[] = {toState("bucket", "top"), toFrame("camera", 2)};
// Returns the camera to frame 1, set to 2 by BUCKET; from here PHOTOGRAPHER_ENTER carries the
// prank on.
inline constexpr ClipScript CAMERA[] = {toState("cameraman", "enter"), toFrame("camera", 1)};
// Restores the scene after the photo: girl 2 is shown again because PHOTOGRAPHER_ENTER hid her at
// frame 50.
inline constexpr ClipScript BIRD_READY[] = {toState("cameraman", "moveout"), toState("girl1", "zoopEvent3"),
                                            toState("boy", "idleevent2"),    show("girl2"),
                                            toState("girl2", "idleevent1"),  toState("girl3", "idleevent1"),
                                            toState("bird", "glow")};
inline constexpr ClipScript BIRD[] = {toState("bird", "fly")};
// Moves no one: the call sets the flag in Level2::callback(), and the girl trips when BIRD_FLY
// next reaches frame 104.
inline constexpr ClipScript GIRL1[] = {call("canBirdShit")};
// Puts the bird back on frame 1 and "sound" on 2, where it stays until SOUND returns it to 1.
inline constexpr ClipScript SOUND_READY[] = {toState("principal", "enter"),
                                             toState("girl1", "zoopEvent4"),
                                             toState("girl2", "idleevent4"),
                                             toState("girl3", "zoopEvent4"),
                                             toState("boy", "zoopEvent4"),
                                             toFrame("bird", 1),
                                             toFrame("sound", 2)};
// Girl 2 looks up only while she idles for the prank.
inline constexpr ClipScript SOUND[] = {toState("girl3", "raisevolume"), toFrame("sound", 1),
                                       onlyIf("girl2", "idleevent4"), toFrame("girl2.mc", 2)};
inline constexpr ClipScript GIRL2[] = {toFrame("speaker1", 2), toFrame("speaker2", 2),
                                       toState("girl2", "tripevent4")};
// Shows the boy again, whom BEFORE_JUMP hid at frame 32, and resets the speakers and the principal
// after the sound prank.
inline constexpr ClipScript CRACKER_READY[] = {toState("speaker1", "normal"),
                                               toState("speaker2", "normal"),
                                               toFrame("principal", 1),
                                               toState("cameraman", "enter1"),
                                               show("boy"),
                                               toState("boy", "idleevent1"),
                                               toState("girl1", "zoopEvent5"),
                                               toState("girl2", "zoopEvent5"),
                                               toState("girl3", "idleevent1"),
                                               toFrame("cracker", 2)};
inline constexpr ClipScript CRACKER[] = {toFrame("cracker", 1)};
inline constexpr ClipScript CHAIR2[] = {toState("girl3", "pickcracker")};

// Called by APPLY_GLUE at frame 116, so girl 3 goes idle in the same list that trips girl 1.
inline constexpr ClipScript TRIP_FOR_EVENT1[] = {toState("girl1", "tripevent1"),
                                                 toState("girl3", "idleevent1")};
inline constexpr ClipScript REACT1[] = {toState("girl2", "reactevent1"), toState("girl3", "reactevent1"),
                                        toState("boy", "reactevent1")};
inline constexpr ClipScript REACT2[] = {toState("girl3", "reactevent2"), toState("boy", "reactevent2")};
inline constexpr ClipScript REACT3[] = {toState("girl3", "reactevent3"), toState("girl2", "reactevent3"),
                                        toState("boy", "reactevent2")};
// Level2::callback() lets this call through only while girl 1's tap is unspent.
inline constexpr ClipScript TRIP_AFTER_BIRD[] = {toState("girl1", "tripevent3")};
// Sets the state that SOUND's onlyIf tests, as SOUND_READY also does.
inline constexpr ClipScript INIT_EVENT4[] = {toState("girl2", "idleevent4")};
inline constexpr ClipScript REACT4[] = {toState("principal", "reactevent4"), toState("girl3", "reactevent4"),
                                        toState("girl1", "reactevent4")};
}  // namespace stage

// Hints 10 to 14.
inline constexpr common::PrankRow LEVEL2_PRANKS[] = {
    {.firstTap = "glue",
     .secondTap = "chair",
     .hintIndex = 10,
     .clip = "girl1.mc",
     .endLabel = "event1over",
     .firstSteps = stage::GLUE,
     .secondSteps = stage::CHAIR,
     .endSteps = stage::AFTER_GLUE},
    {.firstTap = "bucket",
     .secondTap = "camera",
     .hintIndex = 11,
     .clip = "mcPhotoNm",
     .endLabel = "event2over",
     .beginSteps = stage::BUCKET_READY,
     .firstSteps = stage::BUCKET,
     .secondSteps = stage::CAMERA},
    {.firstTap = "bird",
     .secondTap = "girl1",
     .hintIndex = 12,
     .clip = "girl1.mc",
     .endLabel = "event3over",
     .beginSteps = stage::BIRD_READY,
     .firstSteps = stage::BIRD,
     .secondSteps = stage::GIRL1},
    {.firstTap = "sound",
     .secondTap = "girl2",
     .hintIndex = 13,
     .clip = "girl2.mc",
     .endLabel = "event4over",
     .beginSteps = stage::SOUND_READY,
     .firstSteps = stage::SOUND,
     .secondSteps = stage::GIRL2},
    {.firstTap = "cracker",
     .secondTap = "chair2",
     .hintIndex = 14,
     .clip = "girl3.mc",
     .endLabel = "event5over",
     .beginSteps = stage::CRACKER_READY,
     .firstSteps = stage::CRACKER,
     .secondSteps = stage::CHAIR2},
};

// Each row answers a call made by a chain clip. "canBirdShit" has no row because
// Level2::callback() handles it before the base class sees it.
inline constexpr common::LevelCall LEVEL2_CALLS[] = {
    {"tripGirlForEvent1", stage::TRIP_FOR_EVENT1},       {"showReactionsAfterLevel2Event1", stage::REACT1},
    {"showReactionsAfterLevel2Event2", stage::REACT2},   {"showReactionsAfterLevel2Event3", stage::REACT3},
    {"tripGirl1AfterBirdShits", stage::TRIP_AFTER_BIRD}, {"initLevel2Event4", stage::INIT_EVENT4},
    {"showReactionsAfterLevel2Event4", stage::REACT4},
};

// The level's own frames bring in girl 2 and the crackers.
inline constexpr common::ClipScript LEVEL2_SCRIPTS[] = {
    common::scripts::stopAt(1), common::scripts::show(3, "girl2"), common::scripts::show(5, "cracker")};

// The chain clips: at their frames they act on their character (their parent) and on the level.
namespace chains {
using namespace common::scripts;
using common::ClipScript;

// Frame 59 both stops the clip and sends its parent on, so the pick-up plays once.
inline constexpr ClipScript PICK_GLUE[] = {hide(40, "glue"), stopAt(59), parentTo(59, "applyglue")};
inline constexpr ClipScript APPLY_GLUE[] = {stopAt(116), call(116, "tripGirlForEvent1")};
inline constexpr ClipScript SITS_ON_CHAIR[] = {sound(163, "level_3_1"),
                                               call(211, "showReactionsAfterLevel2Event1"), stopAt(246)};
// Frame 50 does the whole change: the clip stops, girl 2 and the bucket go, and girl 1 enters
// "tripevent2".
inline constexpr ClipScript PHOTOGRAPHER_ENTER[] = {stopAt(50), hide(50, "girl2"), hide(50, "bucket"),
                                                    toState(50, "girl1", "tripevent2")};
// Starting "mcPhotoNm" at frame 140 is what lets the prank finish, as its row watches that clip
// for "event2over".
inline constexpr ClipScript CLOTHS[] = {sound(6, "level_3_2"), call(22, "showReactionsAfterLevel2Event2"),
                                        stopAt(140), playOn(140, "mcPhotoNm")};
// The call at 104 has an effect only if girl 1 was tapped; at 110 the bird goes to "rotate".
inline constexpr ClipScript BIRD_FLY[] = {call(104, "tripGirl1AfterBirdShits"), jumpTo(110, "rotate")};
// At 180, after the reactions and sound at 32, it readies girl 2 for the next prank.
inline constexpr ClipScript LOOK_UP_BIRD[] = {call(32, "showReactionsAfterLevel2Event3"),
                                              sound(32, "level_3_3"), stopAt(180),
                                              call(180, "initLevel2Event4")};
inline constexpr ClipScript RAISE_VOLUME[] = {stopAt(55), parentTo(55, "idleevent4")};
inline constexpr ClipScript BEFORE_JUMP[] = {sound(4, "level_3_4"), hide(32, "boy"),
                                             call(49, "showReactionsAfterLevel2Event4")};
// The crackers vanish at 29, and the parent changes state at 58, which leads to the placing.
inline constexpr ClipScript PICK_CRACKERS[] = {hide(29, "cracker"), parentTo(58, "placecracker")};
// Girls 1 and 2 go and the boy reacts at 45, two frames before the stage breaks at 47; the clip
// rests at 172.
inline constexpr ClipScript PLACE_CRACKERS[] = {
    sound(42, "level_3_5"),           hide(45, "girl1"), hide(45, "girl2"), toState(45, "boy", "reactevent1"),
    toState(47, "mc_stage", "broke"), stopAt(172)};
// These short lists end a passing move: at the given frame the character settles into its idle
// state, so the step that started the move needs no follow-up. CHAIN_CLIPS shares a list where
// frame and state agree, as for girl 2 and the boy here.
inline constexpr ClipScript IDLE2_AT8[] = {parentTo(8, "idleevent2")};
inline constexpr ClipScript IDLE1_AT11[] = {parentTo(11, "idle1")};
inline constexpr ClipScript IDLE3_AT8[] = {parentTo(8, "idleevent3")};
inline constexpr ClipScript IDLE4_AT12[] = {parentTo(12, "idleevent4")};
inline constexpr ClipScript IDLE4_AT8[] = {parentTo(8, "idleevent4")};
inline constexpr ClipScript IDLE5_AT8[] = {parentTo(8, "idleevent5")};
inline constexpr ClipScript IDLE5_AT6[] = {parentTo(6, "idleevent5")};
}  // namespace chains

// createModule() binds one factory per row and keeps a reference to the row, so the names must
// match the library's classes.
inline constexpr common::ScriptClipDef CHAIN_CLIPS[] = {
    {"level2_girl03_blure_walk_pick_282", chains::PICK_GLUE},
    {"level2_girl03_blure_keep_glue_286", chains::APPLY_GLUE},
    {"level2_girl01_sits_on_chair_pp_313", chains::SITS_ON_CHAIR},
    {"photographer_enter_361", chains::PHOTOGRAPHER_ENTER},
    {"level2_girl01_cloths_transparent_pp_316", chains::CLOTHS},
    {"Level2BirdFly_259", chains::BIRD_FLY},
    {"girl01_Talkin_mobile_look_up_Bird_322", chains::LOOK_UP_BIRD},
    {"girl03_raisevolume_294", chains::RAISE_VOLUME},
    {"Girl02_reaction_before_jump_268", chains::BEFORE_JUMP},
    {"girl03_blurpikup_firecrackers_level2_297", chains::PICK_CRACKERS},
    {"girl03_blurpikup_placecraker_301", chains::PLACE_CRACKERS},
    {"Girl02_posing_blur_E2_274", chains::IDLE2_AT8},
    {"Boy_zoop_e01_334", chains::IDLE2_AT8},
    {"photographer_moveout_364", chains::IDLE1_AT11},
    {"level2_girl01_blur_E3_328", chains::IDLE3_AT8},
    {"principal_enter_366", chains::IDLE4_AT12},
    {"level2_girl01_blur_E4_329", chains::IDLE4_AT8},
    {"Boy_zoop_02_e01_v01_336", chains::IDLE4_AT8},
    {"level2_girl01_blur_E5_330", chains::IDLE5_AT8},
    {"Girl02_posing_blur_E4_276", chains::IDLE5_AT6},
};

// A view of the static table, valid for the whole run; it copies no rows.
inline std::span<const common::ScriptClipDef> chainClips() {
    return CHAIN_CLIPS;
}

}  // namespace fendrak
