/*
 * Records analytics calls in two forms: a log of strings for every call, and for events a list of
 * entries that keeps the parameters as given. The event methods go through one private helper, and
 * each override then passes its call on to a second receiver when one is set. Starting and ending
 * a session flips a flag, but events are recorded whether or not a session is open or event
 * logging is on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "testing/call_log.h"

namespace testing {

class ScriptedAnalytics : public platform::Analytics {
  public:
    struct Entry {
        std::string kind;  // "event", "timedStart", "timedEnd"
        std::string name;
        platform::AnalyticsParams params;
    };

    void startSession(std::string_view apiKey) override {
        log.add("startSession", {std::string(apiKey)});
        _inSession = true;
        if (alsoTo) alsoTo->startSession(apiKey);
    }
    void endSession() override {
        log.add("endSession");
        _inSession = false;
        if (alsoTo) alsoTo->endSession();
    }
    void setEventLogging(bool on) override {
        log.add("setEventLogging", {on ? "true" : "false"});
        if (alsoTo) alsoTo->setEventLogging(on);
    }
    void logEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        record("event", name, params);
        if (alsoTo) alsoTo->logEvent(name, params);
    }
    void startTimedEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        record("timedStart", name, params);
        if (alsoTo) alsoTo->startTimedEvent(name, params);
    }
    void endTimedEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        record("timedEnd", name, params);
        if (alsoTo) alsoTo->endTimedEvent(name, params);
    }

    bool isInSession() const { return _inSession; }
    const std::vector<Entry>& entries() const { return _entries; }
    // Names of the plain events, in order.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : _entries)
            if (e.kind == "event") names.push_back(e.name);
        return names;
    }
    CallLog log;
    // Hears every call after it is recorded (the headless runner's analytics file); may be null.
    std::shared_ptr<platform::Analytics> alsoTo;

  private:
    // Stores the entry, then logs it flattened, with the name first and each parameter as
    // key=value: an event "level" with n set to 3 logs the arguments "level" and "n=3". The kind
    // doubles as the logged call name, so a test looks for "event" in the log, not "logEvent".
    void record(const char* kind, std::string_view name, const platform::AnalyticsParams& params) {
        _entries.push_back({kind, std::string(name), params});
        std::vector<std::string> args{std::string(name)};
        for (const auto& [k, v] : params) args.push_back(k + "=" + v);
        log.add(kind, std::move(args));
    }
    std::vector<Entry> _entries;
    bool _inSession = false;
};

}  // namespace testing
