#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/native_alert.h"
#include "runtime/display/sprite.h"

namespace platform {

// The alert as a dialog in the overlay layer, over a sheet that takes every touch while it is open.
// A second alert waits until the first one closes.
class DesktopNativeAlert : public NativeAlert, public std::enable_shared_from_this<DesktopNativeAlert> {
  public:
    explicit DesktopNativeAlert(std::shared_ptr<runtime::Sprite> overlay);
    ~DesktopNativeAlert() override;

    bool isSupported() const override { return true; }
    void show(std::string_view first, std::string_view second, std::vector<AlertButton> buttons) override;
    bool isOpen() const override { return _dialog != nullptr; }

    // Closes the open alert as its last button does (the window's back or escape key). False when none
    // is open.
    bool cancel();

  private:
    struct Pending {
        std::string first, second;
        std::vector<AlertButton> buttons;
    };
    void open(Pending alert);
    void press(std::size_t index);
    void close();

    std::shared_ptr<runtime::Sprite> _overlay;
    std::shared_ptr<runtime::Sprite> _dialog;  // the sheet and the panel, "nativeAlert" in the overlay
    std::vector<AlertButton> _buttons;
    std::deque<Pending> _waiting;
};

}  // namespace platform
