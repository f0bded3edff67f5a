#pragma once

#include "games/common/flow_main.h"

namespace wuzzel {

common::FlowDef flowDef();
// The school chapter's document class: the common flow with Wuzzel's values; its levels are numbered
// from 1 and report their end as "gameWin" and "gameLose".
using Main = common::FlowMainOf<flowDef>;

}  // namespace wuzzel
