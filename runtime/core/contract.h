#pragma once

#include <string_view>

#include "runtime/core/log.h"

// Programmer mistakes the runtime refuses (a child added to itself, a goto to frame 0, a listener on a
// dead clip). RT_ASSERT(condition, what) is the condition; in debug and sanitizer builds a failed one also
// logs "contract: " + what as an error line, so the test that made the mistake fails. `what` is only
// evaluated then. Release builds refuse without a word.
#ifdef RUMBLETON_CONTRACTS
#define RT_ASSERT(condition, what) \
    ((condition) ? true : (::runtime::logError(std::string("contract: ") + (what)), false))
#else
#define RT_ASSERT(condition, what) static_cast<bool>(condition)
#endif
