/*
 * Turns a table of frame steps into frame scripts on a clip and carries each step out when its
 * frame comes up. The constructor registers one handler per distinct frame, and each handler
 * passes its matching steps to run. Steps on the clip itself are done at once, while the others go
 * through level, which searches the ancestors.
 */
#include "games/dovrin/script_clip.h"

#include <string>

#include "games/dovrin/main_level.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace dovrin {

ScriptClip::ScriptClip(const ScriptClipDef& def) {
    for (std::size_t i = 0; i < def.scripts.size(); ++i) {
        int frame = def.scripts[i].frame;
        bool seen = false;
        // Looks for the same frame earlier in the table. With frames 1, 44, 44, 142 the third
        // entry is skipped, as the handler made for the second already covers both.
        for (std::size_t j = 0; j < i; ++j) seen = seen || def.scripts[j].frame == frame;
        if (seen) continue;
        // One script per frame, running that frame's steps in table order.
        auto steps = def.scripts;
        addFrameScript(frame, [this, steps, frame] {
            for (const ClipScript& s : steps)
                if (s.frame == frame) run(s);
        });
    }
}

// Searched anew for each step that needs it, since a clip has no parent yet while it is being
// constructed.
MainLevel* ScriptClip::level() const {
    for (auto* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<MainLevel*>(p)) return l;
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
        default:
            break;
    }
    // Stops, sounds and jumps have returned by now, so they work without a level.
    MainLevel* l = level();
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
    // Hide and show work on any instance; the two state steps need a movie clip and are silently
    // skipped for anything else.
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

}  // namespace dovrin
