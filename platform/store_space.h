#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/scope.h"

namespace platform {

// Each module's stores live in a folder of their own, so two modules may both have a store "Snorvel"
// and never share it. The module loader binds a module's scope to the module's name; the app's own
// scope 0 is "app". Ending the scope drops the binding.
class StoreSpace {
  public:
    static constexpr std::string_view APP = "app";

    // False, with a log line, when the name is not [A-Za-z0-9_-]+ (it becomes a folder name).
    static bool bind(runtime::ScopeId scope, std::string_view moduleName);
    static void unbind(runtime::ScopeId scope);
    // The module bound to scope; nullopt for an unbound module scope.
    static std::optional<std::string> moduleOf(runtime::ScopeId scope);
    // dataDir()/stores/<module>; empty when there is no data folder.
    static std::filesystem::path folderOf(std::string_view moduleName);

    // Store and module names become file names: letters, digits, '_' and '-' only, 1 to 64 of them.
    static bool isValidName(std::string_view name);
};

}  // namespace platform
