#include "runtime/render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/log.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/render/damage_region_internal.h"
#include "runtime/render/png_file.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_layout_internal.h"

namespace runtime {

namespace {

constexpr int MAX_SIZE = 16384;

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          alpha);
}

bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

void setFillSource(cairo_t* cr, const Fill& fill, double alpha) {
    if (fill.kind == Fill::Kind::Solid) return setColor(cr, fill.color, fill.alpha * alpha);
    double radius = std::hypot(fill.to.x - fill.from.x, fill.to.y - fill.from.y);
    if (!finite(fill.from.x, fill.from.y) || !std::isfinite(radius) || fill.stops.empty()) {
        // A broken pattern would put the whole frame's context into an error state; show the first colour.
        if (fill.stops.empty()) return setColor(cr, fill.color, fill.alpha * alpha);
        return setColor(cr, fill.stops.front().color, fill.stops.front().alpha * alpha);
    }
    cairo_pattern_t* p =
        fill.kind == Fill::Kind::Linear
            ? cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y)
            : cairo_pattern_create_radial(fill.from.x, fill.from.y, 0, fill.from.x, fill.from.y, radius);
    for (const GradientStop& s : fill.stops) {
        std::uint32_t c = s.color;
        cairo_pattern_add_color_stop_rgba(p, std::clamp(s.ratio, 0.0, 1.0), ((c >> 16) & 0xff) / 255.0,
                                          ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0,
                                          std::clamp(s.alpha, 0.0, 1.0) * alpha);
    }
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Objects whose content is one compositing step take their alpha directly instead of an offscreen group.
bool paintsOnce(const DisplayObject& o) {
    if (dynamic_cast<const Bitmap*>(&o)) return true;
    if (auto* s = dynamic_cast<const Shape*>(&o)) {
        const auto& paths = s->graphics().paths();
        if (paths.size() > 1) return false;
        return paths.empty() || paths[0].fill.kind == Fill::Kind::None || !(paths[0].stroke.thickness > 0);
    }
    return false;
}

// Local bounds that surely hold everything the paths draw: every end and control point (a curve stays inside
// the hull of its points), widened by the thickest stroke.
Rect inkBounds(const Graphics& g) {
    double l = HUGE_VAL, t = HUGE_VAL, r = -HUGE_VAL, b = -HUGE_VAL, halfStroke = 0;
    auto add = [&](double x, double y) {
        if (!finite(x, y)) return;
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
    };
    Point pen{};
    for (const GraphicsPath& path : g.paths()) {
        if (path.stroke.thickness > 0 && std::isfinite(path.stroke.thickness))
            halfStroke = std::max(halfStroke, path.stroke.thickness / 2);
        bool started = false;
        for (const PathCommand& c : path.commands) {
            if (c.op == PathCommand::Op::Close) continue;
            if (!started && c.op != PathCommand::Op::Move) add(pen.x, pen.y);
            started = true;
            if (c.op == PathCommand::Op::Quad || c.op == PathCommand::Op::Cubic) add(c.x1, c.y1);
            if (c.op == PathCommand::Op::Cubic) add(c.x2, c.y2);
            add(c.x, c.y);
            if (finite(c.x, c.y)) pen = {c.x, c.y};
        }
    }
    if (l > r || t > b) return {};
    return {l - halfStroke, t - halfStroke, r - l + 2 * halfStroke, b - t + 2 * halfStroke};
}

using IntRect = PixelRect;

cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Pixels within `limit` that the local rectangle can touch under the matrix, with a pixel for antialiasing.
IntRect deviceRect(const Rect& local, const cairo_matrix_t& m, const IntRect& limit) {
    if (local.isEmpty()) return {};
    double xs[4] = {local.x, local.right(), local.x, local.right()};
    double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
        x0 = std::min(x0, xs[i]), x1 = std::max(x1, xs[i]);
        y0 = std::min(y0, ys[i]), y1 = std::max(y1, ys[i]);
    }
    if (!finite(x0, y0) || !finite(x1, y1)) return {};
    double l = std::max(double(limit.x), std::floor(x0) - 1),
           t = std::max(double(limit.y), std::floor(y0) - 1);
    double r = std::min(double(limit.x + limit.w), std::ceil(x1) + 1);
    double b = std::min(double(limit.y + limit.h), std::ceil(y1) + 1);
    if (r <= l || b <= t) return {};
    return {int(l), int(t), int(r - l), int(b - t)};
}

