#pragma once

#include <cstdint>

namespace runtime {

// One counter for every change that can alter what a display list draws (a transform, visibility, alpha,
// art, text, children, the focus). A renderer that finds it where it was last time knows nothing changed
// and draws nothing; what did change it finds by comparing what it draws.
namespace detail {
inline std::uint64_t displayGenerationCounter = 1;
}
inline std::uint64_t displayGeneration() {
    return detail::displayGenerationCounter;
}
inline void markDisplayChanged() {
    ++detail::displayGenerationCounter;
}

}  // namespace runtime
