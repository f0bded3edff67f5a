#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/local_store.h"
#include "platform/services.h"

namespace hub {

// Registers the device with the push service and reports its token to the push server whenever the
// token is new or has changed; stores the badge of a notification or an "openUrl" invoke and opens the
// invoke's link outside the app.
//
// One instance for the app, held by a shared_ptr so that service events reach it weakly. The store
// "gcmSO" opens, in the scope current at the time, when getInstance() first makes the helper.
class AndroidPNSHelper : public std::enable_shared_from_this<AndroidPNSHelper> {
  public:
    static constexpr std::string_view STORE_NAME = "gcmSO";
    static constexpr std::string_view REGISTRATION_PATH = "/android_devices/add";
    static constexpr std::string_view INVOKE_REASON = "openUrl";

    static std::shared_ptr<AndroidPNSHelper> getInstance();
    // Drops the instance; the next getInstance() makes a fresh one that reads the store again.
    static void resetForTests();

    // Once, at start-up: keeps the three values, subscribes to invokes and to the push service's events,
    // and asks the service to register with the configured sender id. Missing services are skipped.
    void initPNS(std::string_view appID, std::string_view appVersion, std::string_view environment,
                 const platform::Services& services);

  private:
    struct Token {};

  public:
    explicit AndroidPNSHelper(Token);

  private:
    void onToken(platform::PushEvent& event);
    void onOpened(platform::PushEvent& event);
    void onInvoke(platform::InvokeEvent& event);
    void registerDevice(const std::string& token);
    void storeBadge(const platform::Value& badge, std::string_view where);

    std::string _applicationID;
    std::string _applicationVersion;
    std::string _applicationEnvironment;
    std::string _lastregId;
    std::shared_ptr<platform::LocalStore> _gcmSO;
    std::shared_ptr<platform::Links> _links;
};

}  // namespace hub
