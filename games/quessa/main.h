#pragma once

#include "games/common/flow_main.h"

namespace quessa {

// The library chapter's document class: the common flow with Quessa's values and its own play screen.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

    int currentLevel() const { return static_cast<int>(vars().LEVEL); }

  protected:
    std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen) override;
};

}  // namespace quessa
