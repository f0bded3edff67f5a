/*
 * Compile-time values of the wuzzel module: its level count, name, code and achievement id.
 */
#pragma once

#include <string_view>

namespace wuzzel {

struct GameConstants {
    static constexpr int MAX_LEVELS = 2;
    static constexpr std::string_view GAME_NAME = "wuzzel";
    static constexpr std::string_view GAME_CODE = "WZL";
    static constexpr std::string_view ACHIEVEMENT = "ACH_6";
};

}  // namespace wuzzel
