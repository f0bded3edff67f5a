#pragma once

#include <memory>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/choice_box.h"
#include "platform/device_info.h"
#include "platform/full_screen.h"
#include "platform/games_service.h"
#include "platform/links.h"
#include "platform/native_alert.h"
#include "platform/push.h"
#include "platform/reachability.h"

namespace platform {

// The native services the hub reaches; app/ fills it with the desktop ones, tests with doubles.
struct Services {
    std::shared_ptr<Ads> ads;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Push> push;
    std::shared_ptr<GamesService> gamesService;
    std::shared_ptr<NativeAlert> nativeAlert;
    std::shared_ptr<DeviceInfo> deviceInfo;
    std::shared_ptr<FullScreen> fullScreen;
    ReachabilityFactory makeReachability;
    std::shared_ptr<Links> links;
    std::shared_ptr<Application> application;
    ChoiceBoxFactory makeChoiceBox;
};

// The services of the running app, for code that is not handed them: the game modules reach analytics
// here. The hub's document sets them when it is made; every member is null until then.
const Services& appServices();
void setAppServices(const Services& services);

}  // namespace platform
