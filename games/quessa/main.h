#pragma once

#include "games/common/flow_main.h"

namespace quessa {

common::FlowDef flowDef();
// The library chapter's document class: the common flow with Quessa's values and its own play screen.
using Main = common::FlowMainOf<flowDef>;

}  // namespace quessa
