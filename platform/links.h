#pragma once

#include <string_view>

namespace platform {

// Opens an address outside the app (the browser or the store).
class Links {
  public:
    virtual ~Links() = default;
    // Only http and https addresses; anything else is refused with a log line. False when refused or the
    // opener could not start.
    virtual bool open(std::string_view url) = 0;
};

// An absolute http or https address with a host and no blanks or control characters: safe to hand to an
// opener as one argument.
bool isOpenableLink(std::string_view url);

}  // namespace platform
