#include "games/plimbo/prank_clip.h"

#include <set>

#include "games/plimbo/mc_game_1.h"
#include "games/plimbo/prank_tables.h"
#include "kit/utils/sound_manager.h"

namespace plimbo {

PrankClip::PrankClip(const PrankClipDef& def) : _def(def) {
    std::set<int> frames(def.stops.begin(), def.stops.end());
    for (auto& s : def.sounds) frames.insert(s.frame);
    frames.insert(def.laughFrame);
    frames.insert(def.lastFrame);
    // One script per frame: a frame with a stop and a sound must do both.
    for (int frame : frames) addFrameScript(frame, [this, frame] { onFrame(frame); });
}

mc_game_1* PrankClip::gameTimeline() const {
    auto* scene = parent();
    if (!scene || scene->name() != mc_game_1::SCENE) return nullptr;
    return dynamic_cast<mc_game_1*>(scene->parent());
}

void PrankClip::onFrame(int frame) {
    for (int stopFrame : _def.stops)
        if (frame == stopFrame) stop();
    for (auto& s : _def.sounds)
        if (frame == s.frame) kit::SoundManager::callBack().playSound(s.linkName, false);
    if (frame == _def.laughFrame)
        if (auto* game = gameTimeline()) game->crowdLaugh_Func();
    if (frame == _def.lastFrame) {
        stop();
        // A clip taken out of the scene ends no prank.
        if (auto* game = gameTimeline()) (game->*_def.end)();
    }
}

}  // namespace plimbo
