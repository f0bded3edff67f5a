#include "runtime/render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/log.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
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

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool isEmpty() const { return w <= 0 || h <= 0; }
    bool operator==(const IntRect&) const = default;
};

// Pixels of the image that the local rectangle can touch under the matrix, with a pixel for antialiasing.
IntRect deviceRect(const Rect& local, const cairo_matrix_t& m, int width, int height) {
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
    double l = std::max(0.0, std::floor(x0) - 1), t = std::max(0.0, std::floor(y0) - 1);
    double r = std::min(double(width), std::ceil(x1) + 1), b = std::min(double(height), std::ceil(y1) + 1);
    if (r <= l || b <= t) return {};
    return {int(l), int(t), int(r - l), int(b - t)};
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Shapes that stand still are drawn once into a surface of their own and then only composited, which gives
// the same pixels (compositing "over" is associative) at a fraction of the cost. An entry is keyed by the
// graphics and checked against its owner (a new object at a reused address is not the old one), its version
// and the exact device transform; one that moved is drawn directly until it rests for a frame.
struct CachedShape {
    std::weak_ptr<const EventDispatcher> owner;
    std::uint64_t version = 0;
    bool known = false;
    cairo_matrix_t matrix{};
    Rect ink;
    IntRect area;
    SurfacePtr surface{nullptr, cairo_surface_destroy};
    std::uint64_t lastFrame = 0;
};

struct ShapeCache {
    std::unordered_map<const Graphics*, CachedShape> entries;
    std::uint64_t frame = 0;
    std::size_t pixels = 0;
    std::size_t budget = 0;  // pixels of all cached surfaces together

    void sweep() {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastFrame != frame) {
                if (it->second.surface) pixels -= std::size_t(it->second.area.w) * it->second.area.h;
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
};

bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

struct Painter {
    cairo_t* cr;
    ShapeCache* cache;  // null: draw everything directly
    int width, height;

    void object(const DisplayObject& o, const Matrix& m) {
        if (!o.visible()) return;
        double alpha = std::min(o.alpha(), 1.0);
        if (!(alpha > 0)) return;
        cairo_matrix_t cm = {m.a, m.b, m.c, m.d, m.tx, m.ty}, inverse = cm;
        if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return;  // zero scale: nothing shows
        cairo_save(cr);
        cairo_transform(cr, &cm);
        if (auto* s = dynamic_cast<const Shape*>(&o)) {
            shape(o, s->graphics(), alpha, paintsOnce(o));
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
        if (auto* t = dynamic_cast<const TextField*>(&o)) {
            text(*t);
        } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
            bitmap(*b, paintAlpha);
        } else if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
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
        CachedShape* e = cache ? entry(owner, g) : nullptr;
        Rect ink = e ? e->ink : inkBounds(g);
        IntRect area = deviceRect(ink, m, width, height);
        if (area.isEmpty()) return;  // off the image
        if (e) {
            if (!sameMatrix(e->matrix, m) || !(e->area == area)) {
                if (e->surface) cache->pixels -= std::size_t(e->area.w) * e->area.h;
                e->surface.reset();
                e->matrix = m;
                e->area = area;
            } else if (!e->surface && cache->pixels + std::size_t(area.w) * area.h <= cache->budget) {
                e->surface = rasterize(g, m, area);
                if (e->surface) cache->pixels += std::size_t(area.w) * area.h;
            }
            if (e->surface) return blit(e->surface.get(), area, alpha);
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

    CachedShape* entry(const DisplayObject& owner, const Graphics& g) {
        std::weak_ptr<const EventDispatcher> self = owner.weak_from_this();
        if (self.expired()) return nullptr;  // not shared-owned: nothing to check a cached entry against
        CachedShape& e = cache->entries[&g];
        if (e.owner.owner_before(self) || self.owner_before(e.owner) || e.owner.expired()) {
            if (e.surface) cache->pixels -= std::size_t(e.area.w) * e.area.h;
            e = CachedShape{};
            e.owner = self;
        }
        if (!e.known || e.version != g.version()) {
            if (e.surface) cache->pixels -= std::size_t(e.area.w) * e.area.h;
            e.surface.reset();
            e.matrix = {};
            e.version = g.version();
            e.ink = inkBounds(g);
            e.known = true;
        }
        e.lastFrame = cache->frame;
        return &e;
    }

    static SurfacePtr rasterize(const Graphics& g, const cairo_matrix_t& m, const IntRect& area) {
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.w, area.h), cairo_surface_destroy);
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return {nullptr, cairo_surface_destroy};
        cairo_t* c = cairo_create(s.get());
        cairo_translate(c, -area.x, -area.y);
        cairo_transform(c, &m);
        Painter{c, nullptr, 0, 0}.graphics(g, 1);
        cairo_destroy(c);
        cairo_surface_flush(s.get());
        return s;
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
    ~Impl() {
        if (surface) cairo_surface_destroy(surface);
    }

    void draw(const DisplayObject& object, const Matrix& m, std::uint32_t background) {
        int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        cache.budget = 4 * std::size_t(w) * h;
        ++cache.frame;
        cairo_t* cr = cairo_create(surface);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setColor(cr, background, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Painter{cr, &cache, w, h}.object(object, m);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cache.sweep();
    }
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
}

Renderer::~Renderer() = default;

void Renderer::render(const DisplayObject& root) {
    _impl->draw(root, root.concatenatedMatrix(), _background);
}

void Renderer::renderFitted(const DisplayObject& object, double margin) {
    Rect b = object.localBounds();
    double aw = _width - 2 * margin, ah = _height - 2 * margin;
    double s = b.isEmpty() || aw <= 0 || ah <= 0 ? 0 : std::min(aw / b.width, ah / b.height);
    Matrix m{s, 0, 0, s, (_width - b.width * s) / 2 - b.x * s, (_height - b.height * s) / 2 - b.y * s};
    _impl->draw(object, m, _background);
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
