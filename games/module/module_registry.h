#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/art_check.h"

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

// One chapter of the carousel and the module it loads.
struct ModuleRow {
    std::string title;                // the module's name; its library is assets/<title>.rlib
    std::string code;                 // keys the chapter's hint row and begins its analytics events ("TRB")
    ModuleFactory factory;            // empty while the chapter's module is not built: its tile loads nothing
    runtime::ArtTable art;            // what the module's code needs in its library
    std::vector<std::string> sounds;  // every linkage name of a sound the module plays

    bool isBuilt() const { return static_cast<bool>(factory); }
};

// The game modules the hub can load, in chapter order: tile N loads row N. The hub, the art checker and
// the tests walk the same rows, so a module is registered together with what it needs of its art.
class ModuleRegistry {
  public:
    // A built module. Its art table must name its own library and its sound list every sound it plays;
    // the registry test and the art checker hold every row to that.
    void add(std::string_view title, std::string_view code, ModuleFactory factory, runtime::ArtTable art,
             std::span<const std::string_view> sounds);
    // A chapter whose module is not built yet.
    void addUnbuilt(std::string_view title, std::string_view code);

    std::span<const ModuleRow> rows() const { return _rows; }
    // Row of chapter 1 to rows().size(); null for any other number.
    const ModuleRow* chapter(int number) const;
    // Null when no row has that title.
    const ModuleRow* find(std::string_view title) const;
    // The game code of a chapter; "0" (no chapter, matching no hint row) for any other number.
    std::string_view code(int chapter) const;

    // What is wrong with the rows themselves, one line each: a title or code used twice, a built module
    // whose art table is empty, names another library or lists no sounds. Empty when all is well.
    std::vector<std::string> problems() const;

    // For tests: the same chapters with no module built.
    ModuleRegistry withoutModules() const;
    // For tests: puts a stand-in module behind a chapter's title, with what it needs of its library
    // (nothing unless given); false when no row has the title.
    bool setFactory(std::string_view title, ModuleFactory factory, runtime::ArtTable art = {});

  private:
    std::vector<ModuleRow> _rows;
};

}  // namespace games
