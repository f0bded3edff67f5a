#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace platform {

// A named store of JSON values, changed in memory and saved by flush(). Files sit in the folder of the
// module that opens them (see StoreSpace), one "<name>.json" per store.
//
// A store whose name is not a valid file name, or whose module has no folder, lives in memory only
// (one log line at open; flush() then returns false). A file that does not parse as a JSON object, or
// is larger than MAX_FILE_BYTES, is moved aside next to itself, never deleted, and the store starts
// empty. Opening a store removes the temporary files that saves killed midway left behind.
class LocalStore {
  public:
    // Far above any save of the game; a larger file would hold up the start and every save after it.
    static constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    // The store `name` of the module whose scope is current. While a store is held, opening it again
    // gives the same object; once released, the next open reads the file afresh.
    static std::shared_ptr<LocalStore> getLocal(std::string_view name);
    // The store `name` in folder (tools and tests).
    static std::shared_ptr<LocalStore> open(const std::filesystem::path& folder, std::string_view name);

    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // Always an object when read back from a file; flush() refuses anything else.
    Value& data() { return _data; }
    const Value& data() const { return _data; }

    // Writes a temporary file, syncs it and renames it over the old one, so a crash at any point leaves
    // either the old file or the new one whole. False, with a log line, when nothing was saved (also
    // when the data would serialize past MAX_FILE_BYTES).
    bool flush();

    const std::string& name() const { return _name; }
    bool isPersistent() const { return !_path.empty(); }
    const std::filesystem::path& path() const { return _path; }  // empty when in memory only

  private:
    struct Token {};

  public:
    LocalStore(Token, std::string name, std::filesystem::path path);

  private:
    void load();
    std::string label() const;

    std::string _name;
    std::filesystem::path _path;
    Value _data = Value::object();
};

}  // namespace platform
