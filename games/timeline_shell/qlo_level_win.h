#pragma once

#include <string_view>

#include "games/timeline_shell/shell_overlay.h"

namespace timeline_shell {

// The level-complete overlay ("LEVEL COMPLETE"): replay, next (the next level or home) and the level
// select where the module has one. Unlocks the next level and hands the achievement to the host.
class QLOLevelWin : public ShellOverlay {
  public:
    static constexpr std::string_view SYMBOL = "QLOLevelWin";

    explicit QLOLevelWin(const ShellConfig& config);
    // Right after the document added it. score has no effect; level is the level just won.
    void init(double score, int level);

  private:
    void onButton(runtime::TouchEvent& event);
    int _level = 0;
};

}  // namespace timeline_shell
