#pragma once

#include "games/common/flow_main.h"

namespace wuzzel {

// The school chapter's document class: the common flow with Wuzzel's values; its levels are numbered
// from 1 and report their end as "gameWin" and "gameLose".
class Main : public common::FlowMain {
  public:
    explicit Main(runtime::Library library);
    static common::FlowDef flowDef();
};

}  // namespace wuzzel
