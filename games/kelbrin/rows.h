#pragma once

#include <array>
#include <span>
#include <string_view>

#include "games/timeline_shell/steps.h"

namespace kelbrin {

using namespace timeline_shell::steps;

inline constexpr timeline_shell::Step TAP_SOUND = sound("tap_snd");

// What a tap on each armed target of a level does, in the order the chain needs it. Each tap disarms its
// target, so no target takes a second tap.
inline constexpr timeline_shell::StepRow LEVEL_1_TAPS[] = {
    {"girl_1", {TAP_SOUND, TAP_EFFECT, DISARM, to("girl_1", "move_to_dressing_table")}},
    {"eye_liner",
     {to("girl_2", "idle"), TAP_SOUND, TAP_EFFECT, DISARM, hide("eye_liner"),
      to("girl_1", "pick_eye_liner")}},
    {"drawer", {TAP_SOUND, DISARM, TAP_EFFECT, to("girl_2", "drawer"), arm("skating", 2)}},
    // The last tap of the level stops the clock, so the final animation can take as long as it needs.
    {"skating",
     {TAP_SOUND, to("skating", 3), DISARM, TAP_EFFECT, to("girl_1", "move_to_scating"), STOP_CLOCK}},
};
inline constexpr timeline_shell::StepRow LEVEL_2_TAPS[] = {
    {"mousetrap", {TAP_SOUND, to("mousetrap", 1), DISARM, TAP_EFFECT, arm("stair")}},
    {"stair", {DISARM, TAP_EFFECT, to("girl_1", "pick_mouse_trap"), TAP_SOUND}},
    {"bowl", {to("bowl", 1), TAP_SOUND, TAP_EFFECT, setFlag("cockroachClicked"), DISARM, arm("chairHit")}},
    {"chairHit", {TAP_SOUND, TAP_EFFECT, DISARM, to("cockroach", "go")}},
    {"skating", {TAP_SOUND, DISARM, to("skating", 1), TAP_EFFECT, to("girl_1", "pickscating")}},
    // No tap sound here: the chain plays it when the skateboard is down.
    {"floorclick", {DISARM, TAP_EFFECT, to("girl_1", "placescating"), STOP_CLOCK}},
};
inline constexpr timeline_shell::StepRow LEVEL_3_TAPS[] = {
    {"lizard", {to("lizard", 3), TAP_SOUND, DISARM, TAP_EFFECT, arm("girl_2")}},
    {"girl_2", {TAP_SOUND, DISARM, TAP_EFFECT, play("lizard")}},
    {"jug", {TAP_SOUND, DISARM, to("jug", 1), TAP_EFFECT, to("girl_1", "pick_jug")}},
    {"phone", {to("phone", 1), TAP_SOUND, DISARM, TAP_EFFECT, to("girl_1", "pour_water")}},
    {"mc_dog", {TAP_SOUND, TAP_EFFECT, DISARM, to("mc_dog", 2), arm("table", 2)}},
    // No tap effect; hiding the table ends its taps.
    {"table",
     {to("table", 1), TAP_SOUND, DISARM, hide("table_shadow"), hide("table"), hide("mc_dog"),
      hide("table_mc"), STOP_CLOCK, to("girl_2", "dog")}},
};
inline constexpr std::array<std::span<const timeline_shell::StepRow>, 3> LEVEL_TAPS = {
    LEVEL_1_TAPS, LEVEL_2_TAPS, LEVEL_3_TAPS};

// What each level frame arms once the clock runs.
inline constexpr std::array<timeline_shell::StepRow, 3> LEVEL_STARTS = {{
    {"LEVEL1", {arm("girl_1"), hide("sheet")}},
    {"LEVEL2", {stop("cockroach.mc.mc"), arm("mousetrap", 2)}},
    {"LEVEL3", {arm("lizard", 2)}},
}};

// What the game timeline does when an animation calls it back at the end of a step of the chain.
// NEXT_PRANK begins the level's next prank: the next hint, the panel closed.
inline constexpr timeline_shell::StepRow CALLBACKS[] = {
    // level 1
    {"clickTheEyeLiner", {to("girl_1", "idle2"), arm("eye_liner"), to("girl_2", "glowkit")}},
    {"girl2WakeUp", {to("girl_2", "wakeup"), to("girl_1", "idle1"), moveUnder("girl_2", "skating")}},
    {"clickOnDrawer",
     {NEXT_PRANK, show("sheet"), to("girl_2", "idle2"), to("girl_1", "idle3"), arm("drawer")}},
    // The prankster's move sets the skateboard rolling; the roommate's fall goes on on her next frame.
    {"skateboardRolls", {play("skating")}},
    {"girl2FallsOn", {nextFrame("girl_2")}},
    {"level1Completed", {hide("girl_2"), WIN}},
    // level 2
    {"clickStairCase", {to("girl_1", "to_stair")}},
    {"enterGirl2", {to("girl_1", "idle1"), to("mc_dog", 1), to("girl_2", "enter")}},
    {"pickUpCockRoach", {NEXT_PRANK, arm("bowl", 2)}},
    // Each pass of the cockroach's idle loop: once the bowl is tapped it leaves the loop.
    {"cockroachLooped", {ifFlag("cockroachClicked"), to("cockroach", 2)}},
    {"clickTheSoupBowl", {to("girl_1", "soup")}},
    {"goAndDrinkSoup", {to("girl_1", "idle2"), to("mc_dog", 1), to("girl_2", "drinksoup")}},
    {"clickScating",
     {NEXT_PRANK, to("girl_2", "idle3"), hide("magazine"), to("mc_dog", 1), to("girl_1", "idle2"),
      arm("skating", 2)}},
    {"clickOnFloor", {arm("floorclick")}},
    {"moveGirl2ToScate",
     {TAP_SOUND, to("girl_1", "idle3"), to("mc_dog", 1), hide("objects"), show("magazine"),
      to("girl_2", "movetoscate")}},
    {"level2Completed", {WIN}},
    // level 3
    {"removeGirlsTop",
     {to("girl_1", "laugh1"), call("peopleLaugh"), to("mc_dog", 2), to("girl_2", "removetop")}},
    {"clickOnWaterJug",
     {NEXT_PRANK, to("girl_2", "idle2"), to("girl_1", "idle1"), call("peopleIdle"), to("mc_dog", 1),
      arm("jug", 2)}},
    // The microphone lies beneath her: from now on her picture lets the taps through.
    {"clickOnMicroPhone", {arm("phone", 2), letTapsThrough("girl_2")}},
    {"moveToMicroPhone",
     {to("girl_1", "idle1"), call("peopleIdle"), to("mc_dog", 1), hide("mc_wire"), to("girl_2", "singsong")}},
    {"clickOnDog",
     {NEXT_PRANK, arm("mc_dog"), to("girl_2", "idle3"), to("girl_1", "idle1"), call("peopleIdle"),
      to("mc_dog", 1)}},
    {"level3Completed", {WIN}},
    // the onlookers
    {"peopleLaugh",
     {to("guy_1", "laugh"), to("guy_2", "laugh"), to("lady_1", "laugh"), to("lady_2", "laugh")}},
    {"peopleIdle", {to("guy_1", "idle"), to("guy_2", "idle"), to("lady_1", "idle"), to("lady_2", "idle")}},
};

}  // namespace kelbrin
