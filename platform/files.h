#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

using FileReadId = std::uint64_t;

// Reads of the app's own files (language files, module libraries), relative to the app's folder. A read
// advances a piece at a time from the clock's poll, and exactly one callback runs later as a clock task
// in the scope that started it (never inside read()); ending the scope, or cancel(), drops it. Failures
// are logged once here.
class Files {
  public:
    static constexpr std::size_t MAX_BYTES = 64 * 1024 * 1024;

    // The folder of the running executable until set.
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    using OnRead = std::function<void(std::string bytes)>;
    using OnReadError = std::function<void(const std::string& message)>;
    // relativePath may not be absolute or climb out with "..".
    static FileReadId read(std::string_view relativePath, OnRead onDone, OnReadError onError = {});
    static void cancel(FileReadId id);
    static std::size_t pending();
    // Drops every read without calling back (tests, before resetting the clock).
    static void cancelAll();
};

}  // namespace platform