bool contains(const IntRect& outer, const IntRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

IntRect shifted(IntRect r, int dx, int dy) {
    return {r.x + dx, r.y + dy, r.w, r.h};
}

bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// Whether `to` is `from` moved by whole device pixels, and by how many.
bool wholePixelMove(const cairo_matrix_t& from, const cairo_matrix_t& to, int& dx, int& dy) {
    if (from.xx != to.xx || from.yx != to.yx || from.xy != to.xy || from.yy != to.yy) return false;
    // The same fraction of a pixel exactly, so the rasterizer's grid meets the art at the same points.
    auto whole = [](double a) { return std::abs(a) < 1e6 ? std::floor(a) : NAN; };
    double fx = whole(from.x0), fy = whole(from.y0), tx = whole(to.x0), ty = whole(to.y0);
    if (!finite(fx, fy) || !finite(tx, ty) || from.x0 - fx != to.x0 - tx || from.y0 - fy != to.y0 - ty)
        return false;
    dx = int(tx - fx), dy = int(ty - fy);
    return true;
}

bool sameOwner(const std::weak_ptr<const EventDispatcher>& a, const std::weak_ptr<const EventDispatcher>& b) {
    return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Still art is drawn once into a surface of its own and then only composited, which gives the same pixels
// (compositing "over" is associative) at a fraction of the cost. The surface keeps only the inked pixels,
// but it was drawn for the whole of `covered` (the image and a margin around it), so it serves the shape for
// as long as it moves by whole pixels within that. An entry is keyed by the graphics and checked against its
// owner (a new object at a reused address is not the old one) and its version; art that moved otherwise is
// drawn directly until it rests for a frame.
struct CachedShape {
    std::weak_ptr<const EventDispatcher> owner;
    std::uint64_t version = 0;
    Rect ink;  // local bounds of what the paths can touch
    cairo_matrix_t seen{};
    bool seenValid = false;
    bool rasterized = false;
    bool refused = false;  // found no room in the budget at this transform
    cairo_matrix_t raster{};
    IntRect covered;
    IntRect inked;  // where `surface` lies; empty when nothing is inked
    SurfacePtr surface{nullptr, cairo_surface_destroy};
    std::uint64_t lastFrame = 0;

    void see(const cairo_matrix_t& m) {
        seen = m;
        seenValid = true;
    }
};

// Drawn around the image, so art that slides in by whole pixels keeps its surface.
constexpr int COVER_MARGIN = 256;
// Rasterized into the cache per frame, at most: about a frame's worth.
constexpr std::size_t FILL_PIXELS_PER_FRAME = std::size_t(Stage::WIDTH) * Stage::HEIGHT;

struct ShapeCache {
    std::unordered_map<const Graphics*, CachedShape> entries;
    std::uint64_t frame = 0;
    std::size_t pixels = 0;
    std::size_t budget = 0;  // inked pixels of all cached surfaces together
    // Pixels this frame may still rasterize: filling the cache costs a few times drawing directly, so a
    // screen that appears whole (the carousel after the splash) fills it over several frames, not in one.
    std::size_t fillLeft = 0;

    void drop(CachedShape& e) {
        if (e.surface) pixels -= std::size_t(e.inked.w) * e.inked.h;
        e.surface.reset();
        e.rasterized = false;
        e.refused = false;
    }

    // The entry of the graphics, current for its version; null for objects that are not shared-owned, which
    // nothing can check an entry against.
    CachedShape* entry(const DisplayObject& owner, const Graphics& g) {
        std::weak_ptr<const EventDispatcher> self = owner.weak_from_this();
        if (self.expired()) return nullptr;
        CachedShape& e = entries[&g];
        if (!sameOwner(e.owner, self)) {
            drop(e);
            e = CachedShape{};
            e.owner = self;
            e.version = g.version() + 1;
        }
        if (e.version != g.version()) {
            drop(e);
            e.seenValid = false;
            e.version = g.version();
            e.ink = inkBounds(g);
        }
        e.lastFrame = frame;
        return &e;
    }

    void sweep() {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastFrame != frame) {
                drop(it->second);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// One piece of art as a frame draws it: what it is, its content's version, where and how it lands.
struct DrawnArt {
    const void* id = nullptr;  // the graphics, text field or bitmap
    std::weak_ptr<const EventDispatcher> owner;
    std::shared_ptr<const void> held;  // a bitmap's pixels, so their address is not reused while compared
    std::uint64_t content = 0;
    cairo_matrix_t matrix{};
    double alpha = 1;
    std::uint64_t groups = 0;  // the ancestors composited as groups, with their alpha
    IntRect area;

    bool drawsLike(const DrawnArt& o) const {
        return content == o.content && alpha == o.alpha && groups == o.groups && area == o.area &&
               sameMatrix(matrix, o.matrix) && sameOwner(owner, o.owner);
    }
};

// A container as a frame draws it: where all its art lands, and where the containers inside it end in the
// frame's pre-order list, so a painter can pass over it whole when none of it is redrawn.
struct DrawnSubtree {
    const DisplayObject* container = nullptr;
    IntRect area;
    std::size_t end = 0;
};

// Whether the object shows at all under the matrix: the recorder and the painter ask the same.
bool shows(const DisplayObject& o, const cairo_matrix_t& m) {
    if (!o.visible() || !(std::min(o.alpha(), 1.0) > 0)) return false;
    cairo_matrix_t inverse = m;
    return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;  // zero scale: nothing shows
}

std::uint64_t mixGroup(std::uint64_t groups, const void* object, double alpha) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof alpha);
    std::memcpy(&bits, &alpha, sizeof bits);
    std::uint64_t h = groups ^ (reinterpret_cast<std::uintptr_t>(object) + 0x9E3779B97F4A7C15ull);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    h ^= bits + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
    return h;
}

// Lists the art a frame draws, in drawing order, without drawing it. It walks the list as the painter does.
struct ArtRecorder {
    ShapeCache& cache;
    IntRect image;
    std::vector<DrawnArt>& out;
    std::vector<DrawnSubtree>& subtrees;

    // Returns where the object's art lands.
    IntRect object(const DisplayObject& o, const Matrix& m, std::uint64_t groups) {
        cairo_matrix_t cm = toCairo(m);
        if (!shows(o, cm)) return {};
        double alpha = std::min(o.alpha(), 1.0);
        std::size_t first = out.size();
        if (auto* s = dynamic_cast<const Shape*>(&o)) {
            art(o, s->graphics(), cm, alpha, groups);
            return out.size() > first ? out.back().area : IntRect{};
        }
        bool group = alpha < 1 && !paintsOnce(o);
        std::uint64_t inner = group ? mixGroup(groups, &o, alpha) : groups;
        double paintAlpha = group ? 1 : alpha;
        if (auto* t = dynamic_cast<const TextField*>(&o)) {
            if (!(t->boxWidth() > 0 && t->boxHeight() > 0)) return {};
            // The caret shows in an input field that has the focus.
            std::uint64_t caret =
                t->type() == TextField::Type::Input && t->hasFocus() ? t->caretIndex() + 1 : 0;
            add(o, t, t->version() * 0x100000001B3ull ^ caret, cm, paintAlpha, inner,
                deviceRect(t->localBounds(), cm, image));
        } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
            const auto& data = b->bitmapData();
            if (!data) return {};
            DrawnArt& a = add(o, b, reinterpret_cast<std::uintptr_t>(data.get()) * 2 + b->smoothing, cm,
                              paintAlpha, inner, deviceRect(b->localBounds(), cm, image));
            a.held = data;
        } else if (const DisplayObjectContainer* c = o.asContainer()) {
            std::size_t mine = subtrees.size();
            subtrees.push_back({&o, {}, 0});
            IntRect area;
            if (auto* sp = dynamic_cast<const Sprite*>(c)) {
                art(o, sp->graphics(), cm, 1, inner);
                if (out.size() > first) area = out.back().area;
            }
            for (const auto& child : c->children())
                area = unite(area, object(*child, m * child->matrix(), inner));
            subtrees[mine].area = area;
            subtrees[mine].end = subtrees.size();
            return area;
        }
        return out.size() > first ? out.back().area : IntRect{};
    }

    void art(const DisplayObject& owner, const Graphics& g, const cairo_matrix_t& m, double alpha,
             std::uint64_t groups) {
        if (g.isEmpty()) return;
        CachedShape* e = cache.entry(owner, g);
        add(owner, &g, g.version(), m, alpha, groups, deviceRect(e ? e->ink : inkBounds(g), m, image));
    }

    DrawnArt& add(const DisplayObject& owner, const void* id, std::uint64_t content, const cairo_matrix_t& m,
                  double alpha, std::uint64_t groups, IntRect area) {
        DrawnArt& a = out.emplace_back();
        a.id = id;
        a.owner = owner.weak_from_this();
        a.content = content;
        a.matrix = m;
        a.alpha = alpha;
        a.groups = groups;
        a.area = area;
        return a;
    }
};

// What differs between two frames' art: the old and new places of art that changed, came or went, and of
// art whose stacking changed (of two pieces that swapped, at least one is counted).
void diff(const std::vector<DrawnArt>& before, const std::vector<DrawnArt>& now,
          std::unordered_map<const void*, std::size_t>& index, DamageRegion& damage) {
    index.clear();
    for (std::size_t i = 0; i < before.size(); ++i) index.emplace(before[i].id, i);
    std::vector<bool> kept(before.size(), false);
    std::size_t next = 0;  // art before this index in `before` is stacked below what was kept so far
    for (const DrawnArt& a : now) {
        auto it = index.find(a.id);
        if (it != index.end() && it->second >= next && before[it->second].drawsLike(a)) {
            kept[it->second] = true;
            next = it->second + 1;
            continue;
        }
        damage.add(a.area);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) damage.add(before[i].area);
}

struct Painter {
    cairo_t* cr;
    ShapeCache* cache;  // null: draw everything directly
    IntRect image;
    const DamageRegion* damage;  // null: the whole image is drawn
    // The containers as recorded for this frame, in the order the painter meets them; null: none.
    const std::vector<DrawnSubtree>* subtrees = nullptr;
    std::size_t nextSubtree = 0;

    bool drawn(const IntRect& area) const { return !area.isEmpty() && (!damage || damage->touches(area)); }

    IntRect here(const Rect& local) const {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        return deviceRect(local, m, image);
    }

    void object(const DisplayObject& o, const Matrix& m) {
        cairo_matrix_t cm = toCairo(m);
        if (!shows(o, cm)) return;
        double alpha = std::min(o.alpha(), 1.0);
        if (subtrees && o.asContainer()) {
            const DrawnSubtree* t = nextSubtree < subtrees->size() ? &(*subtrees)[nextSubtree] : nullptr;
            if (!t || t->container != &o) {
                subtrees = nullptr;  // not the list recorded: draw everything from here on
            } else if (!drawn(t->area)) {
                nextSubtree = t->end;
                return;
            } else {
                ++nextSubtree;
            }
        }
        cairo_save(cr);
        cairo_transform(cr, &cm);
        if (auto* s = dynamic_cast<const Shape*>(&o)) {
            shape(o, s->graphics(), alpha, paintsOnce(o));
            cairo_restore(cr);
            return;
        }
        auto* t = dynamic_cast<const TextField*>(&o);
        auto* b = t ? nullptr : dynamic_cast<const Bitmap*>(&o);
        if ((t || b) && !drawn(here(o.localBounds()))) {
            cairo_restore(cr);
            return;
        }
        bool group = alpha < 1 && !paintsOnce(o);
        if (group && !clipTo(o.localBounds())) {
            cairo_restore(cr);
            return;
        }
        if (group) cairo_push_group(cr);
        double paintAlpha = group ? 1 : alpha;
        if (t) {
            text(*t);
        } else if (b) {
            bitmap(*b, paintAlpha);
        } else if (const DisplayObjectContainer* c = o.asContainer()) {
            if (auto* sp = dynamic_cast<const Sprite*>(c)) shape(o, sp->graphics(), 1, true);
            for (const auto& child : c->children()) object(*child, child->matrix());
        }
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
    }

    // Vector art of a shape or sprite under the current transform, from the cache when it can be.
    void shape(const DisplayObject& owner, const Graphics& g, double alpha, bool onePass) {
        if (g.isEmpty()) return;
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        CachedShape* e = cache ? cache->entry(owner, g) : nullptr;
        IntRect area = deviceRect(e ? e->ink : inkBounds(g), m, image);
        if (e && e->rasterized) {
            int dx = 0, dy = 0;
            if (wholePixelMove(e->raster, m, dx, dy) &&
                (area.isEmpty() || contains(shifted(e->covered, dx, dy), area))) {
                e->see(m);
                if (e->surface && drawn(area)) blit(e->surface.get(), shifted(e->inked, dx, dy), alpha);
                return;
            }
            cache->drop(*e);
        }
        bool resting = e && e->seenValid && sameMatrix(e->seen, m);
        if (e) e->see(m);
        if (!drawn(area)) return;
        if (resting && !e->refused && rasterize(*e, g, m)) {
            if (e->surface) blit(e->surface.get(), e->inked, alpha);
            return;
        }
        if (alpha >= 1 || onePass) return graphics(g, alpha);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        cairo_set_matrix(cr, &m);
        cairo_push_group(cr);
        graphics(g, 1);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }

    // Draws the art over its covered rectangle and keeps the inked part, when the budget has room for it.
    bool rasterize(CachedShape& e, const Graphics& g, const cairo_matrix_t& m) {
        IntRect around{image.x - COVER_MARGIN, image.y - COVER_MARGIN, image.w + 2 * COVER_MARGIN,
                       image.h + 2 * COVER_MARGIN};
        IntRect covered = deviceRect(e.ink, m, around);
        std::size_t area = std::size_t(covered.w) * covered.h;
        if (covered.isEmpty() || area > cache->budget) return false;
        // One piece a frame may pass the allowance, so art larger than it is cached too.
        if (area > cache->fillLeft && cache->fillLeft < FILL_PIXELS_PER_FRAME) return false;
        cache->fillLeft -= std::min(area, cache->fillLeft);
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, covered.w, covered.h),
                     cairo_surface_destroy);
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return false;
        cairo_t* c = cairo_create(s.get());
        cairo_translate(c, -covered.x, -covered.y);
        cairo_transform(c, &m);
        Painter{c, nullptr, {}, nullptr}.graphics(g, 1);
        cairo_destroy(c);
        cairo_surface_flush(s.get());
        IntRect inked = trim(s, covered);
        std::size_t size = std::size_t(inked.w) * inked.h;
        if (inked.isEmpty()) size = 0;
        if (cache->pixels + size > cache->budget) {
            e.refused = true;
            return false;
        }
        e.rasterized = true;
        e.raster = m;
        e.covered = covered;
        e.inked = inked;
        e.surface = size ? std::move(s) : SurfacePtr{nullptr, cairo_surface_destroy};
        cache->pixels += size;
        return true;
    }

    // Cuts the surface down to its pixels that are not fully transparent; returns where they lie.
    static IntRect trim(SurfacePtr& s, const IntRect& at) {
        int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        int stride = cairo_image_surface_get_stride(s.get());
        const unsigned char* data = cairo_image_surface_get_data(s.get());
        int l = w, r = -1, t = h, b = -1;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
            int x0 = 0;
            while (x0 < w && row[x0] == 0) ++x0;
            if (x0 == w) continue;
            int x1 = w - 1;
            while (row[x1] == 0) --x1;
            l = std::min(l, x0), r = std::max(r, x1), t = std::min(t, y), b = y;
        }
        if (r < 0) return {};
        IntRect inked{at.x + l, at.y + t, r - l + 1, b - t + 1};
        if (inked.w == w && inked.h == h) return inked;
        SurfacePtr cut(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, inked.w, inked.h),
                       cairo_surface_destroy);
        if (cairo_surface_status(cut.get()) != CAIRO_STATUS_SUCCESS) return at;
        unsigned char* to = cairo_image_surface_get_data(cut.get());
        int toStride = cairo_image_surface_get_stride(cut.get());
        for (int y = 0; y < inked.h; ++y)
            std::memcpy(to + std::size_t(y) * toStride,
                        data + std::size_t(t + y) * stride + std::size_t(l) * 4, std::size_t(inked.w) * 4);
        cairo_surface_mark_dirty(cut.get());
        s = std::move(cut);
        return inked;
    }

    void blit(cairo_surface_t* s, const IntRect& area, double alpha) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, area.x, area.y);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        if (alpha >= 1) {
            cairo_fill(cr);
        } else {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
    }

    // Limits a group's offscreen surface to the object's bounds on the device, padded for antialiasing and
    // for curves, whose bounds are measured on a flattened outline. False when nothing of it is on the image.
    bool clipTo(const Rect& local) {
        if (local.isEmpty()) return false;
        double xs[4] = {local.x, local.right(), local.x, local.right()};
        double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (int i = 0; i < 4; ++i) {
            cairo_user_to_device(cr, &xs[i], &ys[i]);
            x0 = std::min(x0, xs[i]), x1 = std::max(x1, xs[i]);
            y0 = std::min(y0, ys[i]), y1 = std::max(y1, ys[i]);
        }
        if (!finite(x0, y0) || !finite(x1, y1)) return false;
        double pad = 2 + 0.05 * std::max(x1 - x0, y1 - y0);
        cairo_matrix_t current;
        cairo_get_matrix(cr, &current);
        cairo_identity_matrix(cr);
        double l = std::max(-1.0, std::floor(x0 - pad)), t = std::max(-1.0, std::floor(y0 - pad));
        double r = std::min(double(MAX_SIZE), std::ceil(x1 + pad)),
               b = std::min(double(MAX_SIZE), std::ceil(y1 + pad));
        if (r <= l || b <= t) {
            cairo_set_matrix(cr, &current);
            return false;
        }
        cairo_rectangle(cr, l, t, r - l, b - t);
        cairo_clip(cr);
        cairo_set_matrix(cr, &current);
        double cx0, cy0, cx1, cy1;
        cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
        return cx1 > cx0 && cy1 > cy0;
    }

    void graphics(const Graphics& g, double alpha) {
        // The pen carries over from one path to the next, as drawing continues where the last style ended.
        Point pen{}, start{};
        for (const GraphicsPath& path : g.paths()) {
            bool fill = path.fill.kind != Fill::Kind::None;
            bool stroke = path.stroke.thickness > 0 && std::isfinite(path.stroke.thickness);
            cairo_new_path(cr);
            auto ensurePen = [&] {
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, pen.x, pen.y);
            };
            for (const PathCommand& c : path.commands) {
                if (c.op != PathCommand::Op::Close &&
                    !(finite(c.x, c.y) && finite(c.x1, c.y1) && finite(c.x2, c.y2)))
                    continue;
                switch (c.op) {
                    case PathCommand::Op::Move:
                        cairo_move_to(cr, c.x, c.y);
                        pen = start = {c.x, c.y};
                        break;
                    case PathCommand::Op::Line:
                        ensurePen();
                        cairo_line_to(cr, c.x, c.y);
                        pen = {c.x, c.y};
                        break;
                    case PathCommand::Op::Quad:
                        ensurePen();
                        cairo_curve_to(cr, pen.x + 2.0 / 3 * (c.x1 - pen.x), pen.y + 2.0 / 3 * (c.y1 - pen.y),
                                       c.x + 2.0 / 3 * (c.x1 - c.x), c.y + 2.0 / 3 * (c.y1 - c.y), c.x, c.y);
                        pen = {c.x, c.y};
                        break;
                    case PathCommand::Op::Cubic:
                        ensurePen();
                        cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x, c.y);
                        pen = {c.x, c.y};
                        break;
                    case PathCommand::Op::Close:
                        cairo_close_path(cr);
                        pen = start;
                        break;
                }
            }
            if (fill) {
                cairo_set_fill_rule(cr,
                                    path.fill.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
                setFillSource(cr, path.fill, alpha);
                if (stroke)
                    cairo_fill_preserve(cr);
                else
                    cairo_fill(cr);
            }
            if (stroke) {
                cairo_set_line_width(cr, path.stroke.thickness);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                setColor(cr, path.stroke.color, path.stroke.alpha * alpha);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
        }
    }

    void bitmap(const Bitmap& b, double alpha) {
        const auto& d = b.bitmapData();
        if (!d || d->width <= 0 || d->height <= 0 || d->width > MAX_SIZE || d->height > MAX_SIZE ||
            d->pixels.size() < std::size_t(d->width) * std::size_t(d->height))
            return;
        // Cairo only reads the pixels here.
        auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(d->pixels.data()));
        cairo_surface_t* s =
            cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, d->width, d->height, d->width * 4);
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr),
                                     b.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_rectangle(cr, 0, 0, d->width, d->height);
            if (alpha >= 1) {
                cairo_fill(cr);
            } else {
                cairo_clip(cr);
                cairo_paint_with_alpha(cr, alpha);
            }
        }
        cairo_surface_destroy(s);
    }

    void text(const TextField& t) {
        if (!(t.boxWidth() > 0 && t.boxHeight() > 0)) return;
        const TextLayout& layout = textLayoutOf(t);
        cairo_rectangle(cr, 0, 0, t.boxWidth(), t.boxHeight());
        cairo_clip(cr);
        int caret = -1;
        std::uint32_t caretColor = t.defaultTextFormat().color;
        if (t.type() == TextField::Type::Input && t.hasFocus()) {
            caret = t.caretIndex();
            if (caret > 0) caretColor = t.formatAt(caret - 1).color;
        }
        layout.draw(cr, caret, caretColor);
    }
};

}  // namespace

