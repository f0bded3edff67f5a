#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop_full_screen.h"
#include "platform/desktop/desktop_native_alert.h"
#include "platform/services.h"
#include "runtime/display/sprite.h"

namespace app {

struct DesktopServicesDef {
    std::string locale;
    std::optional<bool> online;  // --online / --offline: the answer of every reachability monitor
    std::function<void()> onExit;
    platform::DesktopFullScreen::Screen screen;
};

// The native services of the desktop game, with the command line's overrides. Dialogs and adverts draw
// into the overlay, which the caller keeps on top of the stage.
class DesktopServices {
  public:
    DesktopServices(const DesktopServicesDef& def, std::shared_ptr<runtime::Sprite> overlay);

    const platform::Services& services() const { return _services; }
    platform::Application& application() const { return *_services.application; }
    // Closes an open alert as its last button would; false when none is open.
    bool cancelAlert() const;

  private:
    std::shared_ptr<platform::DesktopNativeAlert> _alert;
    platform::Services _services;
};

}  // namespace app
