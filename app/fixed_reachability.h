#pragma once

#include "platform/reachability.h"

namespace app {

// Monitors that answer `online` whatever the network does (--online, --offline): each reports once on
// the clock after it starts.
platform::ReachabilityFactory fixedReachability(bool online);

}  // namespace app
