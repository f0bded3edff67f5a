#pragma once

#include "games/common/flow_main.h"

namespace hobnix {

common::FlowDef flowDef();
// The classroom chapter's document class: the common flow with Hobnix's values and its own play screen.
using Main = common::FlowMainOf<flowDef>;

}  // namespace hobnix
