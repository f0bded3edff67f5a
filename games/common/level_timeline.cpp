#include "games/common/level_timeline.h"

#include <set>

#include "kit/utils/sound_manager.h"

namespace common {

LevelTimeline::LevelTimeline(LevelTimelineDef def) : _def(def) {
    std::set<int> frames(_def.stops.begin(), _def.stops.end());
    for (const auto& s : _def.sounds) frames.insert(s.frame);
    for (const auto& e : _def.events) frames.insert(e.frame);
    for (int frame : frames) addFrameScript(frame, [this, frame] { onFrame(frame); });
}

std::string LevelTimeline::className(int level) {
    return std::string(CLASS_PREFIX) + std::to_string(level);
}

void LevelTimeline::playOn() {
    if (!isPlaying()) play();
}

void LevelTimeline::onFrame(int frame) {
    for (int stopFrame : _def.stops)
        if (stopFrame == frame) stop();
    for (const auto& s : _def.sounds)
        if (s.frame == frame) kit::SoundManager::callBack().playSound(s.linkName, false);
    for (const auto& e : _def.events)
        if (e.frame == frame) dispatchEvent(e.type);
}

void bindLevelTimelines(runtime::Library& library, std::span<const LevelTimelineDef> levels) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const LevelTimelineDef& def = levels[level];
        library.classes().bind(LevelTimeline::className(static_cast<int>(level)),
                               [&def] { return std::make_shared<LevelTimeline>(def); });
    }
}

}  // namespace common
