#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// One step of a clip's frame script. The steps of one frame run in table order.
struct ClipScript {
    enum class Op {
        Stop,        // the clip stops
        Sound,       // library sound `a`, once
        GotoStop,    // the clip goes to `at` and stops
        GotoPlay,    // the clip goes on playing from `at`
        Call,        // the level's callback `a`
        Hide,        // the level's instance `a` hidden
        Show,        // the level's instance `a` shown
        ToState,     // the level's instance `a` to label `b`, stopped
        ToFrame,     // the level's instance `a` to `at`, stopped
        TellParent,  // event `a` dispatched on the clip's parent
    };
    int frame;
    Op op;
    std::string_view a = {};
    std::string_view b = {};
    int at = 0;
};

// A library class whose frame scripts are its rows.
struct ScriptClipDef {
    std::string_view name;
    std::span<const ClipScript> scripts;
};

// The level a scripted clip reaches into: the nearest one among the clip's ancestors.
class ScriptedLevel {
  public:
    virtual ~ScriptedLevel() = default;
    // Frame scripts call into the level by name; unknown names do nothing.
    virtual void callback(std::string_view name) = 0;
    // An instance placed on the level, by name; null when there is none.
    virtual runtime::DisplayObject* instance(std::string_view name) const = 0;
};

// A clip whose frame scripts stop it, play its sounds, move it, and reach into its level. Without a level
// the level steps do nothing.
class ScriptClip : public runtime::MovieClip {
  public:
    explicit ScriptClip(std::span<const ClipScript> scripts);
    explicit ScriptClip(const ScriptClipDef& def) : ScriptClip(def.scripts) {}

  private:
    ScriptedLevel* level() const;
    void run(const ClipScript& s);

    std::vector<ClipScript> _scripts;
};

// Row makers, so a table reads as what the clip does.
namespace scripts {
using Op = ClipScript::Op;
constexpr ClipScript stopAt(int f) {
    return {f, Op::Stop};
}
constexpr ClipScript sound(int f, std::string_view n) {
    return {f, Op::Sound, n};
}
constexpr ClipScript call(int f, std::string_view n) {
    return {f, Op::Call, n};
}
constexpr ClipScript hide(int f, std::string_view n) {
    return {f, Op::Hide, n};
}
constexpr ClipScript show(int f, std::string_view n) {
    return {f, Op::Show, n};
}
constexpr ClipScript toState(int f, std::string_view n, std::string_view s) {
    return {f, Op::ToState, n, s};
}
constexpr ClipScript toFrame(int f, std::string_view n, int at) {
    return {f, Op::ToFrame, n, {}, at};
}
constexpr ClipScript backTo(int f, int at) {
    return {f, Op::GotoStop, {}, {}, at};
}
constexpr ClipScript jumpTo(int f, int at) {
    return {f, Op::GotoPlay, {}, {}, at};
}
constexpr ClipScript tellParent(int f, std::string_view event) {
    return {f, Op::TellParent, event};
}
}  // namespace scripts

}  // namespace common
