/*
 * Holds the pranks as data: lists of steps run by a tap, by the start of a level, or by a named
 * callback. A tap typically sends a character into an animation state; when that animation calls
 * back, the matching row of CALLBACKS starts the next animation or arms the next target. What is
 * armed thus decides the order in which the player can act. The last tap of a level stops the
 * clock, and a later callback with WIN ends it. Instance names, frame labels and callback names
 * are plain strings that must agree with the art and anim_tables.h.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "games/common/script_clip.h"

namespace kelbrin {

using common::ClipScript;
using common::LevelCall;
using namespace common::steps;

inline constexpr ClipScript TAP_SOUND = sound("tap_snd");

// What a tap on each armed target of a level does, in the order the chain needs it. Each tap disarms its
// target, so no target takes a second tap.
namespace level1 {
// The one target armed when level 1 starts; the eye liner follows only when a callback arms it.
inline constexpr ClipScript GIRL_1[] = {TAP_SOUND, TAP_EFFECT, DISARM,
                                        toState("girl_1", "move_to_dressing_table")};
// Takes the roommate out of "glowkit", where clickTheEyeLiner put her, before the prankster picks
// up the eye liner.
inline constexpr ClipScript EYE_LINER[] = {
    toState("girl_2", "idle"),          TAP_SOUND, TAP_EFFECT, DISARM, hide("eye_liner"),
    toState("girl_1", "pick_eye_liner")};
// Arms the skateboard at once, on its highlighted frame 2, instead of leaving that to a callback.
inline constexpr ClipScript DRAWER[] = {TAP_SOUND, DISARM, TAP_EFFECT, toState("girl_2", "drawer"),
                                        arm("skating", 2)};
// The last tap of the level stops the clock, so the final animation can take as long as it needs.
inline constexpr ClipScript SKATING[] = {
    TAP_SOUND, toFrame("skating", 3), DISARM, TAP_EFFECT, toState("girl_1", "move_to_scating"), STOP_CLOCK};
}  // namespace level1
// Arming order: the level start arms girl_1, clickTheEyeLiner arms eye_liner, clickOnDrawer arms
// drawer, and the drawer's own tap arms skating.
inline constexpr LevelCall LEVEL_1_TAPS[] = {{"girl_1", level1::GIRL_1},
                                             {"eye_liner", level1::EYE_LINER},
                                             {"drawer", level1::DRAWER},
                                             {"skating", level1::SKATING}};
namespace level2 {
// Frame 1 takes off the highlight that arming put on with frame 2.
inline constexpr ClipScript MOUSETRAP[] = {TAP_SOUND, toFrame("mousetrap", 1), DISARM, TAP_EFFECT,
                                           arm("stair")};
// Arms nothing itself: the next target, the bowl, waits for pickUpCockRoach.
inline constexpr ClipScript STAIR[] = {DISARM, TAP_EFFECT, toState("girl_1", "pick_mouse_trap"), TAP_SOUND};
// Does not move the cockroach directly. It sets a flag that cockroachLooped reads on a later pass
// of the idle loop, so the cockroach leaves at the end of a pass and not in the middle of one.
inline constexpr ClipScript BOWL[] = {toFrame("bowl", 1),          TAP_SOUND, TAP_EFFECT,
                                      setFlag("cockroachClicked"), DISARM,    arm("chairHit")};
// The second half of the cockroach prank: the bowl's tap gets it out of its idle loop, this one
// sends it to "go".
inline constexpr ClipScript CHAIR_HIT[] = {TAP_SOUND, TAP_EFFECT, DISARM, toState("cockroach", "go")};
// Picks the skateboard up; the spot to put it down is armed separately by clickOnFloor.
inline constexpr ClipScript SKATING[] = {TAP_SOUND, DISARM, toFrame("skating", 1), TAP_EFFECT,
                                         toState("girl_1", "pickscating")};
// No tap sound here: the chain plays it when the skateboard is down.
inline constexpr ClipScript FLOORCLICK[] = {DISARM, TAP_EFFECT, toState("girl_1", "placescating"),
                                            STOP_CLOCK};
}  // namespace level2
// Rows stand in the order they are armed: mousetrap by the level start, stair by the mousetrap,
// bowl by pickUpCockRoach, chairHit by the bowl, skating by clickScating and floorclick by
// clickOnFloor.
inline constexpr LevelCall LEVEL_2_TAPS[] = {
    {"mousetrap", level2::MOUSETRAP}, {"stair", level2::STAIR},     {"bowl", level2::BOWL},
    {"chairHit", level2::CHAIR_HIT},  {"skating", level2::SKATING}, {"floorclick", level2::FLOORCLICK}};
namespace level3 {
// Frame 3 replaces the highlighted frame 2, and the roommate herself becomes the next target.
inline constexpr ClipScript LIZARD[] = {toFrame("lizard", 3), TAP_SOUND, DISARM, TAP_EFFECT, arm("girl_2")};
// Plays the lizard on from where its first tap left it, rather than jumping it to a frame.
inline constexpr ClipScript GIRL_2[] = {TAP_SOUND, DISARM, TAP_EFFECT, playOn("lizard")};
inline constexpr ClipScript JUG[] = {TAP_SOUND, DISARM, toFrame("jug", 1), TAP_EFFECT,
                                     toState("girl_1", "pick_jug")};
// The prankster's "pour_water" hangs on this tap, not on the jug's, which merely has her pick the
// jug up.
inline constexpr ClipScript PHONE[] = {toFrame("phone", 1), TAP_SOUND, DISARM, TAP_EFFECT,
                                       toState("girl_1", "pour_water")};
// Shows the dog's reaction and arms the table in the same tap, with no callback between.
inline constexpr ClipScript MC_DOG[] = {TAP_SOUND, TAP_EFFECT, DISARM, toFrame("mc_dog", 2), arm("table", 2)};
// No tap effect; hiding the table ends its taps.
inline constexpr ClipScript TABLE[] = {toFrame("table", 1),  TAP_SOUND,     DISARM,
                                       hide("table_shadow"), hide("table"), hide("mc_dog"),
                                       hide("table_mc"),     STOP_CLOCK,    toState("girl_2", "dog")};
}  // namespace level3
// Arming order: lizard by the level start, girl_2 by the lizard, jug by clickOnWaterJug, phone by
// clickOnMicroPhone, mc_dog by clickOnDog and table by the dog's tap.
inline constexpr LevelCall LEVEL_3_TAPS[] = {{"lizard", level3::LIZARD}, {"girl_2", level3::GIRL_2},
                                             {"jug", level3::JUG},       {"phone", level3::PHONE},
                                             {"mc_dog", level3::MC_DOG}, {"table", level3::TABLE}};
// Indexed by level - 1, so the entries must keep the order of the levels, as must LEVEL_STARTS and
// mc_game_1::LEVEL_FRAMES.
inline constexpr std::array<std::span<const LevelCall>, 3> LEVEL_TAPS = {LEVEL_1_TAPS, LEVEL_2_TAPS,
                                                                         LEVEL_3_TAPS};

// What each level frame arms once the clock runs.
namespace start {
// The sheet stays hidden through the first prank; clickOnDrawer shows it at the start of the
// second.
inline constexpr ClipScript LEVEL1[] = {arm("girl_1"), hide("sheet")};
// The path names the inner animation alone. The idle loop around it has to keep running, because
// cockroachLooped depends on its passes.
inline constexpr ClipScript LEVEL2[] = {halt("cockroach.mc.mc"), arm("mousetrap", 2)};
inline constexpr ClipScript LEVEL3[] = {arm("lizard", 2)};
}  // namespace start
// levelFrame() picks an entry by position, not by its label: level 2 takes index 1.
inline constexpr std::array<LevelCall, 3> LEVEL_STARTS = {
    {{"LEVEL1", start::LEVEL1}, {"LEVEL2", start::LEVEL2}, {"LEVEL3", start::LEVEL3}}};

// What the game timeline does when an animation calls it back at the end of a step of the chain.
// NEXT_PRANK begins the level's next prank: the next hint, the panel closed.
namespace calls {
// level 1
inline constexpr ClipScript CLICK_THE_EYE_LINER[] = {toState("girl_1", "idle2"), arm("eye_liner"),
                                                     toState("girl_2", "glowkit")};
inline constexpr ClipScript GIRL2_WAKE_UP[] = {toState("girl_2", "wakeup"), toState("girl_1", "idle1"),
                                               moveUnder("girl_2", "skating")};
// Opens the second prank of level 1: hintNo goes from 0 to 1, so the hint index becomes 0 + 1 = 1.
inline constexpr ClipScript CLICK_ON_DRAWER[] = {NEXT_PRANK, show("sheet"), toState("girl_2", "idle2"),
                                                 toState("girl_1", "idle3"), arm("drawer")};
// The prankster's move sets the skateboard rolling; the roommate's fall goes on on her next frame.
inline constexpr ClipScript SKATEBOARD_ROLLS[] = {playOn("skating")};
// Steps by position because the frame after "fall" has no label to jump to.
inline constexpr ClipScript GIRL2_FALLS_ON[] = {stepOn("girl_2")};
inline constexpr ClipScript LEVEL1_COMPLETED[] = {hide("girl_2"), WIN};
// level 2
inline constexpr ClipScript CLICK_STAIR_CASE[] = {toState("girl_1", "to_stair")};
// Puts the dog back to rest on frame 1 as the scene moves on; other callbacks below do the same.
inline constexpr ClipScript ENTER_GIRL2[] = {toState("girl_1", "idle1"), toFrame("mc_dog", 1),
                                             toState("girl_2", "enter")};
// Opens the second prank of level 2, hint 2 + 1 = 3, and makes the bowl tappable with its
// highlight.
inline constexpr ClipScript PICK_UP_COCK_ROACH[] = {NEXT_PRANK, arm("bowl", 2)};
// Each pass of the cockroach's idle loop: once the bowl is tapped it leaves the loop.
inline constexpr ClipScript COCKROACH_LOOPED[] = {onlyIfFlag("cockroachClicked"), toFrame("cockroach", 2)};
inline constexpr ClipScript CLICK_THE_SOUP_BOWL[] = {toState("girl_1", "soup")};
inline constexpr ClipScript GO_AND_DRINK_SOUP[] = {toState("girl_1", "idle2"), toFrame("mc_dog", 1),
                                                   toState("girl_2", "drinksoup")};
// Opens the third prank of level 2, hint 2 + 2 = 4. The magazine hidden here comes back in
// moveGirl2ToScate.
inline constexpr ClipScript CLICK_SCATING[] = {
    NEXT_PRANK,           toState("girl_2", "idle3"), hide("magazine"),
    toFrame("mc_dog", 1), toState("girl_1", "idle2"), arm("skating", 2)};
// No frame is given, so the spot on the floor gets no highlight from this step.
inline constexpr ClipScript CLICK_ON_FLOOR[] = {arm("floorclick")};
// Supplies the tap sound that the floorclick row leaves out.
inline constexpr ClipScript MOVE_GIRL2_TO_SCATE[] = {
    TAP_SOUND,       toState("girl_1", "idle3"), toFrame("mc_dog", 1),
    hide("objects"), show("magazine"),           toState("girl_2", "movetoscate")};
// The clock needs no step here, since the floorclick tap has already stopped it.
inline constexpr ClipScript LEVEL2_COMPLETED[] = {WIN};
// level 3
inline constexpr ClipScript REMOVE_GIRLS_TOP[] = {toState("girl_1", "laugh1"), call("peopleLaugh"),
                                                  toFrame("mc_dog", 2), toState("girl_2", "removetop")};
// Opens the second prank of level 3, hint 5 + 1 = 6, and undoes the laughter that removeGirlsTop
// set off in the prankster, the onlookers and the dog.
inline constexpr ClipScript CLICK_ON_WATER_JUG[] = {
    NEXT_PRANK,         toState("girl_2", "idle2"), toState("girl_1", "idle1"),
    call("peopleIdle"), toFrame("mc_dog", 1),       arm("jug", 2)};
// The microphone lies beneath her: from now on her picture lets the taps through.
inline constexpr ClipScript CLICK_ON_MICRO_PHONE[] = {arm("phone", 2), letTapsThrough("girl_2")};
inline constexpr ClipScript MOVE_TO_MICRO_PHONE[] = {toState("girl_1", "idle1"), call("peopleIdle"),
                                                     toFrame("mc_dog", 1), hide("mc_wire"),
                                                     toState("girl_2", "singsong")};
// Opens the third prank of level 3, hint 5 + 2 = 7. The dog is armed without a highlight and set
// to frame 1, because frame 2 is its reaction and belongs to the tap.
inline constexpr ClipScript CLICK_ON_DOG[] = {
    NEXT_PRANK,         arm("mc_dog"),       toState("girl_2", "idle3"), toState("girl_1", "idle1"),
    call("peopleIdle"), toFrame("mc_dog", 1)};
inline constexpr ClipScript LEVEL3_COMPLETED[] = {WIN};
// the onlookers
inline constexpr ClipScript PEOPLE_LAUGH[] = {toState("guy_1", "laugh"), toState("guy_2", "laugh"),
                                              toState("lady_1", "laugh"), toState("lady_2", "laugh")};
// Reached by name through call(), so three callbacks of level 3 share it instead of repeating the
// four onlookers.
inline constexpr ClipScript PEOPLE_IDLE[] = {toState("guy_1", "idle"), toState("guy_2", "idle"),
                                             toState("lady_1", "idle"), toState("lady_2", "idle")};
}  // namespace calls
// Looked up by the string, not by the constant's name: renaming an entry means changing the
// animations that call it, and for peopleLaugh and peopleIdle the call() steps above.
inline constexpr LevelCall CALLBACKS[] = {{"clickTheEyeLiner", calls::CLICK_THE_EYE_LINER},
                                          {"girl2WakeUp", calls::GIRL2_WAKE_UP},
                                          {"clickOnDrawer", calls::CLICK_ON_DRAWER},
                                          {"skateboardRolls", calls::SKATEBOARD_ROLLS},
                                          {"girl2FallsOn", calls::GIRL2_FALLS_ON},
                                          {"level1Completed", calls::LEVEL1_COMPLETED},
                                          {"clickStairCase", calls::CLICK_STAIR_CASE},
                                          {"enterGirl2", calls::ENTER_GIRL2},
                                          {"pickUpCockRoach", calls::PICK_UP_COCK_ROACH},
                                          {"cockroachLooped", calls::COCKROACH_LOOPED},
                                          {"clickTheSoupBowl", calls::CLICK_THE_SOUP_BOWL},
                                          {"goAndDrinkSoup", calls::GO_AND_DRINK_SOUP},
                                          {"clickScating", calls::CLICK_SCATING},
                                          {"clickOnFloor", calls::CLICK_ON_FLOOR},
                                          {"moveGirl2ToScate", calls::MOVE_GIRL2_TO_SCATE},
                                          {"level2Completed", calls::LEVEL2_COMPLETED},
                                          {"removeGirlsTop", calls::REMOVE_GIRLS_TOP},
                                          {"clickOnWaterJug", calls::CLICK_ON_WATER_JUG},
                                          {"clickOnMicroPhone", calls::CLICK_ON_MICRO_PHONE},
                                          {"moveToMicroPhone", calls::MOVE_TO_MICRO_PHONE},
                                          {"clickOnDog", calls::CLICK_ON_DOG},
                                          {"level3Completed", calls::LEVEL3_COMPLETED},
                                          {"peopleLaugh", calls::PEOPLE_LAUGH},
                                          {"peopleIdle", calls::PEOPLE_IDLE}};

}  // namespace kelbrin
