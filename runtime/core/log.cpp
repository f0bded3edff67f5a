#include "runtime/core/log.h"

#include <cstdio>

namespace runtime {
namespace {
LogSink& sink() {
    static LogSink current;
    return current;
}
}  // namespace

void log(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace runtime
