/*
 * Turns the rows of a clip's table into frame scripts and gives those scripts their way to the
 * game timeline. Each call looks for the timeline anew through the parents, so a clip taken out of
 * it does nothing instead of reaching a stale one.
 */
#include "games/kelbrin/anim_clip.h"

#include "games/kelbrin/mc_game_1.h"

namespace kelbrin {

AnimClip::AnimClip(const AnimClipDef& def) : _def(def) {
    for (auto& script : _def.scripts) {
        auto run = script.run;
        addFrameScript(script.frame, [this, run] { run(*this); });
    }
}

mc_game_1* AnimClip::game() const {
    // Climbs through any number of parents, as a clip usually sits inside a character and not
    // directly in the game timeline.
    for (auto* up = parent(); up; up = up->parent())
        if (auto* game = dynamic_cast<mc_game_1*>(up)) return game;
    return nullptr;
}

runtime::MovieClip* AnimClip::owner() const {
    return dynamic_cast<runtime::MovieClip*>(parent());
}

void AnimClip::call(void (mc_game_1::*method)()) {
    if (auto* g = game()) (g->*method)();
}

void AnimClip::send(std::string_view name, std::string_view label) {
    if (auto* g = game()) g->sendTo(name, label);
}

void AnimClip::send(std::string_view name, int frame) {
    if (auto* g = game()) g->sendTo(name, frame);
}

void AnimClip::hide(std::string_view name) {
    if (auto* g = game()) g->setShown(name, false);
}

}  // namespace kelbrin
