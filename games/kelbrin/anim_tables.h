#pragma once

#include <array>

#include "games/kelbrin/anim_clip.h"
#include "games/kelbrin/mc_game_1.h"

namespace kelbrin::anim {

using G = mc_game_1;

// ---- level 1

inline constexpr AnimScript MOVE_TO_DRESSING_TABLE[] = {
    {10, [](AnimClip& c) { c.stop(), c.call(&G::clickTheEyeLiner); }},
};
inline constexpr AnimScript PICK_EYE_LINER[] = {
    {11, [](AnimClip& c) { c.hide("eye_liner"); }},
    {190, [](AnimClip& c) { c.stop(), c.call(&G::girl2WakeUp); }},
};
inline constexpr AnimScript WAKES_UP[] = {
    {101, [](AnimClip& c) { c.send("girl_2", "walk"); }},
};
inline constexpr AnimScript WALK[] = {
    {87, [](AnimClip& c) { c.send("girl_1", "laugh1"); }},
    {124, [](AnimClip& c) { c.stop(), c.call(&G::clickOnDrawer); }},
};
inline constexpr AnimScript MOVE_TO_SKATEBOARD[] = {
    {17,
     [](AnimClip& c) {
         c.stop();
         if (auto* g = c.game())
             if (auto* board = g->part("skating")) board->play();
     }},
};
inline constexpr AnimScript SKATEBOARD[] = {
    {1, [](AnimClip& c) { c.stop(); }},
    {2, [](AnimClip& c) { c.stop(); }},
    {8, [](AnimClip& c) { c.send("girl_2", "fall"), c.send("girl_1", "laugh1"); }},
    {42, [](AnimClip& c) { c.stop(); }},
};
inline constexpr AnimScript FALL[] = {
    {20,
     [](AnimClip& c) {
         c.stop();
         if (auto* girl = c.owner()) girl->nextFrame();
     }},
};
inline constexpr AnimScript FALL_END[] = {
    {100, [](AnimClip& c) { c.stop(), c.call(&G::level1Completed); }},
};

// ---- level 2

inline constexpr AnimScript PICK_MOUSE_TRAP[] = {
    {31, [](AnimClip& c) { c.hide("mousetrap"); }},
    {55, [](AnimClip& c) { c.stop(), c.call(&G::clickStairCase); }},
};
inline constexpr AnimScript KEEP_MOUSE_TRAP[] = {
    {45, [](AnimClip& c) { c.stop(), c.call(&G::enterGirl2); }},
};
inline constexpr AnimScript ON_THE_STAIRS[] = {
    {32, [](AnimClip& c) { c.send("girl_2", "move_down"); }},
};
inline constexpr AnimScript FALLING[] = {
    {70, [](AnimClip& c) { c.send("girl_1", "laugh1"), c.send("mc_dog", 2); }},
    // No stop: the roommate's own move to "idle2" ends this animation.
    {115,
     [](AnimClip& c) {
         c.call(&G::pickUpCockRoach);
         c.send("girl_1", "idle1"), c.send("mc_dog", 1), c.send("girl_2", "idle2");
     }},
};
inline constexpr AnimScript COCKROACH_IDLE[] = {
    {120,
     [](AnimClip& c) {
         if (auto* g = c.game(); g && g->cockroachClicked) g->sendTo("cockroach", 2);
     }},
};
inline constexpr AnimScript COCKROACH_RUN[] = {
    {20, [](AnimClip& c) { c.stop(), c.send("girl_1", "pick_cockroach"); }},
};
inline constexpr AnimScript PICK_COCKROACH[] = {
    {31, [](AnimClip& c) { c.hide("cockroach"); }},
    {55, [](AnimClip& c) { c.stop(), c.call(&G::clickTheSoupBowl); }},
};
inline constexpr AnimScript SOUP_WALK[] = {
    {50, [](AnimClip& c) { c.stop(), c.call(&G::goAndDrinkSoup); }},
};
inline constexpr AnimScript DRINK_SOUP[] = {
    {38, [](AnimClip& c) { c.hide("bowl"); }},
    {168, [](AnimClip& c) { c.send("girl_1", "laugh2"), c.send("mc_dog", 2); }},
    {208, [](AnimClip& c) { c.stop(), c.call(&G::clickScating); }},
};
inline constexpr AnimScript PICK_SKATEBOARD[] = {
    {6, [](AnimClip& c) { c.hide("skating"); }},
    {17, [](AnimClip& c) { c.stop(), c.call(&G::clickOnFloor); }},
};
inline constexpr AnimScript PLACE_SKATEBOARD[] = {
    {30, [](AnimClip& c) { c.stop(), c.call(&G::moveGirl2ToScate); }},
};
inline constexpr AnimScript TO_THE_SKATEBOARD[] = {
    {60, [](AnimClip& c) { c.send("girl_1", "laugh3"), c.send("mc_dog", 2); }},
    {121, [](AnimClip& c) { c.send("girl_1", "laugh4"); }},
    {260, [](AnimClip& c) { c.stop(), c.call(&G::level2Completed); }},
};

// ---- level 3

inline constexpr AnimScript LIZARD[] = {
    {1, [](AnimClip& c) { c.stop(); }},
    {16, [](AnimClip& c) { c.stop(), c.call(&G::removeGirlsTop); }},
};
inline constexpr AnimScript LIZARD_FALLS_ON[] = {
    {77, [](AnimClip& c) { c.stop(), c.call(&G::clickOnWaterJug); }},
};
inline constexpr AnimScript PICK_JUG[] = {
    {12, [](AnimClip& c) { c.hide("jug"); }},
    {31, [](AnimClip& c) { c.stop(), c.call(&G::clickOnMicroPhone); }},
};
inline constexpr AnimScript POUR_WATER[] = {
    {65, [](AnimClip& c) { c.stop(), c.call(&G::moveToMicroPhone); }},
};
inline constexpr AnimScript SING[] = {
    {16, [](AnimClip& c) { c.hide("phone"); }},
    {52, [](AnimClip& c) { c.send("girl_1", "laugh1"), c.call(&G::peopleLaugh), c.send("mc_dog", 2); }},
    {109, [](AnimClip& c) { c.stop(), c.call(&G::clickOnDog); }},
};
inline constexpr AnimScript GET_WET[] = {
    {28, [](AnimClip& c) { c.send("girl_1", "laugh1"), c.call(&G::peopleLaugh); }},
    {133, [](AnimClip& c) { c.stop(), c.call(&G::level3Completed); }},
};

// The animations that carry code, with the instance and label they play under (for the art table).
struct Placed {
    AnimClipDef def;
    std::string_view owner;  // an instance of the game timeline; the clip itself when label is empty
    std::string_view label;  // the owner's label or frame ("fall+1": the frame after "fall")
    int level;
};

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

// The last frame with a script: the animation must be at least this long.
constexpr int lastScriptFrame(const AnimClipDef& def) {
    int last = 0;
    for (auto& s : def.scripts) last = s.frame > last ? s.frame : last;
    return last;
}

}  // namespace kelbrin::anim
