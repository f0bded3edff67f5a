#pragma once

#include <string>
#include <string_view>

#include "runtime/display/graphics.h"

namespace runtime {

// Draws SVG path data (M L H V C Q Z, absolute and relative, implicit repeats) into g. On bad data returns
// false with error set to what and where (such as `command 'A' at 12 is not supported`); g may then hold
// the part drawn before the fault.
bool appendPathData(std::string_view data, Graphics& g, std::string& error);

}  // namespace runtime
