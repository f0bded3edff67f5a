#pragma once

namespace wuzzel {

// The module's own event names; none of them bubbles.
struct GameEvent {
    // A level dispatches one of these on itself when it ends.
    static constexpr const char* GAME_WIN = "gameWin";
    static constexpr const char* GAME_LOSE = "gameLose";
    // The teacher controller, when something was dropped on the standing teacher.
    static constexpr const char* ITEM_USED = "itemUsed";
};

}  // namespace wuzzel
