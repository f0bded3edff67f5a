#pragma once

#include "games/common/flow_main.h"

namespace fendrak {

// The classes chapter's document class: the common flow with Fendrak's values: the level clip is the
// play screen's art, and the outcome is logged before the end screen builds.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

    int currentLevel() const { return static_cast<int>(vars().LEVEL); }
};

}  // namespace fendrak
