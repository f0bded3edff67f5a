/*
 * Builds a prank clip's frame scripts from its table row and hands them to ScriptClip, in rising
 * frame order with the extra steps last.
 */
#include "games/common/prank_clip.h"

#include <algorithm>
#include <set>

namespace common {

// _def is not yet bound while the base is built, so the static scriptsOf works from the parameter
// instead.
PrankClip::PrankClip(const PrankClipDef& def, std::span<const ClipScript> extra)
    : ScriptClip(scriptsOf(def, extra)), _def(def) {}

std::vector<ClipScript> PrankClip::scriptsOf(const PrankClipDef& def, std::span<const ClipScript> extra) {
    std::set<int> frames(def.stops.begin(), def.stops.end());
    for (auto& s : def.sounds) frames.insert(s.frame);
    for (auto& j : def.jumps) frames.insert(j.frame);
    std::vector<ClipScript> out;
    for (int frame : frames) {
        if (std::find(def.stops.begin(), def.stops.end(), frame) != def.stops.end())
            out.push_back(scripts::stopAt(frame));
        for (auto& s : def.sounds)
            if (s.frame == frame) out.push_back(scripts::sound(frame, s.linkName));
        // When several jumps name one frame the last row wins; 0 stands for no jump.
        int jumpTo = 0;
        for (auto& j : def.jumps)
            if (j.frame == frame) jumpTo = j.to;
        if (jumpTo > 0) out.push_back(scripts::jumpTo(frame, jumpTo));
    }
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

}  // namespace common
