#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/common/hint_panel.h"
#include "runtime/display/display_object_container.h"

namespace common {

// "3:40" for 220, "1:05" for 65, "0:09" for 9; negative counts as 0.
std::string clockText(int secondsLeft);

struct PlayHudDef {
    std::string_view clockPath = "time_tf";  // the clock's text field, by instance path
    HintPanelDef panel = {};
    bool logsTime = true;  // each clock text also goes to the debug output
};

// The head-up display of a level: the clock, the hint button with its label, and the hint panel in it.
// Looks its parts up by instance path at each call, so it never holds a dead instance.
class PlayHud {
  public:
    explicit PlayHud(std::weak_ptr<runtime::DisplayObjectContainer> root = {}, PlayHudDef def = {});

    // Labels the hint button; returns the button for its owner to listen on (null without one).
    runtime::DisplayObjectContainer* labelHintButton(std::string_view label) const;
    void showTime(int secondsLeft) const;
    // A clock text of the level's own, such as the one it shows at time-out.
    void setClockText(std::string_view text) const;

    HintPanel& hint() { return _hint; }

  private:
    std::weak_ptr<runtime::DisplayObjectContainer> _root;
    PlayHudDef _def;
    HintPanel _hint;
};

}  // namespace common
