#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace runtime {

// Plain debug lines with no levels. By default they go to stderr; tests and tools swap the sink.
void log(std::string_view line);

using LogSink = std::function<void(std::string_view line)>;
// Returns the previous sink so a capture can put it back.
LogSink setLogSink(LogSink sink);

}  // namespace runtime
