#pragma once

#include <string>

namespace hub {

// One entry of the achievement table, and the form each stored entry takes.
struct Achievement {
    std::string android;  // the games service's id
    std::string ios;
    std::string amazon;
    bool unlock = false;  // earned
    std::string name;
};

}  // namespace hub
