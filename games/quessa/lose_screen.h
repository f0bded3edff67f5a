#pragma once

#include "games/common/flow_screens.h"

namespace quessa {

// The game-over screen: try again, level select and the three shop buttons; no next.
class LoseScreen : public common::EndScreen {
  protected:
    void initialize() override;
};

}  // namespace quessa
