/*
 * Ties each tap in the four levels to what the scene does. A row names the objects to tap, the
 * clip that shows the prank and the label that ends it, and points at step lists in the steps
 * namespace that address scene instances by name. In the fourth level control also runs the other
 * way: frame scripts in scene_clips.h call names that LEVEL4_CALLS maps to reaction steps. Hint
 * numbers run on from 0 to 15 across the levels. Instance names, labels and callback names are
 * plain strings, so a mistyped one still compiles.
 */
#pragma once

#include <span>
#include <string_view>

#include "games/common/prank_table.h"

namespace dovrin {

using common::ClipScript;
using common::LevelCall;
using common::PrankRow;

// Each prank drives a clip placed in the level's scene; a tap moves it by its steps.
namespace steps {
using namespace common::steps;

// The first index is the prank and each inner array is its whole step list, so L1_CLICK1[2] is
// what the third prank's first tap runs. LEVEL1_PRANKS uses the same index here and in L1_CLICK2,
// so a reordering has to be made in all three.
inline constexpr ClipScript L1_CLICK1[4][1] = {{playFrom("event1_mc", "event1_click1")},
                                               {playFrom("event2_mc", "event2_click1")},
                                               {playFrom("event3_mc", "event3_click1")},
                                               {playFrom("event4_mc", "event4_click1")}};
// Runs on the second tap, once the clip has shown its click1_over label. For the first prank the
// chain is event1_click1, event1_click1_over, event1_click2, event1_over.
inline constexpr ClipScript L1_CLICK2[4][1] = {{playFrom("event1_mc", "event1_click2")},
                                               {playFrom("event2_mc", "event2_click2")},
                                               {playFrom("event3_mc", "event3_click2")},
                                               {playFrom("event4_mc", "event4_click2")}};
// The bus steps one frame back off its last stop before the win.
inline constexpr ClipScript L1_BUS_BACK[] = {stepBack("event4_mc")};

// The first tap parks the clip on frame 2, where it waits for L2_PLAY. Four rows serve five pranks
// because the balloon's row has no firstSteps.
inline constexpr ClipScript L2_READY[4][1] = {{toFrame("event1_mc", 2)},
                                              {toFrame("event2_mc", 2)},
                                              {toFrame("event3_mc", 2)},
                                              {toFrame("event4_mc", 2)}};
// event1_mc starts from 3, one past the frame it was parked on, while event2_mc to event4_mc start
// from the parked frame itself. event5_mc was never parked and goes straight to frame 2 here.
inline constexpr ClipScript L2_PLAY[5][1] = {{playFrom("event1_mc", 3)},
                                             {playFrom("event2_mc", 2)},
                                             {playFrom("event3_mc", 2)},
                                             {playFrom("event4_mc", 2)},
                                             {playFrom("event5_mc", 2)}};

// One tap on l_shoe_mc takes both shoes away, so r_shoe_mc is hidden here too; it has no row of
// its own. With no second tap in the row, these steps must also start the clip that leads to
// event1_over.
inline constexpr ClipScript L3_SHOES[] = {hide("l_shoe_mc"), hide("r_shoe_mc"), playFrom("event1_mc", 2)};
// Tied to a label through whileSteps, not to a tap. The instance boy is a different name from
// boy_mc, which the next prank uses as its first tap.
inline constexpr ClipScript L3_WATCH[] = {toFrame("g1_mc", 2), toFrame("g2_mc", 2), toFrame("boy", 2)};
inline constexpr ClipScript L3_BOY[] = {playFrom("event2_mc", "event2_click1")};
// Starts at click3, not click2: the row arms mascot_eye_mc at event2_click2_over, so the stretch
// up to that label belongs to the boy's tap.
inline constexpr ClipScript L3_EYE[] = {playFrom("event2_mc", "event2_click3")};
// The 4 follows the timeline label event4, which the row also names outright, and not the row's
// place as third in the level.
inline constexpr ClipScript L3_BALL[] = {playFrom("event4_mc", "event4_click1")};
inline constexpr ClipScript L3_CHEER[] = {playFrom("event4_mc", "event4_click2")};

// The graduation: the characters' states are frame labels.
inline constexpr ClipScript G_THREAD[] = {toFrame("chair", 2)};
// Puts the chair back from the frame G_THREAD gave it, then sends girl1 into the state whose inner
// animation the row watches. Without that last step event1_over would not come up and the prank
// could not end.
inline constexpr ClipScript G_CHAIR[] = {toFrame("chair", 1), hide("thread"), toState("girl1", "tripevent1")};
// Returns the principal, the audience and girl3 from the poses of G_REACT1, and readies girl112,
// the second tap of the next prank.
inline constexpr ClipScript G_AFTER_CHAIR[] = {
    toState("girl112", "idleevent2"), toState("principal", "idleevent1"), toState("audience", "idleevent1"),
    toState("girl3", "idleevent1")};
// rope1 has three positions in this prank: frame 2 when it begins, frame 1 after the first tap,
// and a run from frame 3 after the second.
inline constexpr ClipScript G_ROPE_DOWN[] = {toFrame("rope1", 2)};
inline constexpr ClipScript G_ROPE[] = {toFrame("rope1", 1)};
// Moves only the rope, though the row waits on girl112.inner. The step that sends girl112 to
// tripevent2 sits on frame 3 of scripts::G_HOOK_ROPE, so a start past frame 3 would miss it.
inline constexpr ClipScript G_HOOK[] = {playFrom("rope1", 3)};
// Besides the return to idle, this brings girl2 in through her enter state, as she is the next
// prank's first tap.
inline constexpr ClipScript G_AFTER_HOOK[] = {
    toState("girl112", "idleevent3"), toState("girl2", "enter"), toState("principal", "idleevent1"),
    toState("audience", "idleevent1"), toState("girl3", "idleevent1")};
// The tap on girl2 changes the fan and not her; she moves on the second tap, in G_FAN.
inline constexpr ClipScript G_GIRL2[] = {toFrame("fan", 3)};
// girl1 and girl2 change state together, but the row watches girl1.inner, so it is girl1's
// animation that ends the prank.
inline constexpr ClipScript G_FAN[] = {toFrame("fan", 1), toState("girl2", "moveevent3"),
                                       toState("girl1", "tripevent3")};
// The fan needs its frame 1 again because scripts::G_SKIRT leaves it on frame 2. girl2 is not
// listed: G_SKIRT itself sends her to idleevent1 on its frame 142.
inline constexpr ClipScript G_AFTER_FAN[] = {
    toFrame("fan", 1), toState("girl1", "idleevent4"), toState("principal", "idleevent1"),
    toState("audience", "idleevent1"), toState("girl3", "idleevent1")};
// The object tapped is nail, but the clip that plays is nail1.
inline constexpr ClipScript G_NAIL[] = {playFrom("nail1", 2)};
// The row accepts event4_over or event6_over from girl1.inner, so the prank can close on either
// animation. It has no endSteps, and no prank follows it.
inline constexpr ClipScript G_WIRE[] = {toState("girl1", "tripevent6")};

// What the graduates' animations call: the others react.
inline constexpr ClipScript G_REACT1[] = {toState("principal", "reactevent1"),
                                          toState("girl2", "reactevent1"), toState("audience", "reactevent1"),
                                          toState("girl3", "reactevent1")};
// The principal and girl2 get a pose numbered for this prank, while the audience and girl3 use
// reactevent1 wherever these lists name them.
inline constexpr ClipScript G_REACT2[] = {toState("principal", "reactevent2"),
                                          toState("girl2", "reactevent2"), toState("audience", "reactevent1"),
                                          toState("girl3", "reactevent1")};
// The last list that moves girl2; the three that follow leave her out.
inline constexpr ClipScript G_REACT3[] = {toState("principal", "reactevent3"),
                                          toState("girl2", "reactevent3"), toState("audience", "reactevent1"),
                                          toState("girl3", "reactevent1")};
// girl3 is absent because scripts::G_FALL hides her on frame 30, before its call on frame 86. That
// clip also hides the principal on 86, so the pose set here is seen once it shows the principal
// again on 161.
inline constexpr ClipScript G_REACT4[] = {toState("principal", "reactevent4"),
                                          toState("audience", "reactevent1")};
inline constexpr ClipScript G_REACT5[] = {
    toState("principal", "reactevent5"), toState("audience", "reactevent1"), toState("girl3", "reactevent1")};
// Called on frame 110 of scripts::G_WIRE, after that clip has hidden the principal on frame 95.
inline constexpr ClipScript G_REACT6[] = {
    toState("principal", "reactevent6"), toState("audience", "reactevent1"), toState("girl3", "reactevent1")};
// Reached through initLevel1Event4, which scripts::G_IDLE3 calls on its frame 15.
inline constexpr ClipScript G_IDLE4[] = {toState("girl1", "idleevent4")};
}  // namespace steps

// The field trip: hints 0 to 3; each second object waits for its clip's click1_over label.
inline constexpr PrankRow LEVEL1_PRANKS[] = {
    {.firstTap = "soda_mc",
     .secondTap = "girl_mc",
     .hintIndex = 0,
     .clip = "event1_mc",
     .endLabel = "event1_over",
     .secondArmLabel = "event1_click1_over",
     .firstSteps = steps::L1_CLICK1[0],
     .secondSteps = steps::L1_CLICK2[0]},
    {.firstTap = "stone_mc",
     .secondTap = "tyre_mc",
     .hintIndex = 1,
     .clip = "event2_mc",
     .endLabel = "event2_over",
     .secondArmLabel = "event2_click1_over",
     .firstSteps = steps::L1_CLICK1[1],
     .secondSteps = steps::L1_CLICK2[1]},
    {.firstTap = "entrance_mc",
     .secondTap = "driver_mc",
     .hintIndex = 2,
     .clip = "event3_mc",
     .endLabel = "event3_over",
     .secondArmLabel = "event3_click1_over",
     .firstSteps = steps::L1_CLICK1[2],
     .secondSteps = steps::L1_CLICK2[2]},
    {.firstTap = "boy_mc",
     .secondTap = "bee_mc",
     .hintIndex = 3,
     .clip = "event4_mc",
     .endLabel = "event4_over",
     .secondArmLabel = "event4_click1_over",
     .firstSteps = steps::L1_CLICK1[3],
     .secondSteps = steps::L1_CLICK2[3],
     .endSteps = steps::L1_BUS_BACK},
};

// The sorority house: hints 4 to 8. The balloon's tap moves nothing; it only arms the girl.
inline constexpr PrankRow LEVEL2_PRANKS[] = {
    {.firstTap = "pipe_mc",
     .secondTap = "cylinder_mc",
     .hintIndex = 4,
     .clip = "event1_mc",
     .endLabel = "event1_over",
     .firstSteps = steps::L2_READY[0],
     .secondSteps = steps::L2_PLAY[0]},
    {.firstTap = "watertap_mc",
     .secondTap = "valve_mc",
     .hintIndex = 5,
     .clip = "event2_mc",
     .endLabel = "event2_over",
     .firstSteps = steps::L2_READY[1],
     .secondSteps = steps::L2_PLAY[1]},
    {.firstTap = "rope_mc",
     .secondTap = "pillars_mc",
     .hintIndex = 6,
     .clip = "event3_mc",
     .endLabel = "event3_over",
     .firstSteps = steps::L2_READY[2],
     .secondSteps = steps::L2_PLAY[2]},
    {.firstTap = "fishingrod_mc",
     .secondTap = "girl_mc",
     .hintIndex = 7,
     .clip = "event4_mc",
     .endLabel = "event4_over",
     .firstSteps = steps::L2_READY[3],
     .secondSteps = steps::L2_PLAY[3]},
    {.firstTap = "balloon_mc",
     .secondTap = "girl2_mc",
     .hintIndex = 8,
     .clip = "event5_mc",
     .endLabel = "event5_over",
     .secondSteps = steps::L2_PLAY[4]},
};

// The cheerleading game: hints 9 to 11; the level's timeline skips from "event2" to "event4". The
// shoes' one tap plays the prank, and the watchers turn while its clip shows event1_click1_over.
inline constexpr PrankRow LEVEL3_PRANKS[] = {
    {.firstTap = "l_shoe_mc",
     .hintIndex = 9,
     .clip = "event1_mc",
     .endLabel = "event1_over",
     .firstSteps = steps::L3_SHOES,
     .whileLabel = "event1_click1_over",
     .whileSteps = steps::L3_WATCH},
    {.firstTap = "boy_mc",
     .secondTap = "mascot_eye_mc",
     .hintIndex = 10,
     .clip = "event2_mc",
     .endLabel = "event2_over",
     .secondArmLabel = "event2_click2_over",
     .firstSteps = steps::L3_BOY,
     .secondSteps = steps::L3_EYE},
    {.firstTap = "basketball_mc",
     .secondTap = "cheerleader_mc",
     .hintIndex = 11,
     .label = "event4",
     .clip = "event4_mc",
     .endLabel = "event4_over",
     .firstSteps = steps::L3_BALL,
     .secondSteps = steps::L3_CHEER},
};

// The graduation: hints 12 to 15. A prank ends when the animation inside a tripping graduate's state
// (her child `inner`) shows its end label; the last one ends on either of two.
inline constexpr PrankRow LEVEL4_PRANKS[] = {
    {.firstTap = "thread",
     .secondTap = "chair",
     .hintIndex = 12,
     .clip = "girl1.inner",
     .endLabel = "event1_over",
     .firstSteps = steps::G_THREAD,
     .secondSteps = steps::G_CHAIR,
     .endSteps = steps::G_AFTER_CHAIR},
    {.firstTap = "rope11",
     .secondTap = "girl112",
     .hintIndex = 13,
     .clip = "girl112.inner",
     .endLabel = "event2_over",
     .beginSteps = steps::G_ROPE_DOWN,
     .firstSteps = steps::G_ROPE,
     .secondSteps = steps::G_HOOK,
     .endSteps = steps::G_AFTER_HOOK},
    {.firstTap = "girl2",
     .secondTap = "fan",
     .hintIndex = 14,
     .clip = "girl1.inner",
     .endLabel = "event3_over",
     .firstSteps = steps::G_GIRL2,
     .secondSteps = steps::G_FAN,
     .endSteps = steps::G_AFTER_FAN},
    {.firstTap = "nail",
     .secondTap = "girl1",
     .hintIndex = 15,
     .clip = "girl1.inner",
     .endLabel = "event4_over",
     .otherEndLabel = "event6_over",
     .firstSteps = steps::G_NAIL,
     .secondSteps = steps::G_WIRE},
};

// The keys must match the call steps in scene_clips.h letter for letter. For example,
// scripts::G_TOP calls showReactionsAfterLevel1Event2 on frame 168, and that entry runs G_REACT2.
inline constexpr LevelCall LEVEL4_CALLS[] = {
    {"showReactionsAfterLevel1Event1", steps::G_REACT1},
    {"showReactionsAfterLevel1Event2", steps::G_REACT2},
    {"showReactionsAfterLevel1Event3", steps::G_REACT3},
    {"showReactionsAfterLevel1Event4", steps::G_REACT4},
    {"showReactionsAfterLevel1Event5", steps::G_REACT5},
    {"showReactionsAfterLevel1Event6", steps::G_REACT6},
    {"initLevel1Event4", steps::G_IDLE4},
};

// The graduation's own frames send girls to their idle states.
inline constexpr ClipScript LEVEL4_SCRIPTS[] = {common::scripts::toState(3, "girl1", "idleevent3"),
                                                common::scripts::toState(6, "girl11", "idleevent5")};

// Indexed by level - 1.
inline constexpr std::span<const PrankRow> PRANKS[] = {LEVEL1_PRANKS, LEVEL2_PRANKS, LEVEL3_PRANKS,
                                                       LEVEL4_PRANKS};

}  // namespace dovrin
