#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/events/event.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {

class ReachabilityEvent : public runtime::Event {
  public:
    static constexpr const char* STATUS = "status";
    ReachabilityEvent(bool available) : Event(STATUS), available(available) {}
    bool available;
};

// Watches whether an address answers. STATUS comes on the clock after the first check and whenever
// the answer changes.
class Reachability : public runtime::EventDispatcher {
  public:
    virtual void start() = 0;
    virtual void stop() = 0;
    // False until the first check has answered.
    virtual bool isAvailable() const = 0;
};

// Makes a new monitor of the address.
using ReachabilityFactory = std::function<std::shared_ptr<Reachability>(std::string_view address)>;

}  // namespace platform
