#include "platform/desktop/desktop_analytics.h"

#include <fstream>

#include "platform/data_dir.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"

namespace platform {

std::filesystem::path DesktopAnalytics::defaultFile() {
    return dataDir() / "analytics.jsonl";
}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

// The key stays out of the file: it is the service's secret, and the log is plain text.
void DesktopAnalytics::startSession(std::string_view apiKey) {
    Value line = entry("sessionStart", "", {});
    line["hasKey"] = !apiKey.empty();
    write(std::move(line));
}

void DesktopAnalytics::endSession() {
    write(entry("sessionEnd", "", {}));
}

void DesktopAnalytics::logEvent(std::string_view name, const AnalyticsParams& params) {
    write(entry("event", name, params));
}

void DesktopAnalytics::startTimedEvent(std::string_view name, const AnalyticsParams& params) {
    _timedStarts[std::string(name)] = runtime::clock().nowMs();
    write(entry("timedStart", name, params));
}

void DesktopAnalytics::endTimedEvent(std::string_view name, const AnalyticsParams& params) {
    Value line = entry("timedEnd", name, params);
    if (auto it = _timedStarts.find(name); it != _timedStarts.end()) {
        line["durationMs"] = runtime::clock().nowMs() - it->second;
        _timedStarts.erase(it);
    }
    write(std::move(line));
}

Value DesktopAnalytics::entry(std::string_view type, std::string_view name,
                              const AnalyticsParams& params) const {
    Value line = Value::object();
    line["t"] = runtime::clock().nowMs();
    line["type"] = type;
    if (!name.empty()) line["name"] = name;
    if (!params.empty()) {
        Value p = Value::object();
        for (const auto& [k, v] : params) p[k] = v;
        line["params"] = std::move(p);
    }
    return line;
}

void DesktopAnalytics::write(Value line) {
    std::string text = line.serialize();
    if (_echo) runtime::log("analytics: " + text);
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out) {
        if (!_failing)
            runtime::log("analytics: " + _file.string() + ": append: cannot write; events are dropped");
        _failing = true;
        return;
    }
    _failing = false;
}

}  // namespace platform
