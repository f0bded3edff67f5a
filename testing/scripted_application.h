/*
 * Stands in for the application, with an id and languages that keep their defaults until a test
 * replaces them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/application.h"
#include "testing/call_log.h"

namespace testing {

// Notifications are fired with the fire* methods of platform::Application.
class ScriptedApplication : public platform::Application {
  public:
    // Only logs and sets a flag; the process goes on and control returns to the caller. Nothing
    // here clears the flag again.
    void exit() override {
        log.add("exit");
        _exited = true;
    }
    std::string applicationId() const override { return _applicationId; }
    std::string languageCode() const override { return _languageCode; }
    std::vector<std::string> preferredLanguages() const override { return _preferred; }

    bool hasExited() const { return _exited; }
    void setApplicationId(std::string id) { _applicationId = std::move(id); }
    // Replaces both values together without comparing them, so the code and the preferred list may
    // disagree.
    void setLanguages(std::string code, std::vector<std::string> preferred) {
        _languageCode = std::move(code);
        _preferred = std::move(preferred);
    }
    CallLog log;

  private:
    bool _exited = false;
    std::string _applicationId = "com.example.rumbleton";
    std::string _languageCode = "en";
    std::vector<std::string> _preferred{"en-US"};
};

}  // namespace testing