struct Renderer::Impl {
    cairo_surface_t* surface = nullptr;
    ShapeCache cache;
    bool tracking = true;
    // What the image shows, for comparing the next frame against: the root, its background, the display
    // list's generation and the art drawn.
    const DisplayObject* root = nullptr;
    std::weak_ptr<const EventDispatcher> rootOwner;
    std::uint32_t background = 0;
    std::uint64_t generation = 0;
    std::vector<DrawnArt> drawn, next;
    std::vector<DrawnSubtree> subtrees;
    std::unordered_map<const void*, std::size_t> index;
    DamageRegion damage;
    std::vector<PixelRect> none;

    ~Impl() {
        if (surface) cairo_surface_destroy(surface);
    }

    IntRect image() const {
        return {0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    }

    void render(const DisplayObject& object, const Matrix& m, std::uint32_t rgb) {
        std::weak_ptr<const EventDispatcher> owner = object.weak_from_this();
        bool sameRoot = tracking && root == &object && sameOwner(rootOwner, owner) && background == rgb;
        if (sameRoot && generation == displayGeneration()) {
            damage.clear();
            return;
        }
        ++cache.frame;
        next.clear();
        subtrees.clear();
        ArtRecorder{cache, image(), next, subtrees}.object(object, m, 0);
        damage.clear();
        if (sameRoot)
            diff(drawn, next, index, damage);
        else
            damage.add(image());
        std::swap(drawn, next);
        root = tracking ? &object : nullptr;
        rootOwner = owner;
        background = rgb;
        generation = displayGeneration();
        paint(object, m, rgb);
    }

    // A drawing with its own transform: no frame to compare with before or after.
    void renderAlone(const DisplayObject& object, const Matrix& m, std::uint32_t rgb) {
        ++cache.frame;
        root = nullptr;
        drawn.clear();
        subtrees.clear();
        damage.clear();
        damage.add(image());
        paint(object, m, rgb);
    }

    void paint(const DisplayObject& object, const Matrix& m, std::uint32_t rgb) {
        cache.budget = BUDGET_FRAMES * std::size_t(image().w) * image().h;
        cache.fillLeft = FILL_PIXELS_PER_FRAME;
        if (!damage.isEmpty()) {
            cairo_t* cr = cairo_create(surface);
            for (const PixelRect& r : damage.rects()) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_clip(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            setColor(cr, rgb, 1);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            bool whole = damage.rects().size() == 1 && damage.rects()[0] == image();
            Painter painter{cr, &cache, image(), whole ? nullptr : &damage};
            if (!whole && root == &object) painter.subtrees = &subtrees;
            painter.object(object, m);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
        }
        cache.sweep();
    }

    // Enough for the still art of a busy scene, each piece trimmed to its ink.
    static constexpr std::size_t BUDGET_FRAMES = 6;
};

Renderer::Renderer(const RenderOptions& options)
    : _impl(std::make_unique<Impl>()),
      _width(std::clamp(options.width, 1, MAX_SIZE)),
      _height(std::clamp(options.height, 1, MAX_SIZE)),
      _background(options.background) {
    if (_width != options.width || _height != options.height)
        log("render: image " + std::to_string(options.width) + "x" + std::to_string(options.height) +
            ": size out of range; using " + std::to_string(_width) + "x" + std::to_string(_height));
    _impl->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    _impl->tracking = options.damageTracking;
}

Renderer::~Renderer() = default;

void Renderer::render(const DisplayObject& root) {
    _impl->render(root, root.concatenatedMatrix(), _background);
}

const std::vector<PixelRect>& Renderer::damage() const {
    return _impl->damage.rects();
}

std::size_t Renderer::cachedPixels() const {
    return _impl->cache.pixels;
}

void Renderer::renderFitted(const DisplayObject& object, double margin) {
    Rect b = object.localBounds();
    double aw = _width - 2 * margin, ah = _height - 2 * margin;
    double s = b.isEmpty() || aw <= 0 || ah <= 0 ? 0 : std::min(aw / b.width, ah / b.height);
    Matrix m{s, 0, 0, s, (_width - b.width * s) / 2 - b.x * s, (_height - b.height * s) / 2 - b.y * s};
    _impl->renderAlone(object, m, _background);
}

const std::uint32_t* Renderer::pixels() const {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_impl->surface));
}

