/*
 * Installs a log sink that stores every line, and error lines a second time for the later check
 * against the allowed parts.
 */
#include "testing/log_capture.h"

#include <cstdio>

namespace testing {

LogCapture::LogCapture(bool echo) {
    _previous = runtime::setLogSink([this, echo](runtime::LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == runtime::LogLevel::Error) _errors.emplace_back(line);
        if (!echo) return;
        // With no previous sink the echo goes to stderr, with an explicit length because a
        // string_view need not end in a null.
        if (_previous)
            _previous(level, line);
        else
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

LogCapture::~LogCapture() {
    runtime::setLogSink(std::move(_previous));
}

bool LogCapture::contains(std::string_view part) const {
    for (auto& line : _lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Allowed parts are matched here and not at capture, so allow() also excuses errors logged before
// it.
std::vector<std::string> LogCapture::unexpectedErrors() const {
    std::vector<std::string> out;
    for (auto& line : _errors) {
        bool allowed = false;
        for (auto& part : _allowed) allowed = allowed || line.find(part) != std::string::npos;
        if (!allowed) out.push_back(line);
    }
    return out;
}

}  // namespace testing
