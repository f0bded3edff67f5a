#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/log.h"

namespace testing {

// Takes the runtime's log lines while it lives and gives the previous sink back at the end. A test fails
// on any line logged at error level (a task or listener that threw, a broken contract) unless it allowed
// that line.
class LogCapture {
  public:
    // echo: also pass each line on to the previous sink.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view part) const;
    // Error lines that contain part are expected from now on.
    void allow(std::string part) { _allowed.push_back(std::move(part)); }
    std::vector<std::string> unexpectedErrors() const;
    void clear() {
        _lines.clear();
        _errors.clear();
    }

  private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowed;
    runtime::LogSink _previous;
};

}  // namespace testing
