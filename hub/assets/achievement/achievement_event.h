/*
 * Carries sign-in and unlock results from a games service handler to its listeners, told apart by
 * the event's type string.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/events/event.h"

namespace hub {

class AchievementEvent : public runtime::Event {
  public:
    static constexpr const char* ACH_INIT_SUCCESS = "ACHInitSuccess";      // signed in
    static constexpr const char* ACH_INIT_FAIL = "ACHInitFail";            // sign-in failed
    static constexpr const char* ACH_UNLOCK_SUCCESS = "ACHUnlockSuccess";  // sent; data holds the id

    explicit AchievementEvent(std::string_view type, std::optional<std::string> eventData = std::nullopt)
        : Event(type), data(std::move(eventData)) {}

    // Has no value for the two sign-in results, which are built without an id.
    std::optional<std::string> data;
};

}  // namespace hub
