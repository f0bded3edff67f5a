#include "app/desktop_services.h"

#include "app/fixed_reachability.h"
#include "platform/desktop/desktop_services.h"

namespace app {

DesktopServices::DesktopServices(const DesktopServicesDef& def, std::shared_ptr<runtime::Sprite> overlay) {
    // The window's full screen is the player's choice (F11); the app's immersive requests have no bars to
    // hide here, so they are taken without changing the window.
    _services = platform::makeDesktopServices(
        overlay, {.locale = def.locale,
                  .onExit = def.onExit,
                  .onMode = [](platform::DesktopFullScreen::Mode) { return true; }});
    if (auto fullScreen = std::dynamic_pointer_cast<platform::DesktopFullScreen>(_services.fullScreen))
        fullScreen->setScreen(def.screen);
    if (def.online) _services.makeReachability = fixedReachability(*def.online);
}

bool DesktopServices::closeDialog() const {
    return platform::closeDesktopDialog(_services);
}

}  // namespace app
