#pragma once

#include <string_view>

namespace trobble {

struct GameConstants {
    static constexpr int MAX_LEVELS = 2;
    // The module's store; the Snorvel module's store of the same name is its own.
    static constexpr std::string_view GAME_NAME = "Snorvel";
    static constexpr std::string_view GAME_CODE = "TRB";
    static constexpr std::string_view ACHIEVEMENT = "ACH_8";
};

}  // namespace trobble
