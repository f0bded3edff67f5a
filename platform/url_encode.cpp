/*
 * Percent-encodes text byte by byte and joins encoded pairs into a form body.
 */
#include "platform/url_encode.h"

namespace platform {

std::string urlEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, because a negative char would index outside HEX. The UTF-8 bytes C3 A9 become
        // "%C3%A9".
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

std::string formEncode(std::span<const FormField> fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least '=', so out is empty only before the first.
        if (!out.empty()) out += '&';
        out += urlEncode(name);
        out += '=';
        out += urlEncode(value);
    }
    return out;
}

}  // namespace platform
