#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "hub/assets/achievement/ach_handler.h"

namespace platform {
class GamesService;
}

namespace hub {

// ACHHandler over the platform's games service. Where the service is missing (null or not available)
// it counts as signed out and does nothing.
class AndroidACH : public ACHHandler {
  public:
    static constexpr bool SANDBOX = true;

    AndroidACH(std::shared_ptr<platform::GamesService> service, std::string clientId);

    void init() override;
    void signOut() override;
    // Before the service reports that it is initialised this does nothing: init signs in by itself then.
    void signIn() override;
    // Sends and reports ACH_UNLOCK_SUCCESS at once; the service's answer is not awaited.
    void unlock(std::string_view id) override;
    void showAchievement() override;
    bool isSignedIn() const override;

  private:
    bool hasService() const;
    void onInitialised();
    void onSignInSucceeded();
    void onSignInFailed();

    std::shared_ptr<platform::GamesService> _service;
    std::string _clientId;
    bool _initialised = false;
};

}  // namespace hub
