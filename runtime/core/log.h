#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime {

// Info lines tell what happened; error lines are faults: a task or listener that threw, or a programmer
// mistake the runtime refused (runtime/core/contract.h). Tests fail on error lines they did not expect.
enum class LogLevel { Info, Error };

// Debug lines. By default they go to stderr; tests and tools swap the sink.
void log(std::string_view line);
void logError(std::string_view line);

using LogSink = std::function<void(LogLevel level, std::string_view line)>;
// Returns the previous sink so a capture can put it back.
LogSink setLogSink(LogSink sink);
// For a sink that wants the lines only.
LogSink setLogSink(std::function<void(std::string_view line)> lines);

}  // namespace runtime
