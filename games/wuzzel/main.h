#pragma once

#include "games/common/flow_main.h"

namespace wuzzel {

// The school chapter's document class: the common flow with Wuzzel's values and its own play and end
// screens.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();

  protected:
    std::shared_ptr<kit::BaseScreen> makeScreen(Screen screen) override;
};

}  // namespace wuzzel
