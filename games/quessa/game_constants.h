#pragma once

#include <array>

namespace quessa {

struct RegPoint {
    double x;
    double y;
};

struct GameConstants {
    // Seconds on the clock of each level.
    static constexpr std::array<int, 7> LEVEL_TIME = {60, 60, 60, 60, 60, 60, 60};
    static constexpr int TOTAL_LEVELS = 7;
    // Where the play screen places each level clip.
    static constexpr std::array<RegPoint, 7> UI_REG_POINTS = {
        {{427, 300}, {404, 300}, {404, 300}, {404, 300}, {404, 300}, {404, 300}, {404, 300}}};
};

}  // namespace quessa
