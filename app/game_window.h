#pragma once

#include "app/command_line.h"

namespace app {

// The game in a resizable window on real time until the window closes or the app asks to exit. Non-zero
// with a message when there is no display.
int runWindow(const CommandLine& cl);

}  // namespace app
