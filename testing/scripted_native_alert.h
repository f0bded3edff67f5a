#pragma once

#include <string>
#include <vector>

#include "platform/native_alert.h"
#include "testing/call_log.h"

namespace testing {

// Keeps the open alert until the test presses one of its buttons.
class ScriptedNativeAlert : public platform::NativeAlert {
  public:
    bool isSupported() const override { return _supported; }
    void show(std::string_view first, std::string_view second,
              std::vector<platform::AlertButton> buttons) override;
    bool isOpen() const override { return _open; }

    void setSupported(bool supported) { _supported = supported; }
    const std::string& first() const { return _first; }
    const std::string& second() const { return _second; }
    std::vector<std::string> buttonLabels() const;
    // Closes the alert and runs the button's callback on the clock, as the platform does. False when no
    // alert is open or the index is out of range.
    bool press(int index);
    bool press(std::string_view label);
    CallLog log;

  private:
    bool _supported = true;
    bool _open = false;
    std::string _first, _second;
    std::vector<platform::AlertButton> _buttons;
};

}  // namespace testing
