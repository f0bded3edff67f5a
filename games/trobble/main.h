#pragma once

#include "games/common/flow_main.h"

namespace trobble {

common::FlowDef flowDef();
// The concert chapter's document class: the common flow with Trobble's values.
using Main = common::FlowMainOf<flowDef>;

}  // namespace trobble
