/*
 * Maps runtime scopes to module names, and module names to folders under the data folder. bind()
 * vets a name before recording it in one process-wide map; moduleOf() reads that map, and unbind()
 * or the end of the scope removes the entry.
 */
#include "platform/store_space.h"

#include <unordered_map>

#include "platform/data_dir.h"
#include "runtime/core/log.h"

namespace platform {
namespace {
std::unordered_map<runtime::ScopeId, std::string>& bindings() {
    static std::unordered_map<runtime::ScopeId, std::string> map;
    return map;
}
// Erasing an absent scope does nothing, so this may run after unbind().
void endStoreScope(runtime::ScopeId scope) {
    bindings().erase(scope);
}
}  // namespace

// With '.' and '/' excluded, neither ".." nor "a/b" can pass as a folder name.
bool StoreSpace::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

bool StoreSpace::bind(runtime::ScopeId scope, std::string_view moduleName) {
    if (!isValidName(moduleName)) {
        std::string shown(moduleName.substr(0, 64));
        // Control characters become '?' to keep the log entry on one line.
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        runtime::log("stores: module \"" + shown +
                     "\": bad name (allowed: A-Z a-z 0-9 _ -); its stores stay in memory");
        return false;
    }
    if (scope != 0 && moduleName == APP) {
        runtime::log("stores: module \"app\": the name belongs to the app itself; its stores stay in memory");
        return false;
    }
    runtime::addScopeEnder(&endStoreScope);
    // Binding a scope again replaces its name.
    bindings()[scope] = std::string(moduleName);
    return true;
}

void StoreSpace::unbind(runtime::ScopeId scope) {
    bindings().erase(scope);
}

std::optional<std::string> StoreSpace::moduleOf(runtime::ScopeId scope) {
    auto it = bindings().find(scope);
    // An explicit binding wins, even for scope 0.
    if (it != bindings().end()) return it->second;
    if (scope == 0) return std::string(APP);
    return std::nullopt;
}

std::filesystem::path StoreSpace::folderOf(std::string_view moduleName) {
    if (dataDir().empty()) return {};
    return dataDir() / "stores" / std::string(moduleName);
}

}  // namespace platform
