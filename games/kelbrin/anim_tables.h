/*
 * Holds the frame scripts of the prank animations as constant tables, and in CLIPS ties each to
 * its symbol and its place in the game timeline. A table stops its animation, hides props, moves
 * other instances and calls the timeline back at given frames. The pranks form a chain: an
 * animation ends by calling a method or by sending an instance to a label, where CLIPS may place
 * the next script. A changed label therefore has to be changed both in the rows that send to it
 * and in CLIPS.
 */
#pragma once

#include <array>
#include <string_view>

#include "games/common/script_clip.h"

namespace kelbrin::anim {

using namespace common::scripts;

// The animations' frame scripts. A name in call() is a row of the game timeline's callbacks (rows.h).

// ---- level 1

inline constexpr common::ClipScript MOVE_TO_DRESSING_TABLE[] = {
    stopAt(10),
    call(10, "clickTheEyeLiner"),
};
// The prop on the set vanishes at frame 11, long before the animation ends at 190 and calls back.
inline constexpr common::ClipScript PICK_EYE_LINER[] = {
    hide(11, "eye_liner"),
    stopAt(190),
    call(190, "girl2WakeUp"),
};
// Needs no stop: sending its own owner girl_2 to "walk" replaces this animation with the one that
// runs WALK.
inline constexpr common::ClipScript WAKES_UP[] = {
    toState(101, "girl_2", "walk"),
};
// The laugh starts on girl_1 while girl_2 still walks; the chain goes on only at 124.
inline constexpr common::ClipScript WALK[] = {
    toState(87, "girl_1", "laugh1"),
    stopAt(124),
    call(124, "clickOnDrawer"),
};
inline constexpr common::ClipScript MOVE_TO_SKATEBOARD[] = {
    stopAt(17),
    call(17, "skateboardRolls"),
};
// Holds at frame 1 and again at 2, and no row here moves it on from either. At frame 8 it starts
// FALL through girl_2's label, while the board itself rolls on to 42.
inline constexpr common::ClipScript SKATEBOARD[] = {
    stopAt(1), stopAt(2), toState(8, "girl_2", "fall"), toState(8, "girl_1", "laugh1"), stopAt(42),
};
inline constexpr common::ClipScript FALL[] = {
    stopAt(20),
    call(20, "girl2FallsOn"),
};
// Plays on the frame after "fall", so FALL has to hand over through its callback at 20 before this
// one can run.
inline constexpr common::ClipScript FALL_END[] = {
    stopAt(100),
    call(100, "level1Completed"),
};

// ---- level 2

inline constexpr common::ClipScript PICK_MOUSE_TRAP[] = {
    hide(31, "mousetrap"),
    stopAt(55),
    call(55, "clickStairCase"),
};
inline constexpr common::ClipScript KEEP_MOUSE_TRAP[] = {
    stopAt(45),
    call(45, "enterGirl2"),
};
// Like WAKES_UP, it ends by moving its own owner: "move_down" brings in FALLING.
inline constexpr common::ClipScript ON_THE_STAIRS[] = {
    toState(32, "girl_2", "move_down"),
};
// At 115 the row that moves girl_2 stands last, because it takes away the very animation these
// rows run in.
inline constexpr common::ClipScript FALLING[] = {
    toState(70, "girl_1", "laugh1"),
    toFrame(70, "mc_dog", 2),
    // No stop: the roommate's own move to "idle2" ends this animation.
    call(115, "pickUpCockRoach"),
    toState(115, "girl_1", "idle1"),
    toFrame(115, "mc_dog", 1),
    toState(115, "girl_2", "idle2"),
};
// Without a stop the animation loops, so the callback comes once in each pass until the cockroach
// is sent to another label.
inline constexpr common::ClipScript COCKROACH_IDLE[] = {
    call(120, "cockroachLooped"),
};
// Hands over without a callback: girl_1's "pick_cockroach" runs PICK_COCKROACH, which hides the
// cockroach at its frame 31.
inline constexpr common::ClipScript COCKROACH_RUN[] = {
    stopAt(20),
    toState(20, "girl_1", "pick_cockroach"),
};
inline constexpr common::ClipScript PICK_COCKROACH[] = {
    hide(31, "cockroach"),
    stopAt(55),
    call(55, "clickTheSoupBowl"),
};
inline constexpr common::ClipScript SOUP_WALK[] = {
    stopAt(50),
    call(50, "goAndDrinkSoup"),
};
// The laugh and the dog's frame 2 begin at 168, 40 frames before the stop that lets the chain go
// on.
inline constexpr common::ClipScript DRINK_SOUP[] = {
    hide(38, "bowl"), toState(168, "girl_1", "laugh2"), toFrame(168, "mc_dog", 2),
    stopAt(208),      call(208, "clickScating"),
};
inline constexpr common::ClipScript PICK_SKATEBOARD[] = {
    hide(6, "skating"),
    stopAt(17),
    call(17, "clickOnFloor"),
};
inline constexpr common::ClipScript PLACE_SKATEBOARD[] = {
    stopAt(30),
    call(30, "moveGirl2ToScate"),
};
// Sends girl_1 on twice, to "laugh3" at 60 and "laugh4" at 121, and completes the level only at
// 260.
inline constexpr common::ClipScript TO_THE_SKATEBOARD[] = {
    toState(60, "girl_1", "laugh3"), toFrame(60, "mc_dog", 2), toState(121, "girl_1", "laugh4"), stopAt(260),
    call(260, "level2Completed"),
};

// ---- level 3

inline constexpr common::ClipScript LIZARD[] = {
    stopAt(1),
    stopAt(16),
    call(16, "removeGirlsTop"),
};
inline constexpr common::ClipScript LIZARD_FALLS_ON[] = {
    stopAt(77),
    call(77, "clickOnWaterJug"),
};
inline constexpr common::ClipScript PICK_JUG[] = {
    hide(12, "jug"),
    stopAt(31),
    call(31, "clickOnMicroPhone"),
};
inline constexpr common::ClipScript POUR_WATER[] = {
    stopAt(65),
    call(65, "moveToMicroPhone"),
};
// All the reactions share frame 52, while the singer plays on to 109 before the dog is asked for.
inline constexpr common::ClipScript SING[] = {
    hide(16, "phone"), toState(52, "girl_1", "laugh1"), call(52, "peopleLaugh"), toFrame(52, "mc_dog", 2),
    stopAt(109),       call(109, "clickOnDog"),
};
inline constexpr common::ClipScript GET_WET[] = {
    toState(28, "girl_1", "laugh1"),
    call(28, "peopleLaugh"),
    stopAt(133),
    call(133, "level3Completed"),
};

// The animations that carry code, with the instance and label they play under (for the art table).
struct Placed {
    common::ScriptClipDef def;
    // Several entries may share an owner, as they play under different labels of it.
    std::string_view owner;  // an instance of the game timeline; the clip itself when label is empty
    // A plain number is a frame written as text, as "1" for the idle cockroach.
    std::string_view label;  // the owner's label or frame ("fall+1": the frame after "fall")
    int level;
};

// The size has to match the list: 8 entries for level 1, 12 for level 2 and 6 for level 3. One
// entry too many fails to compile, but one too few leaves an empty entry at the end without an
// error.
inline constexpr std::array<Placed, 26> CLIPS = {{
    {{"level1_girl1_move_to_dressing_table_44", MOVE_TO_DRESSING_TABLE},
     "girl_1",
     "move_to_dressing_table",
     1},
    {{"girl02_pickEyeliner_46", PICK_EYE_LINER}, "girl_1", "pick_eye_liner", 1},
    {{"level01_girl01_wakes_up_yawning_23", WAKES_UP}, "girl_2", "wakeup", 1},
    {{"girl01_walk_28", WALK}, "girl_2", "walk", 1},
    {{"girl02_idle_pickupsckate01_49", MOVE_TO_SKATEBOARD}, "girl_1", "move_to_scating", 1},
    {{"level1Skating_50", SKATEBOARD}, "skating", "", 1},
    {{"girl01_event03aa_37", FALL}, "girl_2", "fall", 1},
    {{"girl01_event03bb_25", FALL_END}, "girl_2", "fall+1", 1},
    {{"girl02_pick_mouse_trap_96", PICK_MOUSE_TRAP}, "girl_1", "pick_mouse_trap", 2},
    {{"girl02_keepMousetrap_97", KEEP_MOUSE_TRAP}, "girl_1", "to_stair", 2},
    {{"girl01BlurOnStairs_106", ON_THE_STAIRS}, "girl_2", "enter", 2},
    {{"girl01_falling_109", FALLING}, "girl_2", "move_down", 2},
    {{"cockroach_idle_77", COCKROACH_IDLE}, "cockroach", "1", 2},
    {{"cockroach_88", COCKROACH_RUN}, "cockroach", "go", 2},
    {{"girl02_pick_cockroach_98", PICK_COCKROACH}, "girl_1", "pick_cockroach", 2},
    {{"girl02_soupWalk_99", SOUP_WALK}, "girl_1", "soup", 2},
    {{"girl01soupEvent_113", DRINK_SOUP}, "girl_2", "drinksoup", 2},
    {{"girl02_skateEvent_100", PICK_SKATEBOARD}, "girl_1", "pickscating", 2},
    {{"girl02_placeSkate_103", PLACE_SKATEBOARD}, "girl_1", "placescating", 2},
    {{"girl01skateEvent_116", TO_THE_SKATEBOARD}, "girl_2", "movetoscate", 2},
    {{"level_3_lizard_190", LIZARD}, "lizard", "", 3},
    {{"girl01_lizard_falls_on_167", LIZARD_FALLS_ON}, "girl_2", "removetop", 3},
    {{"girl02_pickup_jug_162", PICK_JUG}, "girl_1", "pick_jug", 3},
    {{"girl02_pourWater_164", POUR_WATER}, "girl_1", "pour_water", 3},
    {{"girl01_3_176", SING}, "girl_2", "singsong", 3},
    {{"girl01_getwet_180", GET_WET}, "girl_2", "dog", 3},
}};

}  // namespace kelbrin::anim
