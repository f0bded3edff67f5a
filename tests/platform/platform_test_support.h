#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data_dir.h"
#include "runtime/core/log.h"

namespace platform_test {

// The name=value pairs of a query or form body in order, each side percent-decoded ('+' as a space when
// plusIsSpace); written apart from the code under test, so an encoder's fault cannot cancel itself out.
inline std::vector<std::pair<std::string, std::string>> decodePairs(std::string_view text, bool plusIsSpace) {
    auto decode = [plusIsSpace](std::string_view s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            unsigned byte = 0;
            if (s[i] == '%' && i + 2 < s.size() &&
                std::from_chars(s.data() + i + 1, s.data() + i + 3, byte, 16).ptr == s.data() + i + 3) {
                out += static_cast<char>(byte);
                i += 2;
            } else {
                out += plusIsSpace && s[i] == '+' ? ' ' : s[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = std::min(text.find('&', begin), text.size());
        std::string_view part = text.substr(begin, end - begin);
        std::size_t eq = part.find('=');
        out.emplace_back(decode(part.substr(0, eq)),
                         eq == std::string_view::npos ? std::string() : decode(part.substr(eq + 1)));
        begin = end + 1;
    }
    return out;
}

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rumbleton-test-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

    void write(const std::filesystem::path& relative, const std::string& bytes) const {
        std::filesystem::create_directories((_path / relative).parent_path());
        std::ofstream(_path / relative, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& relative) const { return readFile(_path / relative); }
    bool exists(const std::filesystem::path& relative) const {
        return std::filesystem::exists(_path / relative);
    }
    std::vector<std::string> list(const std::filesystem::path& relative = {}) const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(_path / relative, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

  private:
    std::filesystem::path _path;
};

// What can sit where the app expects one of its small files: things that must be refused unread, since
// reading them would block for good (a FIFO with no writer) or never end (/dev/zero).
enum class Squatter { Fifo, EndlessDevice, Folder, HugeFile };
inline const char* squatterName(Squatter s) {
    switch (s) {
        case Squatter::Fifo:
            return "FIFO";
        case Squatter::EndlessDevice:
            return "link to /dev/zero";
        case Squatter::Folder:
            return "folder";
        case Squatter::HugeFile:
            return "200 MB file";
    }
    return "?";
}
constexpr Squatter ALL_SQUATTERS[] = {Squatter::Fifo, Squatter::EndlessDevice, Squatter::Folder,
                                      Squatter::HugeFile};
// The huge file is sparse: it costs no disk and no time to make.
inline void placeSquatter(const std::filesystem::path& file, Squatter s) {
    std::error_code ec;
    std::filesystem::remove_all(file, ec);
    std::filesystem::create_directories(file.parent_path(), ec);
    switch (s) {
        case Squatter::Fifo:
            ::mkfifo(file.c_str(), 0644);
            break;
        case Squatter::EndlessDevice:
            std::filesystem::create_symlink("/dev/zero", file);
            break;
        case Squatter::Folder:
            std::filesystem::create_directory(file);
            break;
        case Squatter::HugeFile:
            std::ofstream(file, std::ios::binary) << "{\"levelCompleted\":[";
            std::filesystem::resize_file(file, 200u * 1024 * 1024);
            break;
    }
}

// Points the data folder at a temporary folder for the test's lifetime.
class TempDataDir : public TempDir {
  public:
    TempDataDir() : _previous(platform::dataDir()) { platform::setDataDir(path()); }
    ~TempDataDir() { platform::setDataDir(_previous); }

  private:
    std::filesystem::path _previous;
};

// Collects log lines instead of printing them.
class LogCapture {
  public:
    LogCapture() {
        _previous = runtime::setLogSink([this](std::string_view line) { _lines.emplace_back(line); });
    }
    ~LogCapture() { runtime::setLogSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view text) const {
        for (const auto& l : _lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::string all() const {
        std::string out;
        for (const auto& l : _lines) out += l + "\n";
        return out;
    }

  private:
    runtime::LogSink _previous;
    std::vector<std::string> _lines;
};

}  // namespace platform_test
