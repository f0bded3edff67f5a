#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AlertButton {
    std::string label;
    std::function<void()> onPress;  // may be empty
};

// A modal alert with two texts and its buttons. The alert closes when a button is pressed; that button's
// callback then runs on the clock.
class NativeAlert {
  public:
    virtual ~NativeAlert() = default;

    // False where the platform has no alerts; show() then does nothing.
    virtual bool isSupported() const = 0;
    virtual void show(std::string_view first, std::string_view second, std::vector<AlertButton> buttons) = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace platform
