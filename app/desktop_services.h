#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop_full_screen.h"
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
    // Closes the desktop's own screen that is up (an alert as its last button would, an interstitial, the
    // achievements view), as the back key does on a phone; false when none is up.
    bool closeDialog() const;

  private:
    platform::Services _services;
};

}  // namespace app
