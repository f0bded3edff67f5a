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
    for (int frame : frames) {
        bool stops = std::find(def.stops.begin(), def.stops.end(), frame) != def.stops.end();
        std::vector<std::string> sounds;
        for (auto& s : def.sounds)
            if (s.frame == frame) sounds.emplace_back(s.linkName);
        addFrameScript(frame, [this, stops, sounds] {
            if (stops) stop();
            for (auto& name : sounds) kit::SoundManager::callBack().playSound(name, false);
        });
    }
}

}  // namespace common
