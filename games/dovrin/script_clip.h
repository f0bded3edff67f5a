#pragma once

#include <span>
#include <string_view>

#include "runtime/timeline/movie_clip.h"

namespace dovrin {

class MainLevel;

// One frame script step of a scene clip.
struct ClipScript {
    enum class Op {
        Stop,      // the clip stops
        Sound,     // library sound `a`, once
        GotoStop,  // the clip goes to `frame` and stops
        Call,      // the level's callback `a`
        Hide,      // the level's instance `a` hidden
        Show,      // the level's instance `a` shown
        ToState,   // the level's instance `a` to label `b`, stopped
        ToFrame,   // the level's instance `a` to `frame`, stopped
    };
    int frame;
    Op op;
    std::string_view a = {};
    std::string_view b = {};
    int at = 0;
};

struct ScriptClipDef {
    std::string_view name;
    std::span<const ClipScript> scripts;
};

// A clip of a level's scene whose frame scripts stop it, play its sounds and reach into its level (the
// nearest level among its ancestors). Without a level the level steps do nothing.
class ScriptClip : public runtime::MovieClip {
  public:
    // def must outlive the clip (the tables are constants).
    explicit ScriptClip(const ScriptClipDef& def);

  private:
    MainLevel* level() const;
    void run(const ClipScript& s);
};

}  // namespace dovrin
