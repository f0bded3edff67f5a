/*
 * Logs registrations and lets a test deliver a token or the data of an opened notification. No
 * state is kept between calls, so either can be fired without registering first.
 */
#pragma once

#include "platform/push.h"
#include "testing/call_log.h"

namespace testing {

class ScriptedPush : public platform::Push {
  public:
    void registerForNotifications(std::string_view senderId) override {
        log.add("registerForNotifications", {std::string(senderId)});
    }
    // Dispatched at once.
    void fireToken(std::string token) {
        platform::PushEvent e(platform::PushEvent::TOKEN, std::move(token));
        dispatchEvent(e);
    }
    void fireOpened(platform::Value data) {
        platform::PushEvent e(platform::PushEvent::OPENED, "", std::move(data));
        dispatchEvent(e);
    }
    CallLog log;
};

}  // namespace testing
