#pragma once

#include "games/common/flow_main.h"

namespace fendrak {

common::FlowDef flowDef();
// The classes chapter's document class: the common flow with Fendrak's values: the level clip is the
// play screen's art, and the outcome is logged before the end screen builds.
using Main = common::FlowMainOf<flowDef>;

}  // namespace fendrak
