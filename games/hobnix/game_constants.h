#pragma once

#include <array>
#include <string_view>

namespace hobnix {

struct GameConstants {
    // Seconds on the clock of each level.
    static constexpr std::array<unsigned, 3> LEVEL_TIME = {200, 200, 200};
    static constexpr int MAX_LEVELS = 3;
    static constexpr int PRANKS_PER_LEVEL = 3;
    static constexpr std::string_view GAME_NAME = "hobnix";
    static constexpr std::string_view GAME_CODE = "HBX";
    static constexpr std::string_view ACHIEVEMENT = "ACH_1";
};

}  // namespace hobnix
