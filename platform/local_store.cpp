/*
 * Hands out shared JSON stores, each backed by one file or held in memory only. getLocal() finds
 * the module bound to the current scope and goes through open(), which looks in a map of weak
 * pointers before it builds a store and has load() fill it. An empty _path marks a memory-only
 * store: load() clears it when a file must be left untouched, and flush() then refuses to write.
 * Changes reach the disk only through flush(); the destructor saves nothing.
 */
#include "platform/local_store.h"

#include <map>
#include <system_error>

#include "platform/local_store_internal.h"
#include "platform/store_space.h"
#include "platform/whole_file.h"
#include "runtime/core/log.h"
#include "runtime/core/scope.h"

namespace platform {
namespace {

// Empty until setFlushInterruption() fills it, and flush() then skips it.
internal::FlushInterruption& interruption() {
    static internal::FlushInterruption hook;
    return hook;
}

// Open stores by file (or by "module/name" for those in memory), so that two holders of one store never
// overwrite each other's changes.
std::map<std::string, std::weak_ptr<LocalStore>>& openStores() {
    // Weak pointers, so the map does not keep a store alive after its last holder lets go.
    static std::map<std::string, std::weak_ptr<LocalStore>> map;
    return map;
}

// Null both for a key never opened and for a store already released, so callers build a new one in
// either case.
std::shared_ptr<LocalStore> cached(const std::string& key) {
    auto it = openStores().find(key);
    if (it == openStores().end()) return nullptr;
    return it->second.lock();
}

// Names come from code or data; a control character must not break the log line.
std::string printable(std::string_view name) {
    std::string out(name);
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and spoil UTF-8 names.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

// The first free "<file>.corrupt", "<file>.corrupt-2", ...: an earlier casualty is never overwritten.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path candidate = file.string() + ".corrupt";
    // With an error_code, exists() answers false instead of throwing when the check fails, which
    // ends the loop with the current candidate.
    for (int n = 2; std::filesystem::exists(candidate, ec) && n < 10000; ++n)
        candidate = file.string() + ".corrupt-" + std::to_string(n);
    return candidate;
}

}  // namespace

// The hook gets the temporary file's path just before the rename; when it returns false, flush()
// stops there and the old file stays.
void internal::setFlushInterruption(FlushInterruption hook) {
    interruption() = std::move(hook);
}

// Public so that make_shared can reach it, but Token is private, so code outside the class cannot
// name it.
LocalStore::LocalStore(Token, std::string name, std::filesystem::path path)
    : _name(std::move(name)), _path(std::move(path)) {}

LocalStore::~LocalStore() = default;

std::shared_ptr<LocalStore> LocalStore::getLocal(std::string_view name) {
    runtime::ScopeId scope = runtime::currentScope();
    std::optional<std::string> module = StoreSpace::moduleOf(scope);
    if (!module) {
        // The scope number is part of the key, so scopes 7 and 8 asking for the same name without
        // a module get separate stores.
        std::string key = "scope " + std::to_string(scope) + "/" + std::string(name);
        if (auto store = cached(key)) return store;
        runtime::log("store \"" + printable(name) + "\": scope " + std::to_string(scope) +
                     ": no module bound to the scope; kept in memory only");
        auto store = std::make_shared<LocalStore>(Token{}, std::string(name), std::filesystem::path());
        openStores()[key] = store;
        return store;
    }
    return open(StoreSpace::folderOf(*module), name);
}

std::shared_ptr<LocalStore> LocalStore::open(const std::filesystem::path& folder, std::string_view name) {
    // Checked before the name becomes part of a path, so a bad name never reaches the file system.
    if (!StoreSpace::isValidName(name) || folder.empty()) {
        // The suffix keeps these keys apart from those of files, which end in ".json".
        std::string key = folder.string() + "/" + std::string(name) + " (memory)";
        if (auto store = cached(key)) return store;
        if (folder.empty())
            runtime::log("store \"" + printable(name) + "\": no data folder; kept in memory only");
        else
            runtime::log("store \"" + printable(name) + "\": " + folder.string() +
                         ": bad store name (allowed: A-Z a-z 0-9 _ -, 1 to 64); kept in memory only");
        auto store = std::make_shared<LocalStore>(Token{}, std::string(name), std::filesystem::path());
        openStores()[key] = store;
        return store;
    }
    std::filesystem::path path = folder / (std::string(name) + ".json");
    // Normalized so that "saves/./a.json" and "saves/a.json" find the same store. It works on the
    // text alone, so links are not resolved.
    std::string key = path.lexically_normal().string();
    if (auto store = cached(key)) return store;
    // Entries of released stores are swept out here, just before a new file store is added, so the
    // map does not grow without end.
    std::erase_if(openStores(), [](const auto& entry) { return entry.second.expired(); });
    auto store = std::make_shared<LocalStore>(Token{}, std::string(name), path);
    // load() may turn the store into a memory-only one; it is still kept under the file's key, so
    // later holders share it.
    store->load();
    openStores()[key] = store;
    return store;
}

std::string LocalStore::label() const {
    return "store \"" + _name + "\": " + (_path.empty() ? std::string("(memory)") : _path.string());
}

// Ends in one of three ways: the data is read, the store starts empty and can still save, or _path
// is cleared and it lives in memory.
void LocalStore::load() {
    removeStaleTemporaries(_path);
    WholeFileRead read = readWholeFile(_path, MAX_FILE_BYTES);
    if (read.status == WholeFileRead::Status::Missing) return;  // first run
    // TooLarge is let through, to be moved aside like a damaged file. Other failures say nothing
    // about the content, so the file stays where it is.
    if (read.status != WholeFileRead::Status::Ok && read.status != WholeFileRead::Status::TooLarge) {
        runtime::log(label() + ": cannot read the file (" + read.error +
                     "); kept in memory only, the file is left as it is");
        // Without a path flush() cannot replace the file that could not be read.
        _path.clear();
        return;
    }

    // A file past the cap is never read: it would hold up the start and every later save.
    std::string what = read.isOk() ? "" : read.error;
    if (read.isOk()) {
        Value::ParseError error;
        std::optional<Value> parsed = Value::parse(read.bytes, &error);
        if (!parsed)
            what = read.bytes.empty()    ? std::string("empty file")
                   : error.nestedTooDeep ? "not JSON: " + error.what
                                         : "not JSON at byte " + std::to_string(error.byte);
        else if (!parsed->isObject())
            what = "not a JSON object";
        if (what.empty()) {
            _data = std::move(*parsed);
            return;
        }
    }

    std::error_code ec;
    std::filesystem::path aside = asideName(_path);
    // The new name is in the same folder, so this is a plain rename without copying. _path stays
    // set, and the next flush() writes a fresh file there.
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        runtime::log(label() + ": " + what + "; cannot move it aside (" + ec.message() +
                     "), kept in memory only so the file stays as it is");
        _path.clear();
        return;
    }
    runtime::log(label() + ": " + what + "; kept aside as " + aside.string() + ", starting empty");
}

