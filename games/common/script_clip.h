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
        Stop,            // the clip stops
        Sound,           // library sound `a`, once
        GotoStop,        // the clip goes to label `a` (or frame `at`) and stops
        GotoPlay,        // the clip goes on playing from label `a` (or frame `at`)
        Call,            // the level's callback `a`
        Hide,            // the level's instance `a` hidden
        Show,            // the level's instance `a` shown
        ToState,         // the level's instance `a` to label `b`, stopped
        ToFrame,         // the level's instance `a` to `at`, stopped
        PlayFrom,        // the level's instance `a` plays from label `b` (or frame `at`)
        PlayOn,          // the level's instance `a` plays on from where it stands
        StepBack,        // the level's instance `a` one frame back, stopped
        ParentTo,        // the clip's parent to label `a`, stopped
        TellParent,      // event `a` dispatched on the clip's parent
        OnlyIf,          // the rest runs only while the level's instance `a` shows label `b` (empty: exists)
        Halt,            // the level's instance `a` stops where it stands
        StepOn,          // the level's instance `a` one frame on, stopped
        PlayOnFrom,      // the level's instance `a` plays from label `b`; one showing `b` plays on from there
        LetTapsThrough,  // taps on the level's instance `a` reach what lies beneath it
        Vanish,          // the level's instance `a` fully transparent and taking no input, left in place
        MoveUnder,       // the level's instance `a` takes the place of `b` in their parent's drawing order
        // The walker's own steps, which the level carries out (ScriptedLevel::walkerStep).
        Arm,     // the level's instance `a` (empty: the clip) takes taps ("press", "release": `b`); to frame
                 // `at` first if set
        Disarm,  // the level's instance `a` (empty: the clip) takes no more taps
        TapEffect,   // the tap effect where the finger is
        StopClock,   // the level clock stops
        NextPrank,   // the next prank begins
        Win,         // the level is won
        SetFlag,     // flag `a` is set until the level starts again
        OnlyIfFlag,  // the rest runs only while flag `a` is set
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
    // The walker's own steps (Arm to OnlyIfFlag), from the clip that runs them; false ends the list. A level
    // that walks its pranks by its own rows has none: they do nothing.
    virtual bool walkerStep(const ClipScript&, runtime::MovieClip& /*from*/) { return true; }
};

// Steps the clips or the taps call into the level by name: a row of a level's own step lists.
struct LevelCall {
    std::string_view name;
    std::span<const ClipScript> steps;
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
constexpr ClipScript onlyIfPresent(std::string_view n) {
    return {0, Op::OnlyIf, n};
}
constexpr ClipScript halt(std::string_view n) {
    return {0, Op::Halt, n};
}
constexpr ClipScript stepOn(std::string_view n) {
    return {0, Op::StepOn, n};
}
constexpr ClipScript playOnFrom(std::string_view n, std::string_view label) {
    return {0, Op::PlayOnFrom, n, label};
}
constexpr ClipScript letTapsThrough(std::string_view n) {
    return {0, Op::LetTapsThrough, n};
}
constexpr ClipScript vanish(std::string_view n) {
    return {0, Op::Vanish, n};
}
constexpr ClipScript moveUnder(std::string_view n, std::string_view place) {
    return {0, Op::MoveUnder, n, place};
}
constexpr ClipScript arm(std::string_view n, int frame = 0) {
    return {0, Op::Arm, n, {}, frame};
}
constexpr ClipScript armOnPress(std::string_view n, int frame = 0) {
    return {0, Op::Arm, n, "press", frame};
}
constexpr ClipScript armOnRelease(std::string_view n) {
    return {0, Op::Arm, n, "release"};
}
constexpr ClipScript disarm(std::string_view n) {
    return {0, Op::Disarm, n};
}
constexpr ClipScript setFlag(std::string_view flag) {
    return {0, Op::SetFlag, flag};
}
constexpr ClipScript onlyIfFlag(std::string_view flag) {
    return {0, Op::OnlyIfFlag, flag};
}
inline constexpr ClipScript DISARM{0, Op::Disarm};
inline constexpr ClipScript TAP_EFFECT{0, Op::TapEffect};
inline constexpr ClipScript STOP_CLOCK{0, Op::StopClock};
inline constexpr ClipScript NEXT_PRANK{0, Op::NextPrank};
inline constexpr ClipScript WIN{0, Op::Win};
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
