#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Percent-encodes every byte except A-Z a-z 0-9 - . _ ~ (so a space becomes %20).
std::string urlEncode(std::string_view text);

// application/x-www-form-urlencoded: "k1=v1&k2=v2", names and values through urlEncode.
using FormField = std::pair<std::string, std::string>;
std::string formEncode(std::span<const FormField> fields);

}  // namespace platform
