#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace timeline_shell {

// One thing the game timeline does when an armed object is tapped or an animation calls it back. A target
// is an instance path in the timeline's scene; an empty one is the object tapped.
enum class StepOp : std::uint8_t {
    None,  // an unused slot of a row
    Stop,
    Play,
    Sound,     // label, once
    GoTo,      // target jumps to label (or frame) and stops there
    PlayFrom,  // target plays from label (or frame); one already on that label plays on from where it is
    Show,
    Hide,
    NextFrame,
    Call,       // the callback row named label
    IfFlag,     // the rest of the row runs only while the flag label is set
    SetFlag,    // until the next level start
    IfPresent,  // the rest of the row runs only while the scene holds target
    Arm,        // target takes taps, moved to frame first when one is given
    Disarm,     // target takes no more taps
    TapEffect,
    StopClock,
    NextPrank,
    Win,
    LetTapsThrough,  // taps on target reach what lies beneath it
    Vanish,          // target fully transparent and taking no input, its picture left in place
    MoveUnder,       // target takes the place of label in its parent's drawing order
};

struct Step {
    StepOp op = StepOp::None;
    std::string_view target = {};
    std::string_view label = {};
    int frame = 0;
};

// A named list of steps: what a tap on the instance `name` does, or what the timeline does when an
// animation calls `name`. Unused slots stay None.
struct StepRow {
    std::string_view name;
    std::array<Step, 10> steps = {};
};

// The row vocabulary, so that tables read as what they do.
namespace steps {
inline constexpr Step TAP_EFFECT{StepOp::TapEffect};
inline constexpr Step DISARM{StepOp::Disarm};
inline constexpr Step STOP_CLOCK{StepOp::StopClock};
inline constexpr Step NEXT_PRANK{StepOp::NextPrank};
inline constexpr Step WIN{StepOp::Win};
constexpr Step sound(std::string_view name) {
    return {StepOp::Sound, {}, name};
}
constexpr Step to(std::string_view target, std::string_view label) {
    return {StepOp::GoTo, target, label};
}
constexpr Step to(std::string_view target, int frame) {
    return {StepOp::GoTo, target, {}, frame};
}
constexpr Step stop(std::string_view target) {
    return {StepOp::Stop, target};
}
constexpr Step play(std::string_view target) {
    return {StepOp::Play, target};
}
constexpr Step playFrom(std::string_view target, std::string_view label) {
    return {StepOp::PlayFrom, target, label};
}
constexpr Step nextFrame(std::string_view target) {
    return {StepOp::NextFrame, target};
}
constexpr Step show(std::string_view target) {
    return {StepOp::Show, target};
}
constexpr Step hide(std::string_view target) {
    return {StepOp::Hide, target};
}
constexpr Step call(std::string_view row) {
    return {StepOp::Call, {}, row};
}
constexpr Step ifFlag(std::string_view flag) {
    return {StepOp::IfFlag, {}, flag};
}
constexpr Step setFlag(std::string_view flag) {
    return {StepOp::SetFlag, {}, flag};
}
constexpr Step ifPresent(std::string_view target) {
    return {StepOp::IfPresent, target};
}
constexpr Step arm(std::string_view target, int frame = 0) {
    return {StepOp::Arm, target, {}, frame};
}
constexpr Step letTapsThrough(std::string_view target) {
    return {StepOp::LetTapsThrough, target};
}
constexpr Step vanish(std::string_view target) {
    return {StepOp::Vanish, target};
}
constexpr Step moveUnder(std::string_view target, std::string_view place) {
    return {StepOp::MoveUnder, target, place};
}
}  // namespace steps

}  // namespace timeline_shell
