#include "games/common/tap_effect.h"

namespace common {

std::shared_ptr<runtime::MovieClip> addTapEffect(const runtime::Library& library, std::string_view symbol,
                                                 runtime::DisplayObjectContainer& parent) {
    auto effect = library.create(symbol);
    if (!effect) return nullptr;
    effect->setMouseEnabled(false);
    effect->setMouseChildren(false);
    parent.addChild(effect);
    return effect;
}

void playTapEffect(runtime::MovieClip& effect, double stageX, double stageY) {
    auto* parent = effect.parent();
    runtime::Point at = parent ? parent->globalToLocal({stageX, stageY}) : runtime::Point{stageX, stageY};
    effect.setX(at.x);
    effect.setY(at.y);
    effect.gotoAndPlay(2);
}

}  // namespace common
