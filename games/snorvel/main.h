#pragma once

#include "games/common/flow_main.h"

namespace snorvel {

common::FlowDef flowDef();
// The selfie chapter's document class: the common flow with Snorvel's values.
using Main = common::FlowMainOf<flowDef>;

}  // namespace snorvel
