/*
 * Builds the desktop's set of services around one shared overlay and closes their screens on the
 * back key. The ads, the games service, the alert and the choice boxes get the same overlay, so
 * their screens share one layer. closeDesktopDialog() asks them in a fixed order and stops at the
 * first that closes something, so one press closes one screen.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/data_dir.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_choice_box.h"
#include "platform/desktop/desktop_device_info.h"
#include "platform/desktop/desktop_games_service.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_native_alert.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/http_reachability.h"

namespace platform {

Services makeDesktopServices(std::shared_ptr<runtime::Sprite> overlay, DesktopServicesDef def) {
    auto fullScreen = std::make_shared<DesktopFullScreen>();
    fullScreen->setModeHook(std::move(def.onMode));
    return {.ads = DesktopAds::create(overlay),
            .analytics = std::make_shared<DesktopAnalytics>(),
            .push = std::make_shared<DesktopPush>(),
            .gamesService = DesktopGamesService::create(overlay, dataDir()),
            .nativeAlert = std::make_shared<DesktopNativeAlert>(overlay),
            .deviceInfo = std::make_shared<DesktopDeviceInfo>(),
            .fullScreen = fullScreen,
            .makeReachability = HttpReachability::factory(),
            .links = std::make_shared<DesktopLinks>(),
            .application = std::make_shared<DesktopApplication>(
                DesktopApplicationDef{.locale = def.locale, .onExit = std::move(def.onExit), .getenv = {}}),
            .makeChoiceBox = [overlay] {
                // The factory holds its own reference to the overlay, so it can be called long
                // after this function has returned.
                return std::static_pointer_cast<ChoiceBox>(DesktopChoiceBox::create(overlay));
            }};
}

bool closeDesktopDialog(const Services& services) {
    // The services are held by their interfaces. The cast gives null for another implementation or
    // an empty slot, and the search goes on with the next screen.
    if (auto alert = std::dynamic_pointer_cast<DesktopNativeAlert>(services.nativeAlert);
        alert && alert->cancel())
        return true;
    // An open choice list goes before the form that holds it.
    if (DesktopChoiceBox::closeOpenList()) return true;
    if (auto ads = std::dynamic_pointer_cast<DesktopAds>(services.ads); ads && ads->closeShownInterstitial())
        return true;
    // closeView() is reached with an open view alone, so true means that this press was used up.
    auto games = std::dynamic_pointer_cast<DesktopGamesService>(services.gamesService);
    if (!games || !games->isViewOpen()) return false;
    games->closeView();
    return true;
}

}  // namespace platform