bool LocalStore::flush() {
    // No log line here, as the reason was logged when the store was opened.
    if (_path.empty()) return false;
    // data() hands out a reference that can be changed, so a caller may have replaced the object
    // with another kind of value.
    if (!_data.isObject()) {
        runtime::log(label() + ": flush: the data is not an object; not saved, old file kept");
        return false;
    }
    std::string bytes = _data.serialize();
    if (bytes.size() > MAX_FILE_BYTES) {
        // Saved, it would be refused at the next start and the player would lose it all.
        runtime::log(label() + ": " + std::to_string(bytes.size()) + " bytes, over the cap of " +
                     std::to_string(MAX_FILE_BYTES) + "; not saved, old file kept");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(_path.parent_path(), ec);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        runtime::log(label() + ": cannot create the folder (" + ec.message() + "); not saved");
        return false;
    }
    bool interrupted = false;  // as a crash would be: no log line
    BeforeRename beforeRename;
    // Without a hook beforeRename stays empty. The lambda refers to a local, which is fine because
    // it is used only during the writeWholeFile() call below.
    if (interruption())
        beforeRename = [&interrupted](const std::filesystem::path& temp) {
            interrupted = !interruption()(temp);
            return !interrupted;
        };
    std::string error;
    if (!writeWholeFile(_path, bytes, error, beforeRename)) {
        if (!interrupted) runtime::log(label() + ": " + error + "; not saved, old file kept");
        return false;
    }
    return true;
}

}  // namespace platform
