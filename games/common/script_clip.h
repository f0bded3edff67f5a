#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// One step of a clip's frame script, or of a level's own step list (where the clip is the level). The
// steps of one frame run in table order.
struct ClipScript {
    enum class Op {
        Stop,        // the clip stops
        Sound,       // library sound `a`, once
        GotoStop,    // the clip goes to label `a` (or frame `at`) and stops
        GotoPlay,    // the clip goes on playing from label `a` (or frame `at`)
        Call,        // the level's callback `a`
        Hide,        // the level's instance `a` hidden
        Show,        // the level's instance `a` shown
        ToState,     // the level's instance `a` to label `b`, stopped
        ToFrame,     // the level's instance `a` to `at`, stopped
        PlayFrom,    // the level's instance `a` plays from label `b` (or frame `at`)
        PlayOn,      // the level's instance `a` plays on from where it stands
        StepBack,    // the level's instance `a` one frame back, stopped
        ParentTo,    // the clip's parent to label `a`, stopped
        TellParent,  // event `a` dispatched on the clip's parent
        OnlyIf,      // the rest of the steps run only while the level's instance `a` shows label `b`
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

// The level a scripted clip reaches into: the nearest one among the clip and its ancestors.
class ScriptedLevel {
  public:
    virtual ~ScriptedLevel() = default;
    // Frame scripts call into the level by name; unknown names do nothing.
    virtual void callback(std::string_view name) = 0;
    // An instance placed on the level, by name or path; null when there is none.
    virtual runtime::DisplayObject* instance(std::string_view name) const = 0;
};

// Runs the steps in order as the clip's own (frames are not looked at). Without a level the level steps
// do nothing.
void runSteps(std::span<const ClipScript> steps, runtime::MovieClip& clip);

// One frame script per frame the rows name, running that frame's steps in table order. Call from the
// clip's constructor; the rows must outlive the clip.
void addFrameScripts(runtime::MovieClip& clip, std::span<const ClipScript> scripts);

// A clip whose frame scripts stop it, play its sounds, move it, and reach into its level.
class ScriptClip : public runtime::MovieClip {
  public:
    explicit ScriptClip(std::span<const ClipScript> scripts);
    explicit ScriptClip(const ScriptClipDef& def) : ScriptClip(def.scripts) {}

  private:
    std::vector<ClipScript> _scripts;
};

// Step makers for a level's own step lists, so a table reads as what the level does.
namespace steps {
using Op = ClipScript::Op;
constexpr ClipScript stop() {
    return {0, Op::Stop};
}
constexpr ClipScript goTo(std::string_view label) {
    return {0, Op::GotoStop, label};
}
constexpr ClipScript sound(std::string_view n) {
    return {0, Op::Sound, n};
}
constexpr ClipScript call(std::string_view n) {
    return {0, Op::Call, n};
}
constexpr ClipScript hide(std::string_view n) {
    return {0, Op::Hide, n};
}
constexpr ClipScript show(std::string_view n) {
    return {0, Op::Show, n};
}
constexpr ClipScript toState(std::string_view n, std::string_view s) {
    return {0, Op::ToState, n, s};
}
constexpr ClipScript toFrame(std::string_view n, int at) {
    return {0, Op::ToFrame, n, {}, at};
}
constexpr ClipScript playFrom(std::string_view n, std::string_view label) {
    return {0, Op::PlayFrom, n, label};
}
constexpr ClipScript playFrom(std::string_view n, int at) {
    return {0, Op::PlayFrom, n, {}, at};
}
constexpr ClipScript playOn(std::string_view n) {
    return {0, Op::PlayOn, n};
}
constexpr ClipScript stepBack(std::string_view n) {
    return {0, Op::StepBack, n};
}
constexpr ClipScript onlyIf(std::string_view n, std::string_view label) {
    return {0, Op::OnlyIf, n, label};
}
}  // namespace steps

// Frame-script row makers: the step at frame f.
namespace scripts {
constexpr ClipScript at(int f, ClipScript s) {
    s.frame = f;
    return s;
}
constexpr ClipScript stopAt(int f) {
    return at(f, steps::stop());
}
constexpr ClipScript sound(int f, std::string_view n) {
    return at(f, steps::sound(n));
}
constexpr ClipScript call(int f, std::string_view n) {
    return at(f, steps::call(n));
}
constexpr ClipScript hide(int f, std::string_view n) {
    return at(f, steps::hide(n));
}
constexpr ClipScript show(int f, std::string_view n) {
    return at(f, steps::show(n));
}
constexpr ClipScript toState(int f, std::string_view n, std::string_view s) {
    return at(f, steps::toState(n, s));
}
constexpr ClipScript toFrame(int f, std::string_view n, int to) {
    return at(f, steps::toFrame(n, to));
}
constexpr ClipScript playOn(int f, std::string_view n) {
    return at(f, steps::playOn(n));
}
constexpr ClipScript backTo(int f, int to) {
    return {f, ClipScript::Op::GotoStop, {}, {}, to};
}
constexpr ClipScript jumpTo(int f, int to) {
    return {f, ClipScript::Op::GotoPlay, {}, {}, to};
}
constexpr ClipScript jumpTo(int f, std::string_view label) {
    return {f, ClipScript::Op::GotoPlay, label};
}
constexpr ClipScript parentTo(int f, std::string_view label) {
    return {f, ClipScript::Op::ParentTo, label};
}
constexpr ClipScript tellParent(int f, std::string_view event) {
    return {f, ClipScript::Op::TellParent, event};
}
}  // namespace scripts

}  // namespace common
