/*
 * Carries out the steps that runSteps hands to a level, and starts step lists from named calls and
 * from taps. An Arm step puts a listener on an object and an entry in _armed; onPartTap then
 * matches the tapped object against tapRows and feeds that row back into runSteps, whose steps may
 * arm the next object. Flags outlast the list that set them, so one tap's steps can gate a later
 * list.
 */
#include "games/common/row_level.h"

#include <algorithm>

#include "runtime/core/log.h"

namespace common {

void RowLevel::complain(std::string_view where, std::string_view what) const {
    runtime::log("level: " + name() + ": " + std::string(where) + ": " + std::string(what));
}

void RowLevel::callback(std::string_view name) {
    for (const LevelCall& row : callRows())
        if (row.name == name) return runSteps(row.steps, *this);
    complain(name, "no such callback; nothing done");
}

bool RowLevel::flag(std::string_view name) const {
    return std::find(_flags.begin(), _flags.end(), name) != _flags.end();
}

bool RowLevel::armed(std::string_view path) const {
    const runtime::DisplayObject* target = instance(path);
    // The null test comes first because an expired entry also locks to null and would otherwise
    // match a missing instance.
    return target && std::any_of(_armed.begin(), _armed.end(),
                                 [&](const Armed& a) { return a.object.lock().get() == target; });
}

void RowLevel::clearFlag(std::string_view name) {
    std::erase(_flags, name);
}

bool RowLevel::walkerStep(const ClipScript& step, runtime::MovieClip& from) {
    using Op = ClipScript::Op;
    switch (step.op) {
        case Op::OnlyIfFlag:
            return flag(step.a);
        case Op::SetFlag:
            // Each flag is stored once, however often it is set.
            if (!flag(step.a)) _flags.emplace_back(step.a);
            return true;
        case Op::TapEffect:
            playTapEffect();
            return true;
        case Op::StopClock:
            stopClock();
            return true;
        case Op::NextPrank:
            nextPrank();
            return true;
        case Op::Win:
            levelWon();
            return true;
        case Op::Arm:
        case Op::Disarm: {
            runtime::DisplayObject* target = step.a.empty() ? &from : instance(step.a);
            if (!target) {
                // A missing object costs only this step: returning true lets the rest of the list
                // run.
                complain(step.a, "missing on frame " + std::to_string(currentFrame()) + "; left out");
                return true;
            }
            if (step.op == Op::Arm)
                arm(*target, step.at, step.b);
            else
                disarm(*target);
            return true;
        }
        default:
            return true;
    }
}

void RowLevel::arm(runtime::DisplayObject& target, int frame, std::string_view on) {
    if (frame > 0)
        if (auto* clip = dynamic_cast<runtime::MovieClip*>(&target)) clip->gotoAndStop(frame);
    const char* type = on == "press"     ? runtime::TouchEvent::TOUCH_BEGIN
                       : on == "release" ? runtime::TouchEvent::TOUCH_END
                                         : tapEvent();
    target.addEventListener(type, runtime::listen(this, &RowLevel::onPartTap));
    _armed.push_back({target.self(), type});
}

void RowLevel::disarm(runtime::DisplayObject& target) {
    // Every entry of the object goes, each with the event type it was armed with, since removal
    // has to name the same type. Entries whose object has died are swept out in the same pass.
    std::erase_if(_armed, [&](const Armed& a) {
        auto held = a.object.lock();
        if (held.get() == &target)
            target.removeEventListener(a.type, runtime::listen(this, &RowLevel::onPartTap));
        return !held || held.get() == &target;
    });
}

void RowLevel::disarmAll() {
    // Moving the list out leaves _armed empty before the first listener comes off.
    auto armed = std::move(_armed);
    for (auto& a : armed)
        if (auto object = a.object.lock())
            object->removeEventListener(a.type, runtime::listen(this, &RowLevel::onPartTap));
}

void RowLevel::onPartTap(runtime::TouchEvent& event) {
    auto* target = dynamic_cast<runtime::DisplayObject*>(event.currentTarget());
    if (!target) return;
    _lastTap = {event.stageX, event.stageY};
    auto* clip = dynamic_cast<runtime::MovieClip*>(target);
    // Paths are resolved at the moment of the tap, and the first row that leads to the tapped
    // object wins. Steps without a name of their own act on that object, or on the level when it
    // is no MovieClip.
    for (const LevelCall& row : tapRows())
        if (instance(row.name) == target) return runSteps(row.steps, clip ? *clip : *this);
}

}  // namespace common
