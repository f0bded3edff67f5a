/*
 * Holds the chapter's fixed identifiers, which repeat values flowDef() also gives; change both
 * together.
 */
#pragma once

#include <string_view>

namespace fendrak {

struct GameConstants {
    static constexpr int MAX_LEVELS = 3;
    static constexpr std::string_view GAME_NAME = "glombery";
    static constexpr std::string_view GAME_CODE = "FDN";
    static constexpr std::string_view ACHIEVEMENT = "ACH_3";
};

}  // namespace fendrak
