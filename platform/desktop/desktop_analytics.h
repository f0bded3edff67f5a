#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "platform/analytics.h"
#include "platform/value.h"

namespace platform {

// Appends one JSON object per line to a file: {"t": clock ms, "type": ..., "name": ..., "params": {...}}.
// Types: "sessionStart", "sessionEnd", "event", "timedStart", "timedEnd" (with "durationMs" when the
// start was seen).
//
// The log is bounded: a line that would take the file past maxBytes first moves it to "<file>.1"
// (replacing the one there), so at most two files of the cap are kept. Only a regular file is written.
class DesktopAnalytics : public Analytics {
  public:
    static constexpr std::size_t MAX_BYTES = 4 * 1024 * 1024;

    // analytics.jsonl in the data folder of the moment.
    static std::filesystem::path defaultFile();
    explicit DesktopAnalytics(std::filesystem::path file = defaultFile(), std::size_t maxBytes = MAX_BYTES);

    void startSession(std::string_view apiKey) override;
    void endSession() override;
    void setEventLogging(bool on) override { _echo = on; }
    void logEvent(std::string_view name, const AnalyticsParams& params = {}) override;
    void startTimedEvent(std::string_view name, const AnalyticsParams& params = {}) override;
    void endTimedEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    const std::filesystem::path& file() const { return _file; }

  private:
    void write(Value line);
    Value entry(std::string_view type, std::string_view name, const AnalyticsParams& params) const;

    std::filesystem::path _file;
    std::size_t _maxBytes;
    bool _echo = false;
    bool _failing = false;  // logs the first failed write only, until one succeeds again
    std::map<std::string, double, std::less<>> _timedStarts;
};

}  // namespace platform
