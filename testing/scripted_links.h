#pragma once

#include <string>
#include <vector>

#include "platform/links.h"
#include "testing/call_log.h"

namespace testing {

// Refuses what the desktop opener refuses, and keeps what it would have opened.
class ScriptedLinks : public platform::Links {
  public:
    bool open(std::string_view url) override {
        log.add("open", {std::string(url)});
        if (!platform::isOpenableLink(url)) return false;
        _opened.emplace_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return _opened; }
    CallLog log;

  private:
    std::vector<std::string> _opened;
};

}  // namespace testing
