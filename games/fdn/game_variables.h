#pragma once

#include "games/common/game_variables.h"

namespace fdn {

// The state class that the Fendrak and the Tombrel modules both carry. Each module's document holds its
// own instance, so every load starts from fresh values and the two modules never share them.
using GameVariables = common::GameVariables;

}  // namespace fdn
