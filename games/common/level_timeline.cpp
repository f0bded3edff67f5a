/*
 * Turns a table of stops, sounds and events into frame scripts on a movie clip, for LevelTimeline
 * itself or for a level clip of another class. One script per listed frame serves all three
 * tables, and bindLevelTimelines lets the library make each level's clip by its numbered name.
 */
#include "games/common/level_timeline.h"

#include <set>

#include "kit/utils/sound_manager.h"

namespace common {

namespace {

void onTimelineFrame(runtime::MovieClip& clip, const LevelTimelineDef& def, int frame) {
    for (int stopFrame : def.stops)
        if (stopFrame == frame) clip.stop();
    for (const auto& s : def.sounds)
        if (s.frame == frame) kit::SoundManager::callBack().playSound(s.linkName, false);
    for (const auto& e : def.events)
        if (e.frame == frame) clip.dispatchEvent(e.type);
}

}  // namespace

void addTimelineScripts(runtime::MovieClip& clip, const LevelTimelineDef& def) {
    // A frame found in several tables enters the set once; a second script there would repeat its
    // sounds and events.
    std::set<int> frames(def.stops.begin(), def.stops.end());
    for (const auto& s : def.sounds) frames.insert(s.frame);
    for (const auto& e : def.events) frames.insert(e.frame);
    // Each script copies def, but the copy's spans still point into the caller's tables.
    for (int frame : frames)
        clip.addFrameScript(frame, [&clip, def, frame] { onTimelineFrame(clip, def, frame); });
}

LevelTimeline::LevelTimeline(LevelTimelineDef def) : _def(def) {
    addTimelineScripts(*this, _def);
}

std::string LevelTimeline::className(int level) {
    return std::string(CLASS_PREFIX) + std::to_string(level);
}

void LevelTimeline::playOn() {
    if (!isPlaying()) play();
}

void bindLevelTimelines(runtime::Library& library, std::span<const LevelTimelineDef> levels) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const LevelTimelineDef& def = levels[level];
        library.classes().bind(LevelTimeline::className(static_cast<int>(level)),
                               [&def] { return std::make_shared<LevelTimeline>(def); });
    }
}

}  // namespace common
