#include "games/common/script_clip.h"

#include <string>

#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"
#include "runtime/display/display_object_container.h"

namespace common {

ScriptClip::ScriptClip(std::span<const ClipScript> scripts) : _scripts(scripts.begin(), scripts.end()) {
    for (std::size_t i = 0; i < _scripts.size(); ++i) {
        int frame = _scripts[i].frame;
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j) seen = seen || _scripts[j].frame == frame;
        if (seen) continue;
        // One script per frame, running that frame's steps in table order.
        addFrameScript(frame, [this, frame] {
            for (const ClipScript& s : _scripts)
                if (s.frame == frame) run(s);
        });
    }
}

ScriptedLevel* ScriptClip::level() const {
    for (auto* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<ScriptedLevel*>(p)) return l;
    return nullptr;
}

void ScriptClip::run(const ClipScript& s) {
    using Op = ClipScript::Op;
    switch (s.op) {
        case Op::Stop:
            stop();
            return;
        case Op::Sound:
            kit::SoundManager::callBack().playSound(s.a, false);
            return;
        case Op::GotoStop:
            gotoAndStop(s.at);
            return;
        case Op::GotoPlay:
            gotoAndPlay(s.at);
            return;
        case Op::TellParent:
            if (auto* holder = parent()) holder->dispatchEvent(s.a);
            return;
        default:
            break;
    }
    ScriptedLevel* l = level();
    if (!l) return;
    if (s.op == Op::Call) {
        l->callback(s.a);
        return;
    }
    auto* target = l->instance(s.a);
    if (!target) {
        runtime::log("level: scene clip " + name() + ": no " + std::string(s.a) +
                     " in its level; step skipped");
        return;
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
        default:
            break;
    }
}

}  // namespace common
