#pragma once

#include <array>
#include <string_view>

namespace tombrel {

struct GameConstants {
    // Seconds on the clock of each level.
    static constexpr std::array<unsigned, 2> LEVEL_TIME = {220, 220};
    static constexpr int MAX_LEVELS = 2;
    static constexpr std::string_view GAME_NAME = "tombrel";
    static constexpr std::string_view GAME_CODE = "TMB";
    static constexpr std::string_view ACHIEVEMENT = "ACH_9";
};

}  // namespace tombrel
