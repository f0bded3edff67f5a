/*
 * Adds a tap effect to a container and replays its burst from frame 2. playTapEffect converts a
 * stage point into the space of the effect's parent, while playLevelTapEffect reads the pointer
 * from the level, which is the effect's parent already.
 */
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
    // Without a parent the stage point is used unchanged.
    runtime::Point at = parent ? parent->globalToLocal({stageX, stageY}) : runtime::Point{stageX, stageY};
    effect.setX(at.x);
    effect.setY(at.y);
    effect.gotoAndPlay(2);
}

void playLevelTapEffect(runtime::DisplayObjectContainer& level, bool show) {
    auto* effect = level.getChild<runtime::MovieClip>("effect_mc");
    if (!effect) return;
    if (show) effect->setVisible(true);
    effect->setX(level.mouseX());
    effect->setY(level.mouseY());
    effect->gotoAndPlay(2);
}

}  // namespace common
