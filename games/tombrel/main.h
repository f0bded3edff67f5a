#pragma once

#include "games/common/flow_main.h"

namespace tombrel {

common::FlowDef flowDef();
// The coffee-shop chapter's document class: the common flow with Tombrel's values and its own play
// screen.
using Main = common::FlowMainOf<flowDef>;

}  // namespace tombrel
