#pragma once

#include <string_view>

#include "games/timeline_shell/shell_overlay.h"

namespace timeline_shell {

// The level select: one two-frame button per level (frame 1 playable, frame 2 locked), named level_1 to
// level_N. Starts itself when it reaches the stage; no back control, no stage requests, no analytics.
class QLOLevelSelect : public ShellOverlay {
  public:
    static constexpr std::string_view SYMBOL = "QLOLevelSelect";
    static constexpr std::string_view FALLBACK_TITLE = "LEVEL SELECT";

    explicit QLOLevelSelect(const ShellConfig& config);

  private:
    void start();
    void onLevel(runtime::TouchEvent& event);
    bool _started = false;
};

}  // namespace timeline_shell
