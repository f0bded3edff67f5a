// Downloaded pictures (promotion images) as the image loader decodes them.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/http.h"
#include "platform/png_decode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto decoded = platform::decodePng(fuzz::bytesOf(data, size), platform::Http::MAX_IMAGE_SIDE,
                                       platform::Http::MAX_IMAGE_SIDE);
    // A result that holds no bitmap is an accepted outcome and ends the run.
    if (auto* bitmap = std::get_if<std::shared_ptr<runtime::BitmapData>>(&decoded)) {
        const auto& b = **bitmap;
        // The sides are tested first because a negative int turns huge as size_t. A 3 by 2 picture
        // must hold exactly 6 pixels.
        if (b.width <= 0 || b.height <= 0 || b.pixels.size() != std::size_t(b.width) * std::size_t(b.height))
            std::abort();
    }
    return 0;
}
