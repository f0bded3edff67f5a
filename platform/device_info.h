#pragma once

#include <string>
#include <string_view>

#include "runtime/events/event.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {

class DeviceInfoEvent : public runtime::Event {
  public:
    static constexpr const char* PROPERTIES = "deviceProperties";
    DeviceInfoEvent(std::string productModel) : Event(PROPERTIES), productModel(std::move(productModel)) {}
    std::string productModel;
};

class DeviceInfo : public runtime::EventDispatcher {
  public:
    // The platform's maker, e.g. "Android" on phones; known at once.
    virtual std::string manufacturer() const = 0;
    // PROPERTIES follows on the clock, perhaps late or never.
    virtual void requestProperties(bool debugOutput) = 0;
};

}  // namespace platform
