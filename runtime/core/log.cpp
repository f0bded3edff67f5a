/*
 * Sends info and error lines through one process-wide sink and falls back to stderr while none is
 * set.
 */
#include "runtime/core/log.h"

#include <cstdio>

namespace runtime {
namespace {
LogSink& sink() {
    // Built on first use, so logging works even from another file's static initializers.
    static LogSink current;
    return current;
}

void write(LogLevel level, std::string_view line) {
    if (sink()) {
        sink()(level, line);
        return;
    }
    // A string_view need not end in a zero, so its length goes along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
}  // namespace

void log(std::string_view line) {
    write(LogLevel::Info, line);
}

void logError(std::string_view line) {
    write(LogLevel::Error, line);
}

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

LogSink setLogSink(std::function<void(std::string_view line)> lines) {
    if (!lines) return setLogSink(LogSink());
    return setLogSink(LogSink([lines = std::move(lines)](LogLevel, std::string_view line) { lines(line); }));
}

}  // namespace runtime
