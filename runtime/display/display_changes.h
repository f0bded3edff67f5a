#pragma once

#include <cstdint>

namespace runtime {

// One counter for every change that can alter what a display list draws (a transform, visibility, alpha,
// art, text, children, the focus). A renderer that finds it where it was last time knows nothing changed
// and draws nothing; what did change it finds by comparing what it draws.
namespace detail {
inline std::uint64_t displayGenerationCounter = 1;
inline std::uint64_t treeGenerationCounter = 1;
}  // namespace detail
inline std::uint64_t displayGeneration() {
    return detail::displayGenerationCounter;
}
inline void markDisplayChanged() {
    ++detail::displayGenerationCounter;
}
// A second counter for changes of the tree itself (a child added, removed or restacked): a list of the
// tree's objects in display order stays right while it stands.
inline std::uint64_t treeGeneration() {
    return detail::treeGenerationCounter;
}
inline void markTreeChanged() {
    ++detail::treeGenerationCounter;
    markDisplayChanged();
}

}  // namespace runtime
