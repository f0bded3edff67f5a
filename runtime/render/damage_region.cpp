#include "runtime/render/damage_region_internal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace runtime {

namespace {

std::int64_t area(const PixelRect& r) {
    return r.isEmpty() ? 0 : std::int64_t(r.w) * r.h;
}

// Pixels that one box over both would redraw beyond the two alone (negative when they overlap much).
std::int64_t mergeCost(const PixelRect& a, const PixelRect& b) {
    return area(unite(a, b)) - area(a) - area(b);
}

// Redrawing a few extra pixels is cheaper than another pass over the display list's clip.
constexpr std::int64_t CHEAP_MERGE = 2048;

}  // namespace

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, bottom - t};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    int r = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || bottom <= t) return {};
    return {l, t, r - l, bottom - t};
}

void DamageRegion::add(PixelRect r) {
    if (r.isEmpty()) return;
    // Each merge can make the box reach another rectangle, so look again until none is close.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < _rects.size(); ++i) {
            if (!intersect(_rects[i], r).isEmpty() || mergeCost(_rects[i], r) <= CHEAP_MERGE) {
                r = unite(_rects[i], r);
                _rects.erase(_rects.begin() + std::ptrdiff_t(i));
                merged = true;
                break;
            }
        }
    }
    _rects.push_back(r);
    while (_rects.size() > _maxRects) {
        std::size_t bi = 0, bj = 1;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < _rects.size(); ++i)
            for (std::size_t j = i + 1; j < _rects.size(); ++j)
                if (std::int64_t c = mergeCost(_rects[i], _rects[j]); c < best) best = c, bi = i, bj = j;
        PixelRect u = unite(_rects[bi], _rects[bj]);
        _rects.erase(_rects.begin() + std::ptrdiff_t(bj));
        _rects.erase(_rects.begin() + std::ptrdiff_t(bi));
        add(u);
    }
}

bool DamageRegion::touches(const PixelRect& r) const {
    for (const PixelRect& d : _rects)
        if (!intersect(d, r).isEmpty()) return true;
    return false;
}

}  // namespace runtime
