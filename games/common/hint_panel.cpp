/*
 * Slides a hint panel between two rest positions and fills in its text. No open flag is kept: the
 * panel's x is compared with closedX or openX, so a panel in mid-slide matches neither and is
 * refused while the rules are on. When the level, button or panel is missing, calls do nothing.
 */
#include "games/common/hint_panel.h"

#include <string>

#include "runtime/core/log.h"

namespace common {

HintPanel::HintPanel(std::weak_ptr<runtime::DisplayObjectContainer> level, HintPanelDef def,
                     std::string_view buttonName)
    : _level(std::move(level)), _def(def), _buttonName(buttonName) {}

runtime::DisplayObjectContainer* HintPanel::button() const {
    auto level = _level.lock();
    return level ? level->getChild<runtime::DisplayObjectContainer>(_buttonName) : nullptr;
}

runtime::MovieClip* HintPanel::panel() const {
    auto* b = button();
    return b ? b->getChild<runtime::MovieClip>("panel") : nullptr;
}

bool HintPanel::open(std::string_view hint) {
    auto* p = panel();
    if (!p) return false;
    // Tested here as well as in open(), so that a refused call leaves the old hint text untouched.
    if (_def.opensOnlyWhenClosed && p->x() != _def.closedX) return false;
    setHint(hint);
    return open();
}

void HintPanel::setHint(std::string_view hint) {
    auto* p = panel();
    if (!p) return;
    if (auto* field = p->getChild<runtime::TextField>("hint_txt")) {
        field->setText(hint);
        colourPlus(*field, _def.plusColour, _def.coloursEveryPlus);
    }
}

bool HintPanel::open() {
    auto* p = panel();
    if (!p) return false;
    if (_def.opensOnlyWhenClosed && p->x() != _def.closedX) return false;
    runtime::Tween::to(p->self(), _def.seconds, {{runtime::TweenProperty::X, _def.openX}}, _def.ease);
    if (auto* mc = p->getChild<runtime::MovieClip>("mc")) mc->gotoAndStop(1);
    return true;
}

bool HintPanel::close() {
    auto* p = panel();
    if (!p) return false;
    if (_def.closesOnlyWhenOpen && p->x() != _def.openX) return false;
    runtime::Tween::to(p->self(), _def.seconds, {{runtime::TweenProperty::X, _def.closedX}}, _def.ease);
    if (auto* mc = p->getChild<runtime::MovieClip>("mc")) mc->play();
    return true;
}

void HintPanel::showFrame(int frame) {
    if (auto* p = panel()) p->gotoAndStop(frame);
}

void HintPanel::hold() {
    if (auto* p = panel()) p->stop();
}

void HintPanel::colourPlus(runtime::TextField& field, std::uint32_t colour, bool every) {
    // Formats count characters, not bytes.
    const std::string& text = field.text();
    int index = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and must not advance index. In
        // "é+" the plus is byte 2 but character 1, so the range coloured is 1 to 2.
        if ((byte & 0xC0) == 0x80) continue;
        if (text[i] == '+') {
            field.setTextFormat({.color = colour}, index, index + 1);
            // For "a+b+c" this stops after character 1; with every set, character 3 is coloured
            // too.
            if (!every) return;
        }
        ++index;
    }
}

}  // namespace common
