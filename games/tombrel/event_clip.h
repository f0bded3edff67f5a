#pragma once

#include "games/common/prank_clip.h"

namespace tombrel {

// A prank clip: stops and one-shot sounds as its table row says; its last stop also tells its parent
// container that the animation is over.
class EventClip : public common::PrankClip {
  public:
    // def must outlive the clip (the tables are constants).
    explicit EventClip(const common::PrankClipDef& def);
};

}  // namespace tombrel
