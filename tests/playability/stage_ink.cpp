#include "tests/playability/stage_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "runtime/display/display_object_container.h"
#include "runtime/text/text_field.h"

namespace playability {

namespace {

// A pixel counts as the object's ink where it is at least half opaque (HALF: the most its colours on white
// and on black differ by), and as its solid ink where it lets almost nothing through (OPAQUE). Art over a
// text covers a pixel where it moves some channel by more than COVERS, so faint glows and shadows do not.
// An object shows at a pixel of its solid ink where the frame has its colour, within SAME, or where hiding
// it moves a channel by more than SHOWS.
constexpr int HALF = 127;
constexpr int OPAQUE = 24;
constexpr int COVERS = 64;
constexpr int SAME = 24;
constexpr int SHOWS = 8;
// A pixel of ink reads where its luminance contrast with some pixel of the ground within REACH of it is at
// least LEGIBLE: white on a yellow sweet is about 1.4, white on mid grey about 4. REACH spans a shadow's
// offset.
constexpr double LEGIBLE = 1.5;
constexpr int REACH = 3;
// Art over this share of its holder is an overlay of it (a shadow or a frame may stand out of it).
constexpr double OVERLAY_SHARE = 0.9;

// A pixel of the renderer's image; the image holds the whole stage, so no bounds check.
std::uint32_t at(const runtime::Renderer& r, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(r.pixels()) +
                                                  static_cast<std::size_t>(y) * r.stride())[x];
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

// Relative luminance of an opaque pixel, from its sRGB channels.
double luminance(std::uint32_t argb) {
    auto linear = [](std::uint32_t c) {
        double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((argb >> 16) & 0xFF) + 0.7152 * linear((argb >> 8) & 0xFF) +
           0.0722 * linear(argb & 0xFF);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

runtime::PixelRect pixelBox(const runtime::Rect& r, int width, int height) {
    int x0 = std::max(0, static_cast<int>(r.x) - 1), y0 = std::max(0, static_cast<int>(r.y) - 1);
    int x1 = std::min(width, static_cast<int>(r.right()) + 2),
        y1 = std::min(height, static_cast<int>(r.bottom()) + 2);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const runtime::Rect& a, const runtime::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

runtime::Rect clipped(const runtime::Rect& a, const runtime::Rect& b) {
    double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

double area(const runtime::Rect& r) {
    return r.isEmpty() ? 0 : r.width * r.height;
}

// A text drawn over a copy of itself is that copy's face, the copy its shadow.
bool sameText(const runtime::DisplayObject& a, const runtime::DisplayObject& b) {
    auto* ta = dynamic_cast<const runtime::TextField*>(&a);
    auto* tb = dynamic_cast<const runtime::TextField*>(&b);
    return ta && tb && ta->text() == tb->text();
}

// The art drawn after the object that can reach its pixels: the later siblings of the object and of each
// of its holders, up to the layer of the stage it lies in. False when one of them is an overlay: the one
// named, or art that covers nearly all of the holder it lies in (so much of it as is on the stage), as a
// dimmed popup covers the screen or a lock a locked card.
bool laterArt(runtime::DisplayObject& object, const runtime::Stage& stage,
              const runtime::DisplayObject* overlay,
              const std::function<bool(const runtime::DisplayObject&)>& drawsSomething,
              std::vector<runtime::DisplayObject*>& out) {
    const runtime::Rect box = object.getBounds(nullptr);
    const runtime::Rect onStage{0, 0, static_cast<double>(stage.stageWidth()),
                                static_cast<double>(stage.stageHeight())};
    // False when the art is or holds the named overlay over the object; a holder of it counts by its other
    // parts.
    std::function<bool(runtime::DisplayObject&)> add = [&](runtime::DisplayObject& later) {
        if (!later.visible() || later.alpha() <= 0 || sameText(later, object)) return true;
        if (!overlaps(later.getBounds(nullptr), box)) return true;
        if (&later == overlay) return false;
        auto* c = later.asContainer();
        if (overlay && c && c->contains(overlay)) {
            for (auto& child : c->children())
                if (!add(*child)) return false;
            return true;
        }
        out.push_back(&later);
        return true;
    };
    for (runtime::DisplayObject* o = &object; o->parent() && o->parent() != &stage; o = o->parent()) {
        runtime::Rect holder = clipped(o->parent()->getBounds(nullptr), onStage);
        // A holder of the object that fills its own holder is a backdrop: what the screen puts over it,
        // a menu over a room, is meant to lie there.
        if (o != &object && area(clipped(o->getBounds(nullptr), holder)) >= OVERLAY_SHARE * area(holder) &&
            drawsSomething(*o))
            break;
        auto& siblings = o->parent()->children();
        auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == o; });
        for (auto it = at + 1; it != siblings.end(); ++it) {
            runtime::DisplayObject& later = **it;
            if (!later.visible() || later.alpha() <= 0) continue;
            runtime::Rect b = later.getBounds(nullptr);
            if (overlaps(b, box) && area(clipped(b, holder)) >= OVERLAY_SHARE * area(holder) &&
                drawsSomething(later))
                return false;
            if (!add(later)) return false;
        }
    }
    return true;
}

}  // namespace

StageInk::StageInk(const runtime::Stage& stage)
    : _stage(stage),
      _scene({.width = stage.stageWidth(), .height = stage.stageHeight()}),
      _alone({.width = stage.stageWidth(), .height = stage.stageHeight(), .damageTracking = false}) {}

void StageInk::frame() {
    _scene.render(_stage);
    _frame.resize(static_cast<std::size_t>(_scene.width()) * _scene.height());
    for (int y = 0; y < _scene.height(); ++y)
        std::memcpy(
            &_frame[static_cast<std::size_t>(y) * _scene.width()],
            reinterpret_cast<const char*>(_scene.pixels()) + static_cast<std::size_t>(y) * _scene.stride(),
            sizeof(std::uint32_t) * _scene.width());
}

bool StageInk::drawsAnything(const runtime::DisplayObject& object) {
    runtime::PixelRect box = pixelBox(object.getBounds(nullptr), _alone.width(), _alone.height());
    for (std::uint32_t background : {0xFFFFFFu, 0x000000u}) {
        _alone.setBackground(background);
        _alone.render(object);
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                if ((at(_alone, x, y) & 0xFFFFFF) != background) return true;
    }
    return false;
}

StageInk::Mask StageInk::inkOf(const runtime::DisplayObject& object, int seeThrough) {
    Mask mask;
    mask.box = pixelBox(object.getBounds(nullptr), _alone.width(), _alone.height());
    if (mask.box.isEmpty()) return mask;
    // On white and on black: what differs between the two is where the object lets the background through.
    std::vector<std::uint32_t> onWhite;
    onWhite.reserve(static_cast<std::size_t>(mask.box.w) * mask.box.h);
    _alone.setBackground(0xFFFFFF);
    _alone.render(object);
    for (int y = mask.box.y; y < mask.box.y + mask.box.h; ++y)
        for (int x = mask.box.x; x < mask.box.x + mask.box.w; ++x) onWhite.push_back(at(_alone, x, y));
    _alone.setBackground(0x000000);
    _alone.render(object);
    mask.ink.resize(onWhite.size());
    mask.colour = onWhite;
    std::size_t i = 0;
    for (int y = mask.box.y; y < mask.box.y + mask.box.h; ++y)
        for (int x = mask.box.x; x < mask.box.x + mask.box.w; ++x, ++i) {
            bool inked = channelGap(onWhite[i], at(_alone, x, y)) <= seeThrough;
            mask.ink[i] = inked;
            mask.count += inked;
        }
    return mask;
}

int StageInk::changedWithout(const std::vector<runtime::DisplayObject*>& hidden, const Mask& mask, int gap) {
    for (auto* o : hidden) o->setVisible(false);
    _scene.render(_stage);
    for (auto* o : hidden) o->setVisible(true);
    int changed = 0;
    std::size_t i = 0;
    for (int y = mask.box.y; y < mask.box.y + mask.box.h; ++y)
        for (int x = mask.box.x; x < mask.box.x + mask.box.w; ++x, ++i)
            if (mask.ink[i] &&
                channelGap(at(_scene, x, y), _frame[static_cast<std::size_t>(y) * _scene.width() + x]) > gap)
                ++changed;
    return changed;
}

InkShare StageInk::shown(runtime::DisplayObject& object) {
    // A pixel of its solid ink shows where the frame has the object's own colour, or where hiding the
    // object changes the frame (a glow over it). Either alone misleads: a copy of the same drawing beneath
    // looks alike when the object is hidden, and a glow over it changes its colour.
    Mask mask = inkOf(object, OPAQUE);
    InkShare out;
    out.inked = mask.count;
    if (!mask.count) return out;
    std::vector<std::uint8_t> same(mask.ink.size());
    std::size_t i = 0;
    for (int y = mask.box.y; y < mask.box.y + mask.box.h; ++y)
        for (int x = mask.box.x; x < mask.box.x + mask.box.w; ++x, ++i)
            same[i] =
                mask.ink[i] &&
                channelGap(mask.colour[i], _frame[static_cast<std::size_t>(y) * _scene.width() + x]) <= SAME;
    Mask rest = mask;
    for (std::size_t k = 0; k < same.size(); ++k) rest.ink[k] = mask.ink[k] && !same[k];
    out.counted =
        static_cast<int>(std::count(same.begin(), same.end(), 1)) + changedWithout({&object}, rest, SHOWS);
    return out;
}

std::optional<InkShare> StageInk::coveredOver(runtime::DisplayObject& object,
                                              const runtime::DisplayObject* overlay) {
    std::vector<runtime::DisplayObject*> later;
    // A tap area over the whole screen is no overlay: it draws nothing.
    // The same screens are asked about for every text: each is drawn once while it lives.
    auto drawsSomething = [&](const runtime::DisplayObject& o) {
        auto& known = _drawsSomething[&o];
        if (known.first.lock().get() != &o) known = {o.weak_from_this(), drawsAnything(o)};
        return known.second;
    };
    if (!laterArt(object, _stage, overlay, drawsSomething, later)) return std::nullopt;
    if (later.empty()) return InkShare{};
    Mask mask = inkOf(object, HALF);
    InkShare out;
    out.inked = mask.count;
    if (!mask.count) return out;
    out.counted = changedWithout(later, mask, COVERS);
    if (!out.counted) return out;
    // Named by the innermost piece of art that covers most.
    std::vector<runtime::DisplayObject*> candidates = later;
    while (!candidates.empty()) {
        runtime::DisplayObject* best = nullptr;
        int most = 0;
        for (auto* o : candidates)
            if (int n = changedWithout({o}, mask, COVERS); n > most) most = n, best = o;
        if (!best) break;
        out.by = best->path();
        candidates.clear();
        if (auto* c = best->asContainer())
            for (auto& child : c->children())
                if (child->visible()) candidates.push_back(child.get());
    }
    return out;
}

InkShare StageInk::unreadable(runtime::DisplayObject& object) {
    // A text with a copy of itself drawn over it is that copy's shadow, not read on its own.
    if (auto* holder = object.parent()) {
        auto& siblings = holder->children();
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
        for (++it; it != siblings.end(); ++it)
            if ((*it)->visible() && sameText(**it, object) &&
                overlaps((*it)->getBounds(nullptr), object.getBounds(nullptr)))
                return {};
    }
    Mask mask = inkOf(object, OPAQUE);
    InkShare out;
    out.inked = mask.count;
    if (!mask.count) return out;
    // The ground is what lies beneath: the object and everything drawn after it are hidden.
    std::vector<runtime::DisplayObject*> hidden{&object};
    for (runtime::DisplayObject* o = &object; o->parent(); o = o->parent()) {
        auto& siblings = o->parent()->children();
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == o; });
        for (++it; it != siblings.end(); ++it)
            if ((*it)->visible()) hidden.push_back(it->get());
    }
    for (auto* o : hidden) o->setVisible(false);
    _scene.render(_stage);
    for (auto* o : hidden) o->setVisible(true);
    // The ground's luminance over the box and as far around it as a pixel reaches.
    const runtime::PixelRect& b = mask.box;
    const int w = _scene.width(), h = _scene.height();
    int x0 = std::max(0, b.x - REACH), y0 = std::max(0, b.y - REACH);
    int x1 = std::min(w, b.x + b.w + REACH), y1 = std::min(h, b.y + b.h + REACH);
    std::vector<double> ground(static_cast<std::size_t>(x1 - x0) * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            ground[static_cast<std::size_t>(y - y0) * (x1 - x0) + (x - x0)] = luminance(at(_scene, x, y));
    std::size_t i = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x, ++i) {
            if (!mask.ink[i]) continue;
            double ink = luminance(mask.colour[i]), best = 0;
            for (int gy = std::max(y0, y - REACH); gy < std::min(y1, y + REACH + 1) && best < LEGIBLE; ++gy)
                for (int gx = std::max(x0, x - REACH); gx < std::min(x1, x + REACH + 1); ++gx)
                    best = std::max(
                        best,
                        contrast(ink, ground[static_cast<std::size_t>(gy - y0) * (x1 - x0) + (gx - x0)]));
            out.counted += best < LEGIBLE;
        }
    return out;
}

}  // namespace playability
