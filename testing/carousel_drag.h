#pragma once

#include <string_view>

#include "testing/harness.h"

namespace testing {

// Drags the hub's carousel strip until the tile's middle is on the stage, as a finger would, holding still
// before letting go so the strip does not glide on. Fails when there is no tile at the path.
StepResult bringIntoView(Harness& h, std::string_view tilePath);

}  // namespace testing
