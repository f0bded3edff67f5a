#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/event.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {

class InvokeEvent : public runtime::Event {
  public:
    static constexpr const char* INVOKE = "invoke";
    InvokeEvent(std::string reason, std::vector<std::string> arguments)
        : Event(INVOKE), reason(std::move(reason)), arguments(std::move(arguments)) {}
    std::string reason;  // e.g. "openUrl"
    std::vector<std::string> arguments;
};

// The running application and its notifications. Listeners hear runtime::Event::ACTIVATE and DEACTIVATE,
// NETWORK_CHANGE, InvokeEvent::INVOKE and runtime::KeyboardEvent::KEY_DOWN (cancelable: preventing it
// stops the platform's default, which for the back key is leaving the app).
//
// The window layer and the test harness fire the notifications; each is dispatched at once, so fire them
// from the top of the loop, never from inside a listener.
class Application : public runtime::EventDispatcher {
  public:
    static constexpr const char* NETWORK_CHANGE = "networkChange";

    virtual void exit() = 0;
    // The id in the app's descriptor.
    virtual std::string applicationId() const = 0;
    // ISO 639 code in lower case, e.g. "en".
    virtual std::string languageCode() const = 0;
    // Language tags, most preferred first, e.g. "in-ID".
    virtual std::vector<std::string> preferredLanguages() const = 0;

    void fireActivate();
    void fireDeactivate();
    void fireInvoke(std::string reason, std::vector<std::string> arguments);
    void fireNetworkChange();
    // True when no listener prevented the default: the caller then leaves the app for the back key.
    bool fireKeyDown(int keyCode);
};

}  // namespace platform
