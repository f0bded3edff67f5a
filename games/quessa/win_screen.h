#pragma once

#include "games/common/flow_screens.h"

namespace quessa {

// The level-complete screen: frame 1 of its art after levels 1 to 6, frame 2 after the last; it writes
// the store only when it unlocks a level.
class WinScreen : public common::EndScreen {
  protected:
    void initialize() override;
};

}  // namespace quessa