int Renderer::stride() const {
    return cairo_image_surface_get_stride(_impl->surface);
}

std::uint32_t Renderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const unsigned char* row = cairo_image_surface_get_data(_impl->surface) + std::size_t(y) * stride();
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

BitmapData Renderer::image() const {
    BitmapData out{_width, _height, std::vector<std::uint32_t>(std::size_t(_width) * _height)};
    for (int y = 0; y < _height; ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_impl->surface) +
                                                           std::size_t(y) * stride()),
                    _width, out.pixels.begin() + std::ptrdiff_t(y) * _width);
    return out;
}

bool Renderer::writePng(std::string_view path) const {
    std::string file(path);
    cairo_status_t status = cairo_surface_write_to_png(_impl->surface, file.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    log("render: " + file + ": write PNG: " + cairo_status_to_string(status) + "; nothing written");
    return false;
}

bool renderToPng(const DisplayObject& root, std::string_view path, const RenderOptions& options) {
    Renderer r(options);
    r.render(root);
    return r.writePng(path);
}

bool renderObjectToPng(const DisplayObject& object, int width, int height, std::string_view path) {
    Renderer r(RenderOptions{.width = width, .height = height});
    r.renderFitted(object, std::min(width, height) * 0.05);
    return r.writePng(path);
}

}  // namespace runtime
