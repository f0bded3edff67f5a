#pragma once

#include <cstddef>
#include <vector>

#include "runtime/render/renderer.h"

namespace runtime {

// The parts of an image a frame must redraw, as a few rectangles. Rectangles that overlap, or lie so close
// that one box costs little more than two, become one; past a limit the cheapest pairs merge, so a frame
// never clips to a long list.
class DamageRegion {
  public:
    explicit DamageRegion(std::size_t maxRects = 16) : _maxRects(maxRects) {}

    void clear() { _rects.clear(); }
    void add(PixelRect r);
    bool isEmpty() const { return _rects.empty(); }
    bool touches(const PixelRect& r) const;
    const std::vector<PixelRect>& rects() const { return _rects; }

  private:
    std::vector<PixelRect> _rects;
    std::size_t _maxRects;
};

PixelRect unite(const PixelRect& a, const PixelRect& b);
PixelRect intersect(const PixelRect& a, const PixelRect& b);

}  // namespace runtime
