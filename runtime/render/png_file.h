#pragma once

#include <optional>
#include <string_view>

#include "runtime/display/bitmap.h"

namespace runtime {

// Returns false (and logs) when the file cannot be written.
bool writePng(const BitmapData& image, std::string_view path);
// Nothing (and a log line) for a missing, unreadable or corrupt file.
std::optional<BitmapData> readPng(std::string_view path);

}  // namespace runtime
