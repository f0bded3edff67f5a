/*
 * Adds a script to a prank clip's last stop that halts the clip and dispatches EVENT_FINISHED on
 * its parent.
 */
#include "games/tombrel/event_clip.h"

#include "games/tombrel/event_tables.h"
#include "runtime/display/display_object_container.h"

namespace tombrel {

EventClip::EventClip(const common::PrankClipDef& def) : PrankClip(def) {
    if (def.lastStop() < 1) return;
    addFrameScript(def.lastStop(), [this] {
        stop();
        if (auto* holder = parent()) holder->dispatchEvent(EVENT_FINISHED);
    });
}

}  // namespace tombrel
