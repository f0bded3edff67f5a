#pragma once

#include <string_view>
#include <vector>

namespace timeline_shell {

// What differs between the timeline modules built on the shell. Everything else is the same code.
struct ShellConfig {
    std::string_view gameCode;   // begins the overlays' analytics events: "PLB - Win (1)"
    std::string_view storeName;  // the module's local store, GameObj::_qloGameId

    // Store defaults, written on the first run.
    std::vector<double> levelScore;
    std::vector<double> bestScore;
    std::vector<bool> levelCompleted;  // index 0 = the first level
    // True: frame 1's script seeds or loads the store (createAssets); false: the constructor does.
    bool seedsOnFirstFrame = false;

    // The levels of the game timeline, numbered firstLevel to lastLevel. A module with one level treats
    // every win as a win of its last level.
    int firstLevel = 1;
    int lastLevel = 1;
    // startLevel of this level goes through the frame "instruction" and leaves `level` alone; 0: none.
    int instructionLevel = 0;
    // Play again from either overlay restarts this level through startLevel; 0: the level played.
    int replayLevel = 0;

    // The level select overlay, the overlays' select_btn and DocumentClass::cameFrom.
    bool hasLevelSelect = false;
    // A win unlocks the next level in the store and flushes it.
    bool unlocksNextLevel = false;

    std::string_view overlayMusic;           // looped while an overlay is shown
    std::string_view playAgainButton;        // the instance name of the overlays' play-again button
    std::string_view achievement;            // handed to the host on a win of the last level
    bool achievementBeforeRequests = false;  // before or after the overlay's three stage requests
    bool endScreenFirst = false;             // "End Screen" before or after the game's own event
    int loggedLevel = 0;                     // the level in the event names; 0: the level played

    bool isSingleLevel() const { return firstLevel == lastLevel; }
    bool isLastLevel(int level) const { return isSingleLevel() || level >= lastLevel; }
    int levelCount() const { return lastLevel - firstLevel + 1; }
};

}  // namespace timeline_shell
