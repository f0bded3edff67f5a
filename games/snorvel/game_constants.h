#pragma once

#include <string_view>

namespace snorvel {

struct GameConstants {
    static constexpr int MAX_LEVELS = 2;
    // The module's store; the Trobble module's store of the same name is its own.
    static constexpr std::string_view GAME_NAME = "Snorvel";
    static constexpr std::string_view GAME_CODE = "SNV";
    static constexpr std::string_view ACHIEVEMENT = "ACH_7";
};

}  // namespace snorvel
