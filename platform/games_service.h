#pragma once

#include <string_view>

#include "runtime/events/event.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {

class GamesServiceEvent : public runtime::Event {
  public:
    static constexpr const char* INITIALISED = "gamesInitialised";
    static constexpr const char* SIGN_IN_SUCCEEDED = "gamesSignInSucceeded";
    static constexpr const char* SIGN_IN_FAILED = "gamesSignInFailed";
    using Event::Event;
};

// The platform's games service: sign-in, achievements and their view. Events come on the clock.
class GamesService : public runtime::EventDispatcher {
  public:
    // False where the service is missing; then every call does nothing.
    virtual bool isAvailable() const = 0;
    // INITIALISED follows.
    virtual void init(std::string_view clientId, bool sandbox) = 0;
    // SIGN_IN_SUCCEEDED or SIGN_IN_FAILED follows; an init must have come first.
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    // Fire and forget: failures are not reported back.
    virtual void unlockAchievement(std::string_view id) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace platform
