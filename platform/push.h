#pragma once

#include <string>
#include <string_view>

#include "platform/value.h"
#include "runtime/events/event.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {

class PushEvent : public runtime::Event {
  public:
    // Permission granted; `token` is the device's push token.
    static constexpr const char* TOKEN = "pushToken";
    // The app was opened from a notification; `data` is its payload (an object).
    static constexpr const char* OPENED = "pushOpened";

    PushEvent(std::string_view type, std::string token, Value data = Value::object())
        : Event(type), token(std::move(token)), data(std::move(data)) {}
    std::string token;
    Value data;
};

// Push notifications. Events come on the clock; a token may come late or never.
class Push : public runtime::EventDispatcher {
  public:
    virtual void registerForNotifications(std::string_view senderId) = 0;
};

}  // namespace platform
