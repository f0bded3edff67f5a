#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Named events with text parameters, and timed events that measure from start to end under one name.
class Analytics {
  public:
    virtual ~Analytics() = default;

    // The key is a secret of the service: implementations never write it out.
    virtual void startSession(std::string_view apiKey) = 0;
    virtual void endSession() = 0;
    // The service's own diagnostic output; events are recorded either way.
    virtual void setEventLogging(bool on) = 0;

    virtual void logEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
    virtual void startTimedEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
    // An end without a start is recorded without a duration.
    virtual void endTimedEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
};

}  // namespace platform
