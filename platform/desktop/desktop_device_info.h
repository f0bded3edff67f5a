#pragma once

#include <filesystem>
#include <string>

#include "platform/device_info.h"

namespace platform {

struct DesktopDeviceInfoDef {
    std::filesystem::path dmiDir = "/sys/class/dmi/id";
    std::filesystem::path osRelease = "/etc/os-release";
};

// The machine's maker and model from its firmware tables, else the system's name, else "Desktop".
class DesktopDeviceInfo : public DeviceInfo {
  public:
    explicit DesktopDeviceInfo(DesktopDeviceInfoDef def = {});

    std::string manufacturer() const override { return _manufacturer; }
    void requestProperties(bool debugOutput) override;
    const std::string& productModel() const { return _model; }

  private:
    std::string _manufacturer;
    std::string _model;
};

}  // namespace platform
