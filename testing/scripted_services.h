#pragma once

#include <memory>
#include <vector>

#include "platform/services.h"
#include "testing/scripted_ads.h"
#include "testing/scripted_analytics.h"
#include "testing/scripted_application.h"
#include "testing/scripted_choice_box.h"
#include "testing/scripted_device_info.h"
#include "testing/scripted_full_screen.h"
#include "testing/scripted_games_service.h"
#include "testing/scripted_links.h"
#include "testing/scripted_native_alert.h"
#include "testing/scripted_push.h"
#include "testing/scripted_reachability.h"

namespace testing {

// One double of every service, and the registry that hands them to the hub.
struct ScriptedServices {
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<ScriptedPush> push = std::make_shared<ScriptedPush>();
    std::shared_ptr<ScriptedGamesService> gamesService = std::make_shared<ScriptedGamesService>();
    std::shared_ptr<ScriptedNativeAlert> nativeAlert = std::make_shared<ScriptedNativeAlert>();
    std::shared_ptr<ScriptedDeviceInfo> deviceInfo = std::make_shared<ScriptedDeviceInfo>();
    std::shared_ptr<ScriptedFullScreen> fullScreen = std::make_shared<ScriptedFullScreen>();
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<ScriptedLinks> links = std::make_shared<ScriptedLinks>();
    std::shared_ptr<ScriptedApplication> application = std::make_shared<ScriptedApplication>();
    // Every choice box the code under test made, in order.
    std::vector<std::shared_ptr<ScriptedChoiceBox>> choiceBoxes;

    ScriptedServices() = default;
    ScriptedServices(const ScriptedServices&) = delete;  // the registry's choice-box factory points here
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    // The registry holds the doubles; keep this object alive as long as it is used.
    platform::Services services() {
        return {.ads = ads,
                .analytics = analytics,
                .push = push,
                .gamesService = gamesService,
                .nativeAlert = nativeAlert,
                .deviceInfo = deviceInfo,
                .fullScreen = fullScreen,
                .makeReachability = network->factory(),
                .links = links,
                .application = application,
                .makeChoiceBox = [this] {
                    auto box = std::make_shared<ScriptedChoiceBox>();
                    choiceBoxes.push_back(box);
                    return box;
                }};
    }
};

}  // namespace testing
