#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/library/library.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// A frame of a level timeline that plays a library sound once.
struct TimelineSound {
    int frame;
    std::string_view linkName;
};

// A frame of a level timeline that dispatches a plain, non-bubbling event on the clip itself.
struct TimelineEvent {
    int frame;
    std::string_view type;
};

// A level drawn as one timeline with stops in it. At each frame the stop acts first, then the sound, then
// the events.
struct LevelTimelineDef {
    std::span<const int> stops;
    std::span<const TimelineSound> sounds;
    std::span<const TimelineEvent> events;
};

// A whole level as one library clip, "LevelUI_" + its 0-based level, that every tap on its tap area plays
// on to its next stop. Frame 1 should stop, so the level waits for its first tap.
class LevelTimeline : public runtime::MovieClip {
  public:
    static constexpr std::string_view CLASS_PREFIX = "LevelUI_";

    // def's spans must outlive the clip (the tables are constants).
    explicit LevelTimeline(LevelTimelineDef def);

    static std::string className(int level);

    // Plays on from the current frame; a clip that already plays goes on unchanged.
    void playOn();

    const LevelTimelineDef& def() const { return _def; }

  private:
    LevelTimelineDef _def;
};

// The stops, sounds and events of def as clip's frame scripts, for a level clip of another class; def's
// spans must outlive the clip.
void addTimelineScripts(runtime::MovieClip& clip, const LevelTimelineDef& def);

// Binds "LevelUI_0", "LevelUI_1", ... to level timelines of these defs, which must outlive the library.
void bindLevelTimelines(runtime::Library& library, std::span<const LevelTimelineDef> levels);

}  // namespace common
