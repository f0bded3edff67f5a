/*
 * Holds one alert in memory for a test to read and press. Pressing closes it and hands the
 * button's callback to the runtime clock with a delay of 0 instead of calling it directly.
 */
#include "testing/scripted_native_alert.h"

#include "runtime/core/clock.h"

namespace testing {

void ScriptedNativeAlert::show(std::string_view first, std::string_view second,
                               std::vector<platform::AlertButton> buttons) {
    std::vector<std::string> args{std::string(first), std::string(second)};
    for (const auto& b : buttons) args.push_back(b.label);
    log.add("show", std::move(args));
    // An unsupported alert is logged but does not open, and any earlier one stays as it was.
    if (!_supported) return;
    _open = true;
    _first = first;
    _second = second;
    _buttons = std::move(buttons);
}

std::vector<std::string> ScriptedNativeAlert::buttonLabels() const {
    std::vector<std::string> labels;
    for (const auto& b : _buttons) labels.push_back(b.label);
    return labels;
}

bool ScriptedNativeAlert::press(int index) {
    if (!_open || index < 0 || index >= static_cast<int>(_buttons.size())) return false;
    // Taken out first, because clearing the list destroys the button that holds it.
    auto callback = std::move(_buttons[static_cast<std::size_t>(index)].onPress);
    _open = false;
    _buttons.clear();
    if (callback) runtime::clock().callLater(0, std::move(callback));
    return true;
}

bool ScriptedNativeAlert::press(std::string_view label) {
    // With duplicate labels the first button is pressed.
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i].label == label) return press(static_cast<int>(i));
    return false;
}

}  // namespace testing
