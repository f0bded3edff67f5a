#pragma once

#include <string>
#include <vector>

#include "games/timeline_shell/shell_config.h"

namespace platform {
class LocalStore;
}

namespace timeline_shell {

// The shell's saved progress, as the module's code reads and changes it. One module is held at a time,
// and each load puts these back to the module's defaults before anything reads them.
struct GameObj {
    static std::string _qloGameId;
    static std::vector<double> _levelScore;
    static std::vector<double> _bestScore;
    static std::vector<bool> _levelCompleted;  // index 0 = the first level; true = it can be chosen

    // The module's defaults (a new load).
    static void reset(const ShellConfig& config);

    // Takes the store's arrays where they hold valid values: each array keeps its default length, each
    // entry of the right type is kept and every other one is the default's; an unlocked level stays
    // unlocked and a level unlocked by default cannot be locked. Logs each array it had to repair.
    // Returns whether the store was already seeded (a true previouslyViewed).
    static bool takeStored(const platform::LocalStore& store, const ShellConfig& config);
    // Writes the three arrays into the store (not flushed).
    static void putInto(platform::LocalStore& store);
};

}  // namespace timeline_shell
