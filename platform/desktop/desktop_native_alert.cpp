/*
 * Shows modal alerts one at a time in the overlay, and queues those that arrive while one is open.
 * show() either opens an alert or appends it to _waiting; close() takes the current one down and
 * opens the next in order of arrival. _dialog tells whether an alert is up, and _buttons holds the
 * callbacks of that alert alone. Both a tap and cancel() end in press(), which closes the alert
 * first and posts the callback to run afterwards.
 */
#include "platform/desktop/desktop_native_alert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/events/input_events.h"

namespace platform {

namespace {
constexpr double PANEL_WIDTH = 640;
constexpr double BUTTON_WIDTH = 160;
constexpr double BUTTON_HEIGHT = 52;
constexpr double GAP = 24;
}  // namespace

DesktopNativeAlert::DesktopNativeAlert(std::shared_ptr<runtime::Sprite> overlay)
    : _overlay(std::move(overlay)) {}

DesktopNativeAlert::~DesktopNativeAlert() {
    if (_dialog && _dialog->parent()) _dialog->parent()->removeChild(_dialog.get());
}

void DesktopNativeAlert::show(std::string_view first, std::string_view second,
                              std::vector<AlertButton> buttons) {
    // The texts are copied because the alert may wait in the queue long after the caller's views
    // have ended.
    Pending alert{std::string(first), std::string(second), std::move(buttons)};
    if (_dialog)
        _waiting.push_back(std::move(alert));
    else
        open(std::move(alert));
}

void DesktopNativeAlert::open(Pending alert) {
    using namespace desktop_ui;
    Size stage = stageSize(*_overlay);
    // Kept as a member because the tap listeners carry only an index, which press() looks up here.
    _buttons = std::move(alert.buttons);
    _dialog = makeBackdrop(stage, 0.45);
    _dialog->setName("nativeAlert");

    auto panel = std::make_shared<runtime::Sprite>();
    panel->setName("panel");
    double y = GAP;
    std::vector<std::shared_ptr<runtime::DisplayObject>> parts;
    // Both texts wrap and take the height their lines need, so a long one is read whole.
    auto addText = [&](const std::string& text, const char* name, const LabelDef& def) {
        auto field = makeLabel(text, def);
        field->setName(name);
        // The given height is a minimum: in the message field, text 40 high keeps 90, while text
        // 130.4 high gets 131.
        field->setBoxSize(def.width, std::max(def.height, std::ceil(field->textHeight())));
        field->setX(GAP);
        field->setY(y);
        parts.push_back(field);
        y += field->localBounds().height;
    };
    // Callers give their two texts in either order; the shorter reads at a glance, so it is the title.
    if (!alert.first.empty() && !alert.second.empty() && alert.second.size() < alert.first.size())
        std::swap(alert.first, alert.second);
    // With an empty first text there is no title and the message moves up. Texts of equal length
    // keep the caller's order.
    if (!alert.first.empty()) {
        addText(alert.first, "title",
                {.width = PANEL_WIDTH - 2 * GAP, .height = 36, .size = 26, .bold = true, .wrap = true});
        y += 8;
    }
    addText(alert.second, "message",
            {.width = PANEL_WIDTH - 2 * GAP, .height = 90, .size = 22, .wrap = true});
    y += GAP;

    // Counts at least one, so the gap term is not negative without buttons. Two buttons give a row
    // of 344, starting at x 148 and 332.
    double count = static_cast<double>(std::max<std::size_t>(_buttons.size(), 1));
    double rowWidth = count * BUTTON_WIDTH + (count - 1) * GAP;
    double x = (PANEL_WIDTH - rowWidth) / 2;
    std::weak_ptr<DesktopNativeAlert> weak = weak_from_this();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        auto button =
            makeButton("button_" + std::to_string(i), _buttons[i].label, BUTTON_WIDTH, BUTTON_HEIGHT);
        button->setX(x);
        button->setY(y);
        button->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                 runtime::Listener([weak, i](runtime::Event&) {
                                     if (auto self = weak.lock()) self->press(i);
                                 }));
        parts.push_back(button);
        x += BUTTON_WIDTH + GAP;
    }
    // Known only now that the texts are measured, so the panel is drawn and centred after its
    // parts are laid out.
    double height = y + BUTTON_HEIGHT + GAP;
    panel->graphics().lineStyle(2, 0x404040);
    panel->graphics().beginFill(0xffffff);
    panel->graphics().drawRoundRect(0, 0, PANEL_WIDTH, height, 20, 20);
    panel->graphics().endFill();
    for (auto& p : parts) panel->addChild(p);
    panel->setX((stage.width - PANEL_WIDTH) / 2);
    panel->setY((stage.height - height) / 2);
    _dialog->addChild(panel);
    _overlay->addChild(_dialog);
    raise(*_overlay);
}

void DesktopNativeAlert::press(std::size_t index) {
    if (!_dialog || index >= _buttons.size()) return;
    // Taken out before close(), which clears _buttons and may refill it from the next waiting
    // alert.
    auto callback = std::move(_buttons[index].onPress);
    close();
    if (callback) desktop_ui::postOnApp(0, std::move(callback));
}

void DesktopNativeAlert::close() {
    _buttons.clear();
    // Needs an open dialog; press() and cancel() both check for one before they come here.
    if (auto* parent = _dialog->parent()) parent->removeChild(_dialog.get());
    _dialog.reset();
    if (!_waiting.empty()) {
        // _dialog is already empty and the alert leaves the queue before open() runs, so each
        // waiting alert is shown once.
        Pending next = std::move(_waiting.front());
        _waiting.pop_front();
        open(std::move(next));
    }
}

bool DesktopNativeAlert::cancel() {
    if (!_dialog) return false;
    if (_buttons.empty())
        close();
    else
        press(_buttons.size() - 1);
    return true;
}

}  // namespace platform
