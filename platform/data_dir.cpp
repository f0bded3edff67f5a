#include "platform/data_dir.h"

#include <cstdlib>
#include <optional>

namespace platform {
namespace {
std::optional<std::filesystem::path>& current() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}
}  // namespace

std::filesystem::path defaultDataDir() {
    // An XDG path that is not absolute is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "rumbleton";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "rumbleton";
    return {};
}

void setDataDir(std::filesystem::path dir) {
    current() = std::move(dir);
}

const std::filesystem::path& dataDir() {
    if (!current()) current() = defaultDataDir();
    return *current();
}

}  // namespace platform
