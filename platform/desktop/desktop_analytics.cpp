/*
 * Writes each analytics call as one JSON line at the end of a log file. The public methods build
 * the line with entry(), add what is special to them and hand it to write(), which makes the
 * folder and appends. The file is opened and closed for each line, so no handle is kept between
 * calls. A line that cannot be written is lost, and the caller is not told.
 */
#include "platform/desktop/desktop_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data_dir.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"

namespace platform {

std::filesystem::path DesktopAnalytics::defaultFile() {
    return dataDir() / "analytics.jsonl";
}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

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
    // Starting a name that is already running replaces its start time, so the end measures from
    // the latest start.
    _timedStarts[std::string(name)] = runtime::clock().nowMs();
    write(entry("timedStart", name, params));
}

void DesktopAnalytics::endTimedEvent(std::string_view name, const AnalyticsParams& params) {
    Value line = entry("timedEnd", name, params);
    // A start at 1000 ms and an end at 3500 ms give a durationMs of 2500. The start is then
    // erased, so a second end carries no duration.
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
    // Empty names and parameter lists leave their keys out of the line altogether.
    if (!name.empty()) line["name"] = name;
    if (!params.empty()) {
        Value p = Value::object();
        for (const auto& [k, v] : params) p[k] = v;
        line["params"] = std::move(p);
    }
    return line;
}

namespace {

// Appends one line; false with `error` filled when it could not. Non-blocking, so that a FIFO in the
// log's place never stalls a frame; only a regular file is written.
bool appendLine(const std::filesystem::path& file, const std::string& line, std::size_t maxBytes,
                std::string& error) {
    // The second pass is for the fresh file after a rotation: the first pass moves the full log
    // away, and the next open creates a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd =
            ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
        if (fd < 0) {
            error = std::strerror(errno);
            return false;
        }
        struct stat info {};
        // Checks the opened descriptor and not the path, so the file tested is the very one
        // written to.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            error = "not a regular file";
            ::close(fd);
            return false;
        }
        // With a cap of 100 bytes, a 20 byte line still fits an 80 byte file but rotates a 90 byte
        // one. An empty file is not rotated, and the second pass skips the test, so a line longer
        // than the cap is still written, alone in its file.
        if (attempt == 0 && info.st_size > 0 &&
            static_cast<std::size_t>(info.st_size) + line.size() > maxBytes) {
            // Full: the log so far becomes the one older generation, replacing the one before.
            ::close(fd);
            std::filesystem::path older = file.string() + ".1";
            if (::rename(file.c_str(), older.c_str()) != 0) {
                error = std::string("cannot rotate: ") + std::strerror(errno);
                return false;
            }
            continue;
        }
        std::size_t done = 0;
        // A write may take only part of the line or be interrupted by a signal, so it goes on from
        // the bytes already done.
        while (done < line.size()) {
            ssize_t n = ::write(fd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = std::strerror(errno);
                ::close(fd);
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
        return true;
    }
    return false;
}

}  // namespace

void DesktopAnalytics::write(Value line) {
    std::string text = line.serialize();
    if (_echo) runtime::log("analytics: " + text);
    std::error_code ec;
    // The error code only keeps this from throwing; a folder that could not be made shows up as a
    // failed open in appendLine().
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    std::string error;
    if (!appendLine(_file, text + '\n', _maxBytes, error)) {
        if (!_failing)
            runtime::log("analytics: " + _file.string() + ": append: " + error + "; events are dropped");
        _failing = true;
        return;
    }
    _failing = false;
}

}  // namespace platform
