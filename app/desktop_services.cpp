#include "app/desktop_services.h"

#include "app/fixed_reachability.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_choice_box.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/http_reachability.h"

namespace app {

DesktopServices::DesktopServices(const DesktopServicesDef& def, std::shared_ptr<runtime::Sprite> overlay)
    : _alert(std::make_shared<platform::DesktopNativeAlert>(overlay)) {
    auto fullScreen = std::make_shared<platform::DesktopFullScreen>();
    fullScreen->setScreen(def.screen);
    // The window's full screen is the player's choice (F11); the app's immersive requests have no bars to
    // hide here, so they are taken without changing the window.
    fullScreen->setModeHook([](platform::DesktopFullScreen::Mode) { return true; });
    _services = {
        .ads = _standIns.ads,
        .analytics = std::make_shared<platform::DesktopAnalytics>(),
        .push = std::make_shared<platform::DesktopPush>(),
        .gamesService = _standIns.gamesService,
        .nativeAlert = _alert,
        .deviceInfo = std::make_shared<platform::DesktopDeviceInfo>(),
        .fullScreen = fullScreen,
        .makeReachability =
            def.online ? fixedReachability(*def.online) : platform::HttpReachability::factory(),
        .links = std::make_shared<platform::DesktopLinks>(),
        .application = std::make_shared<platform::DesktopApplication>(
            platform::DesktopApplicationDef{.locale = def.locale, .onExit = def.onExit, .getenv = {}}),
        .makeChoiceBox = [overlay] { return platform::DesktopChoiceBox::create(overlay); },
    };
}

}  // namespace app
