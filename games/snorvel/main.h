#pragma once

#include "games/common/flow_main.h"

namespace snorvel {

// The selfie chapter's document class: the common flow with Snorvel's values.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();
};

}  // namespace snorvel
