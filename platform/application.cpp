/*
 * Turns each notification into an event dispatched before the call returns.
 */
#include "platform/application.h"

#include "runtime/events/input_events.h"

namespace platform {

void Application::fireActivate() {
    dispatchEvent(runtime::Event::ACTIVATE);
}

void Application::fireDeactivate() {
    dispatchEvent(runtime::Event::DEACTIVATE);
}

void Application::fireInvoke(std::string reason, std::vector<std::string> arguments) {
    InvokeEvent e(std::move(reason), std::move(arguments));
    dispatchEvent(e);
}

void Application::fireNetworkChange() {
    dispatchEvent(NETWORK_CHANGE);
}

// Passes dispatchEvent's answer straight on, so a listener that prevents the default, for instance
// to close a dialog on the back key, makes this false.
bool Application::fireKeyDown(int keyCode) {
    runtime::KeyboardEvent e(runtime::KeyboardEvent::KEY_DOWN, keyCode);
    return dispatchEvent(e);
}

}  // namespace platform
