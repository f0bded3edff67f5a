#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace runtime {
class DisplayObject;
class Library;
}  // namespace runtime

namespace games {

// Makes a module's document class from the module's freshly loaded library: binds the module's classes
// to the library's symbols, puts the module's static state back to its initial values and creates the
// document, which must also be a GameModule. Runs in the module's own scope. Null when the library lacks
// what the module needs (log the reason).
using ModuleFactory = std::function<std::shared_ptr<runtime::DisplayObject>(runtime::Library& library)>;

// The game modules the hub can load, by title.
class ModuleRegistry {
  public:
    // Replaces an earlier factory of the same title.
    void add(std::string_view title, ModuleFactory factory) {
        _factories[std::string(title)] = std::move(factory);
    }
    // Null when no module of that title is built in.
    const ModuleFactory* find(std::string_view title) const {
        auto it = _factories.find(title);
        return it == _factories.end() || !it->second ? nullptr : &it->second;
    }

  private:
    std::map<std::string, ModuleFactory, std::less<>> _factories;
};

// The modules built into the app.
const ModuleRegistry& productModules();

}  // namespace games
