#pragma once

#include <filesystem>
#include <string>

#include "platform/push.h"

namespace platform {

// A token made once per install and kept in a file; registering hands it out on the clock.
// Notifications never arrive on the desktop.
class DesktopPush : public Push {
  public:
    static std::filesystem::path defaultFile();  // push_token in the data folder
    explicit DesktopPush(std::filesystem::path file = defaultFile());

    void registerForNotifications(std::string_view senderId) override;
    // Reads the stored token, or makes and stores a new one (written whole or not at all) when it is
    // missing or malformed. Anything but a regular file in its place is left alone, unread, and the
    // new token lasts the run.
    std::string token();

  private:
    std::filesystem::path _file;
    std::string _token;
};

}  // namespace platform
