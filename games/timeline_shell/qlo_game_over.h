#pragma once

#include <string_view>

#include "games/timeline_shell/shell_overlay.h"

namespace timeline_shell {

// The lose overlay ("GAME OVER"): replay, and the level select where the module has one.
class QLOGameOver : public ShellOverlay {
  public:
    static constexpr std::string_view SYMBOL = "QLOGameOver";

    explicit QLOGameOver(const ShellConfig& config);
    // Right after the document added it. gType and val have no effect; lvl is the level lost.
    void init(std::string_view gType, bool val, int lvl);

  private:
    void onButton(runtime::TouchEvent& event);
};

}  // namespace timeline_shell
