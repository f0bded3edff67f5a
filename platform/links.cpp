#include "platform/links.h"

#include <cctype>
#include <string>

namespace platform {

bool isOpenableLink(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest = 0;
    if (lower.starts_with("http://"))
        rest = 7;
    else if (lower.starts_with("https://"))
        rest = 8;
    else
        return false;
    // The host sits between the scheme and the first of "/?#", after any "user@" and before any ":port".
    std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                       : authority.substr(0, authority.find(':'));
    if (host.empty() || host == "[]") return false;  // an unclosed '[' leaves it empty too
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

}  // namespace platform
