/*
 * Formats the clock and writes it, like the hint button's label, into text fields found by path
 * under a weakly held root. Once the root is gone these calls change nothing, and a missing field
 * is passed over in the same way.
 */
#include "games/common/play_hud.h"

#include <cstdio>

#include "games/common/main_level.h"
#include "runtime/text/text_field.h"

namespace common {

std::string clockText(int secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", secondsLeft / 60, secondsLeft % 60);
    return buf;
}

// Members are set in declaration order, so _root copies the pointer before the move into _hint
// empties it.
PlayHud::PlayHud(std::weak_ptr<runtime::DisplayObjectContainer> root, PlayHudDef def)
    : _root(root), _def(def), _hint(std::move(root), def.panel) {}

runtime::DisplayObjectContainer* PlayHud::labelHintButton(std::string_view label) const {
    auto root = _root.lock();
    if (!root) return nullptr;
    // The cast gives null both for a missing path and for an object that is not a text field.
    if (auto* field = dynamic_cast<runtime::TextField*>(root->findByPath("hint_btn.mc.hint_txt")))
        field->setText(label);
    return _hint.button();
}

void PlayHud::showTime(int secondsLeft) const {
    auto root = _root.lock();
    if (!root) return;
    if (auto* field = dynamic_cast<runtime::TextField*>(root->findByPath(_def.clockPath)))
        field->setText(_def.logsTime ? MainLevel::formatTime(secondsLeft) : clockText(secondsLeft));
}

void PlayHud::setClockText(std::string_view text) const {
    auto root = _root.lock();
    if (!root) return;
    if (auto* field = dynamic_cast<runtime::TextField*>(root->findByPath(_def.clockPath)))
        field->setText(text);
}

}  // namespace common
