#pragma once

#include <array>

namespace tombrel {

struct GameConstants {
    // Seconds on the clock of each level.
    static constexpr std::array<unsigned, 2> LEVEL_TIME = {220, 220};
    static constexpr int MAX_LEVELS = 2;
};

}  // namespace tombrel
