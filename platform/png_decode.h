#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/display/bitmap.h"

namespace platform {

// A downloaded picture: the pixels (premultiplied ARGB32), or why not in a few words.
using PngDecoding = std::variant<std::shared_ptr<runtime::BitmapData>, std::string>;

// The header's size is checked before decoding, so a tiny file cannot claim a canvas larger than
// maxWidth x maxHeight.
PngDecoding decodePng(std::string_view bytes, std::uint32_t maxWidth, std::uint32_t maxHeight);

}  // namespace platform
