/*
 * Interprets rows of ClipScript steps for a clip, either directly through runSteps or from frame
 * scripts that addFrameScripts registers. Each run first looks up the clip's level, then takes the
 * steps in order until a guard returns false. Steps on the clip itself or its parent are done
 * first and need no level; the others go to the level's callback, to its walkerStep, or to an
 * instance the level finds by name.
 */
#include "games/common/script_clip.h"

#include <string>

#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"
#include "runtime/display/display_object_container.h"

namespace common {

namespace {

ScriptedLevel* levelOf(runtime::MovieClip& clip) {
    // The clip itself is tried before its ancestors, so a level running its own rows reaches
    // itself.
    if (auto* l = dynamic_cast<ScriptedLevel*>(&clip)) return l;
    for (auto* p = clip.parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<ScriptedLevel*>(p)) return l;
    return nullptr;
}

void gotoStep(runtime::MovieClip& clip, const ClipScript& s, bool play) {
    // A label wins over a frame number: with `a` set, `at` is ignored.
    if (!s.a.empty())
        play ? clip.gotoAndPlay(s.a) : clip.gotoAndStop(s.a);
    else
        play ? clip.gotoAndPlay(s.at) : clip.gotoAndStop(s.at);
}

// False when the step ends the list (an OnlyIf whose label does not show).
bool runStep(const ClipScript& s, runtime::MovieClip& self, ScriptedLevel* level) {
    using Op = ClipScript::Op;
    switch (s.op) {
        case Op::Stop:
            self.stop();
            return true;
        case Op::Sound:
            kit::SoundManager::callBack().playSound(s.a, false);
            return true;
        case Op::GotoStop:
        case Op::GotoPlay:
            gotoStep(self, s, s.op == Op::GotoPlay);
            return true;
        case Op::TellParent:
            if (auto* holder = self.parent()) holder->dispatchEvent(s.a);
            return true;
        case Op::ParentTo:
            if (auto* parent = dynamic_cast<runtime::MovieClip*>(self.parent())) parent->gotoAndStop(s.a);
            return true;
        default:
            break;
    }
    // Without a level even the guards return true, so steps on the clip that follow them still
    // run.
    if (!level) return true;
    if (s.op == Op::Call) {
        level->callback(s.a);
        return true;
    }
    // This comparison relies on the order of the enum: Arm and everything declared after it goes
    // to the level. A new step for an instance must therefore be declared before Arm.
    if (s.op >= Op::Arm) return level->walkerStep(s, self);
    auto* target = level->instance(s.a);
    // A guard on presence alone holds back the rest quietly: the object may well be gone.
    if (s.op == Op::OnlyIf && s.b.empty()) return target != nullptr;
    if (!target) {
        runtime::log("level: clip " + self.name() + ": no " + std::string(s.a) +
                     " in its level; step skipped");
        // A missing object ends the list only for a guard on a label; any other step is skipped
        // and the next one runs.
        return s.op != Op::OnlyIf;
    }
    auto* clip = dynamic_cast<runtime::MovieClip*>(target);
    switch (s.op) {
        case Op::Hide:
            target->setVisible(false);
            break;
        case Op::Show:
            target->setVisible(true);
            break;
        case Op::ToState:
            if (clip) clip->gotoAndStop(s.b);
            break;
        case Op::ToFrame:
            if (clip) clip->gotoAndStop(s.at);
            break;
        case Op::PlayFrom:
            if (clip) s.b.empty() ? clip->gotoAndPlay(s.at) : clip->gotoAndPlay(s.b);
            break;
        case Op::PlayOn:
            if (clip) clip->play();
            break;
        case Op::StepBack:
            if (clip) clip->prevFrame();
            break;
        case Op::OnlyIf:
            // An instance that is no MovieClip has no label to show, so the guard fails.
            return clip && clip->currentLabel() == s.b;
        case Op::Halt:
            if (clip) clip->stop();
            break;
        case Op::StepOn:
            if (clip) clip->nextFrame();
            break;
        case Op::PlayOnFrom:
            if (clip) clip->currentLabel() == s.b ? clip->play() : clip->gotoAndPlay(s.b);
            break;
        case Op::LetTapsThrough:
            target->setMouseEnabled(false);
            // A container's children could still catch taps on their own, so they are switched off
            // too.
            if (auto* holder = dynamic_cast<runtime::DisplayObjectContainer*>(target))
                holder->setMouseChildren(false);
            break;
        case Op::Vanish:
            target->setAlpha(0);
            // An invisible picture must not keep the presses meant for what lies beneath it.
            target->setTakesInput(false);
            break;
        case Op::MoveUnder:
            // Child indexes mean something only within one parent, so objects with different
            // parents stay where they are. With the target at index 5 and the place at 2, the
            // target is set to 2.
            if (auto* place = level->instance(s.b); place && target->parent() == place->parent())
                target->parent()->setChildIndex(target, target->parent()->getChildIndex(place));
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

void runSteps(std::span<const ClipScript> steps, runtime::MovieClip& clip) {
    ScriptedLevel* level = levelOf(clip);
    for (const ClipScript& s : steps)
        if (!runStep(s, clip, level)) return;
}

void addFrameScripts(runtime::MovieClip& clip, std::span<const ClipScript> scripts) {
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        int frame = scripts[i].frame;
        bool seen = false;
        // One registration per frame is enough, as it gathers all rows of that frame. Rows for
        // frames 1, 3, 1 register frames 1 and 3, and the third row is skipped here.
        for (std::size_t j = 0; j < i; ++j) seen = seen || scripts[j].frame == frame;
        if (seen) continue;
        clip.addFrameScript(frame, [&clip, scripts, frame] {
            // A frame's rows need not be adjacent in the table. Collected into a list of their
            // own, they also keep a failed guard from holding back the steps of other frames.
            std::vector<ClipScript> now;
            for (const ClipScript& s : scripts)
                if (s.frame == frame) now.push_back(s);
            runSteps(now, clip);
        });
    }
}

ScriptClip::ScriptClip(std::span<const ClipScript> scripts) : _scripts(scripts.begin(), scripts.end()) {
    // The member copy is registered, not the caller's span, so the rows live as long as the clip.
    // The names in them are views, whose text must still outlive it.
    addFrameScripts(*this, _scripts);
}

}  // namespace common
