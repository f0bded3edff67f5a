#pragma once

#include "app/command_line.h"

namespace app {

// Runs the script on the virtual clock with no window and no sound. 0 when every step passed.
int runHeadless(const CommandLine& cl);

}  // namespace app
