/*
 * Answers the manufacturer from a string the test can set. A request for properties is only
 * logged; the answer goes out when the test fires it, which works without a request too.
 */
#pragma once

#include "platform/device_info.h"
#include "testing/call_log.h"

namespace testing {

class ScriptedDeviceInfo : public platform::DeviceInfo {
  public:
    std::string manufacturer() const override { return _manufacturer; }
    void requestProperties(bool debugOutput) override {
        log.add("requestProperties", {debugOutput ? "true" : "false"});
    }
    void setManufacturer(std::string manufacturer) { _manufacturer = std::move(manufacturer); }
    // Dispatched at once.
    void fireProperties(std::string productModel) {
        platform::DeviceInfoEvent e(std::move(productModel));
        dispatchEvent(e);
    }
    CallLog log;

  private:
    std::string _manufacturer = "Android";
};

}  // namespace testing
