#pragma once

#include "games/common/flow_main.h"

namespace fendrak {

// The classes chapter's document class: the common flow with Fendrak's values, its own play screen
// (the level clip is the screen's art) and its own win and lose screens.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

    int currentLevel() const { return static_cast<int>(vars().LEVEL); }

  protected:
    std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen) override;
};

}  // namespace fendrak
