/*
 * Measures how much of an object's drawing takes a press, and where to press it. reachOf samples a
 * grid over the object's bounds, asks the stage what each drawn point hits, and lets pressReaches
 * decide whether that hit counts for the object.
 */
#include "tests/playability/press_reach.h"

#include <map>

#include "runtime/display/display_object_container.h"

namespace playability {

bool pressReaches(const runtime::DisplayObject* hit, const runtime::DisplayObject& target) {
    if (!hit) return false;
    if (hit == &target) return true;
    if (auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(&target); c && c->contains(hit))
        return true;
    // Art that takes no input itself, such as a button's label, hands its presses to what holds it.
    if (!target.takesInput() && hit == target.parent()) return true;
    // A container with mouseChildren off takes presses for what it holds. The stage is ruled out
    // because it holds everything shown, so a press falling through to it would otherwise count.
    auto* hc = dynamic_cast<const runtime::DisplayObjectContainer*>(hit);
    return hc && hit != hit->stage() && !hc->mouseChildren() && hc->contains(&target);
}

bool shownOnStage(const runtime::DisplayObject& o) {
    if (!o.stage()) return false;
    for (const runtime::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

PressReach reachOf(const runtime::Stage& stage, const runtime::DisplayObject& target, int grid) {
    PressReach out;
    runtime::Rect b = target.getBounds(nullptr);
    // A negative best means no point has reached the target yet.
    double midX = b.x + b.width / 2, midY = b.y + b.height / 2, best = -1;
    std::map<std::string, int> lost;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j) {
            // Samples cell centres: width 100 with grid 4 gives offsets 12.5, 37.5, 62.5 and 87.5.
            double x = b.x + b.width * (i + 0.5) / grid, y = b.y + b.height * (j + 0.5) / grid;
            if (x < 0 || y < 0 || x >= stage.stageWidth() || y >= stage.stageHeight()) continue;
            if (!target.hitTestPoint(x, y, true)) continue;
            ++out.inked;
            const runtime::DisplayObject* hit = stage.hitTarget(x, y);
            if (!pressReaches(hit, target)) {
                ++lost[hit ? hit->path() : std::string("nothing")];
                continue;
            }
            ++out.reached;
            double d = (x - midX) * (x - midX) + (y - midY) * (y - midY);
            // Keeps the reaching point nearest the middle of the bounds; on a tie the earlier one
            // stays.
            if (best < 0 || d < best) best = d, out.x = x, out.y = y;
        }
    int most = 0;
    for (const auto& [path, n] : lost)
        if (n > most) most = n, out.takenBy = path;
    return out;
}

}  // namespace playability
