/*
 * Works out maker and model once, in the constructor, from small system text files, and falls back
 * step by step when a value is empty or a known filler. The later request reads no files: it posts
 * a task that sends the stored model in an event.
 */
#include "platform/desktop/desktop_device_info.h"

#include <fstream>

#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/core/log.h"

namespace platform {

namespace {

constexpr const char* FALLBACK = "Desktop";
constexpr std::size_t MAX_LENGTH = 80;

// One line of printable text, at most MAX_LENGTH long; empty when unreadable.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    std::string out;
    // The cut comes before the filter, so dropped control characters still count towards the
    // limit. Bytes from 0x80 up are kept, which lets UTF-8 names through.
    for (char c : line.substr(0, MAX_LENGTH)) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// os-release: KEY=value or KEY="value".
std::string osReleaseValue(const std::filesystem::path& file, std::string_view key) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The character after the key must be "=", so a longer key that merely starts with this
        // one does not match.
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') continue;
        std::string value = line.substr(key.size() + 1, MAX_LENGTH);
        // The size check keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// Firmware often says nothing useful.
bool isPlaceholder(std::string_view text) {
    return text.empty() || text == "To Be Filled By O.E.M." || text == "System manufacturer" ||
           text == "System Product Name" || text == "Default string";
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(DesktopDeviceInfoDef def) {
    _manufacturer = firstLine(def.dmiDir / "sys_vendor");
    _model = firstLine(def.dmiDir / "product_name");
    std::string system = osReleaseValue(def.osRelease, "NAME");
    if (isPlaceholder(_manufacturer)) _manufacturer = system;
    if (isPlaceholder(_model)) _model = osReleaseValue(def.osRelease, "PRETTY_NAME");
    // Checked a second time because the os-release value may be missing or empty as well.
    if (isPlaceholder(_manufacturer)) _manufacturer = FALLBACK;
    if (isPlaceholder(_model)) _model = FALLBACK;
}

void DesktopDeviceInfo::requestProperties(bool debugOutput) {
    if (debugOutput) runtime::log("device: model \"" + _model + "\", maker \"" + _manufacturer + "\"");
    std::weak_ptr<DesktopDeviceInfo> weak = desktop_ui::weakSelf(this);
    desktop_ui::postOnApp(0, [weak] {
        // If the object is gone when the task runs, no event is sent.
        if (auto self = weak.lock()) {
            DeviceInfoEvent e(self->_model);
            self->dispatchEvent(e);
        }
    });
}

}  // namespace platform
