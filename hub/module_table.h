#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hub {

// The game modules in chapter order: tile N loads entry N - 1.
struct ModuleEntry {
    std::string_view title;  // the module's name; its library file is moduleFile(title)
    std::string_view code;   // keys the chapter's hint row and prefixes its analytics events
};

constexpr int CHAPTERS = 10;

constexpr std::array<ModuleEntry, CHAPTERS> MODULES = {{
    {"Tombrel", "TMB"},
    {"Quessa", "QSA"},
    {"Dovrin", "DVN"},
    {"Kelbrin", "KLB"},
    {"Snorvel", "SNV"},
    {"Fendrak", "FDN"},
    {"Trobble", "TRB"},
    {"Wuzzel", "WZL"},
    {"Plimbo", "PLB"},
    {"Hobnix", "HBX"},
}};

// The game codes by chapter number; entry 0 stands for no chapter and matches no hint row.
constexpr std::array<std::string_view, CHAPTERS + 1> Name = {"0",   "TMB", "QSA", "DVN", "KLB", "SNV",
                                                             "FDN", "TRB", "WZL", "PLB", "HBX"};

// The code of chapter 1 to 10; "0" for anything else.
constexpr std::string_view gameCode(int chapter) {
    return chapter >= 1 && chapter <= CHAPTERS ? Name[static_cast<std::size_t>(chapter)] : Name[0];
}

// The library file of a module, relative to the app's folder.
inline std::string moduleFile(std::string_view title) {
    return "assets/" + std::string(title) + ".rlib";
}

}  // namespace hub
