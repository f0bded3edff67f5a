#pragma once

#include <string_view>

namespace dovrin {

struct GameConstants {
    static constexpr unsigned MAX_LEVELS = 4;
    // The module's local store.
    static constexpr std::string_view GAME_ID = "gameId";
    // Stage requests the hub does not hear; sent all the same, they change nothing.
    static constexpr const char* SHOWTOPBANNER = "SHOWTOPBANNER";
    static constexpr const char* RATEAPP = "RATEAPP";
};

}  // namespace dovrin
