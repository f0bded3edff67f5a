#pragma once

#include "games/common/flow_main.h"

namespace hobnix {

// The classroom chapter's document class: the common flow with Hobnix's values and its own play screen.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

  protected:
    std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen) override;
};

}  // namespace hobnix
