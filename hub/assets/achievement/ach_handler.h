#pragma once

#include <string_view>

#include "runtime/events/event_dispatcher.h"

namespace hub {

// The achievements manager's way to a games service. Sign-in results come as AchievementEvent
// ACH_INIT_SUCCESS / ACH_INIT_FAIL, on the clock or within the call.
class ACHHandler : public runtime::EventDispatcher {
  public:
    virtual void init() = 0;  // prepares the service and signs in
    virtual void signOut() = 0;
    virtual void signIn() = 0;
    virtual void unlock(std::string_view id) = 0;  // does nothing while signed out
    virtual void showAchievement() = 0;            // does nothing while signed out
    virtual bool isSignedIn() const = 0;
};

}  // namespace hub
