// What reaches the push helper from outside: an "openUrl" invoke's argument, a notification's data, a
// token from the push service, and the push_token file. The first byte picks which.
#include <cstdlib>

#include "fuzz_support.h"
#include "hub/push/android_pns_helper.h"
#include "platform/data_dir.h"
#include "platform/desktop/desktop_push.h"
#include "platform/http.h"
#include "testing/scripted_application.h"
#include "testing/scripted_links.h"
#include "testing/scripted_push.h"

namespace {

struct World {
    std::shared_ptr<testing::ScriptedApplication> application =
        std::make_shared<testing::ScriptedApplication>();
    std::shared_ptr<testing::ScriptedPush> push = std::make_shared<testing::ScriptedPush>();
    std::shared_ptr<testing::ScriptedLinks> links = std::make_shared<testing::ScriptedLinks>();
};

World& world() {
    static World w;
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    platform::setDataDir({});  // the helper's store stays in memory: never the player's own
    platform::Services services;
    services.application = world().application;
    services.push = world().push;
    services.links = world().links;
    hub::AndroidPNSHelper::getInstance()->initPNS("81", "1.2", "production", services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string rest(fuzz::bytesOf(data + 1, size - 1));
    switch (data[0] % 4) {
        case 0:
            world().application->fireInvoke("openUrl", {rest});
            break;
        case 1:
            if (auto payload = platform::Value::parse(rest)) world().push->fireOpened(*payload);
            break;
        case 2:
            world().push->fireToken(rest);
            platform::Http::cancelAll();  // the report would only reach a closed port here
            break;
        default: {
            std::filesystem::path file = fuzz::scratchFolder() / "push_token";
            fuzz::writeFile(file, rest);
            std::string token = platform::DesktopPush(file).token();
            if (token.size() != 64) std::abort();
        }
    }
    return 0;
}
