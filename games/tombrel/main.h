#pragma once

#include "games/common/flow_main.h"

namespace tombrel {

// The coffee-shop chapter's document class: the common flow with Tombrel's values and its own play screen.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

  protected:
    std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen) override;
};

}  // namespace tombrel
