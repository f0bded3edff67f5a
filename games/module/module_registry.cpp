/*
 * Keeps the chapters in a vector in the order they are registered, so a chapter's number is its
 * index plus one and the order of the add calls matters. Adding checks nothing; problems() looks
 * over the finished rows and reports what it finds as text.
 */
#include "games/module/module_registry.h"

namespace games {

void ModuleRegistry::add(std::string_view title, std::string_view code, ModuleFactory factory,
                         runtime::ArtTable art, std::span<const std::string_view> sounds) {
    ModuleRow row{std::string(title), std::string(code), std::move(factory), std::move(art), {}};
    // Copies the names into strings the row owns, so the caller's views need not outlive the call.
    row.sounds.assign(sounds.begin(), sounds.end());
    _rows.push_back(std::move(row));
}

void ModuleRegistry::addUnbuilt(std::string_view title, std::string_view code) {
    _rows.push_back({std::string(title), std::string(code), nullptr, {}, {}});
}

// The pointer leads into the vector, so adding another row may invalidate it; the same goes for
// find().
const ModuleRow* ModuleRegistry::chapter(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) > _rows.size()) return nullptr;
    return &_rows[static_cast<std::size_t>(number - 1)];
}

const ModuleRow* ModuleRegistry::find(std::string_view title) const {
    for (const auto& row : _rows)
        if (row.title == title) return &row;
    return nullptr;
}

std::string_view ModuleRegistry::code(int number) const {
    const ModuleRow* row = chapter(number);
    return row ? std::string_view(row->code) : std::string_view("0");
}

std::vector<std::string> ModuleRegistry::problems() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const ModuleRow& row = _rows[i];
        const std::string head = "modules: chapter " + std::to_string(i + 1) + " \"" + row.title + "\": ";
        // Compares with earlier rows only, so a clash is reported once per pair, at the later row.
        // Three rows with one title give 0 + 1 + 2 = 3 lines.
        for (std::size_t j = 0; j < i; ++j) {
            if (_rows[j].title == row.title) out.push_back(head + "title used twice");
            if (_rows[j].code == row.code) out.push_back(head + "code \"" + row.code + "\" used twice");
        }
        // An unbuilt chapter has no art or sounds to check, but its title and code must still be
        // unique.
        if (!row.isBuilt()) continue;
        if (row.art.file != row.title + ".rlib")
            out.push_back(head + "its art table names \"" + row.art.file + "\", not " + row.title + ".rlib");
        if (row.art.requirements.empty()) out.push_back(head + "its art table is empty");
        if (row.sounds.empty()) out.push_back(head + "its sound list is empty");
    }
    return out;
}

ModuleRegistry ModuleRegistry::withoutModules() const {
    ModuleRegistry copy;
    for (const auto& row : _rows) copy.addUnbuilt(row.title, row.code);
    return copy;
}

bool ModuleRegistry::setFactory(std::string_view title, ModuleFactory factory, runtime::ArtTable art) {
    for (auto& row : _rows)
        if (row.title == title) {
            // The row's sound list is left as it was, so a chapter that was unbuilt keeps an empty
            // one, which problems() then reports.
            row.factory = std::move(factory);
            row.art = std::move(art);
            return true;
        }
    return false;
}

}  // namespace games
