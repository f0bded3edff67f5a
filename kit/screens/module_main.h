#pragma once

#include <string_view>

#include "kit/screens/main_screen.h"

namespace kit {

// The base of each screen-flow module's document class `Main`: the host of the module's screens, and what
// a screen reaches as its container (to move on with addScreen, and to report the final win). The loader
// builds it inside the module's scope: its start and everything that follows run there, and so find the
// module's own sound manager.
class ModuleMain : public MainScreen {
  public:
    // With a host, unlocks the achievement through it; without one, does nothing.
    virtual void unlockAchievement(std::string_view str) = 0;
};

}  // namespace kit
