#pragma once

#include "games/common/flow_main.h"

namespace trobble {

// The concert chapter's document class: the common flow with Trobble's values.
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();
};

}  // namespace trobble
