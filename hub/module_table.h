#pragma once

#include <string>
#include <string_view>

namespace hub {

// The carousel's chapter tiles; tile N loads row N of the module registry.
constexpr int CHAPTERS = 10;

// The library file of a module, relative to the app's folder.
inline std::string moduleFile(std::string_view title) {
    return "assets/" + std::string(title) + ".rlib";
}

}  // namespace hub
