#pragma once

#include <filesystem>
#include <functional>

namespace platform::internal {

// Runs after a flush has written and synced its temporary file and before the rename. Returning false
// stops the flush right there, as a crash would: no clean-up, no log line. Empty to remove.
using FlushInterruption = std::function<bool(const std::filesystem::path& tempFile)>;
void setFlushInterruption(FlushInterruption hook);

}  // namespace platform::internal
