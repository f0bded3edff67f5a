#pragma once

#include <array>

namespace hobnix {

struct GameConstants {
    // Seconds on the clock of each level.
    static constexpr std::array<unsigned, 3> LEVEL_TIME = {200, 200, 200};
    static constexpr int MAX_LEVELS = 3;
    static constexpr int PRANKS_PER_LEVEL = 3;
};

}  // namespace hobnix
