// Where a finger on an object's drawing lands: the hit test of the whole stage at points of the object's
// own visible art, as a player aims at what they see.
#pragma once

#include <string>

#include "runtime/display/display_object.h"
#include "runtime/display/stage.h"

namespace playability {

struct PressReach {
    int inked = 0;        // sampled points on the object's art
    int reached = 0;      // of those, the points whose press the object takes
    double x = 0, y = 0;  // a reached point, the one nearest the middle of the art
    // The object that took most of the presses the target did not get; empty when none was lost.
    std::string takenBy;
    double share() const { return inked ? static_cast<double>(reached) / inked : 0; }
};

// Whether a press that hits `hit` is a press on `target`: the target, a part of it, a container above it
// that takes its children's touches, or the holder of a target that takes no input itself.
bool pressReaches(const runtime::DisplayObject* hit, const runtime::DisplayObject& target);

// Samples a grid over the target's bounds on the stage; a point counts when the target's own art (its
// shapes or its visible children's) lies under it.
PressReach reachOf(const runtime::Stage& stage, const runtime::DisplayObject& target, int grid = 24);

// Whether the object and every ancestor are visible and it is on the stage.
bool shownOnStage(const runtime::DisplayObject& o);

}  // namespace playability
