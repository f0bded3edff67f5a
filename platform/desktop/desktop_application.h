#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

namespace platform {

struct DesktopApplicationDef {
    std::string locale;            // --locale, e.g. "in_ID" or "fr-FR"; empty: LANGUAGE, LC_ALL, LANG
    std::function<void()> onExit;  // the window layer ends its loop
    std::function<const char*(const char*)> getenv;  // empty: the process environment
};

class DesktopApplication : public Application {
  public:
    explicit DesktopApplication(DesktopApplicationDef def = {});

    void exit() override;
    // The app_id setting, read at each call.
    std::string applicationId() const override;
    std::string languageCode() const override { return _code; }
    std::vector<std::string> preferredLanguages() const override { return _preferred; }
    bool isExitRequested() const { return _exitRequested; }

  private:
    DesktopApplicationDef _def;
    std::string _code;
    std::vector<std::string> _preferred;
    bool _exitRequested = false;
};

// "en_US.UTF-8" -> "en-US"; "C", "POSIX" and malformed names give "".
std::string languageTagFromLocale(std::string_view locale);

}  // namespace platform
