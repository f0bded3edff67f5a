#include "games/common/prank_clip.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kit/utils/sound_manager.h"

namespace common {

PrankClip::PrankClip(const PrankClipDef& def) : _def(def) {
    std::set<int> frames(def.stops.begin(), def.stops.end());
    for (auto& s : def.sounds) frames.insert(s.frame);
    for (auto& j : def.jumps) frames.insert(j.frame);
    for (int frame : frames) {
        bool stops = std::find(def.stops.begin(), def.stops.end(), frame) != def.stops.end();
        std::vector<std::string> sounds;
        for (auto& s : def.sounds)
            if (s.frame == frame) sounds.emplace_back(s.linkName);
        int jumpTo = 0;
        for (auto& j : def.jumps)
            if (j.frame == frame) jumpTo = j.to;
        addFrameScript(frame, [this, stops, sounds, jumpTo] {
            if (stops) stop();
            for (auto& name : sounds) kit::SoundManager::callBack().playSound(name, false);
            if (jumpTo > 0) gotoAndPlay(jumpTo);
        });
    }
}

}  // namespace common
