/*
 * Records drawing calls as styled paths and answers bounds and hit tests from a flattened copy of
 * them. Style calls only store the style and set _styleChanged; the next drawing command opens a
 * path with it through current(), which also raises the version. flatten() turns the curves into
 * short straight lines and does its work again only when the version has moved, so repeated
 * bounds() and hitTest() calls between changes share one result.
 */
#include "runtime/display/graphics.h"

#include <cmath>

#include "runtime/display/display_changes.h"

namespace runtime {

void Graphics::changed() {
    // The version tells caches of this one drawing that they are stale; the display counter tells
    // a renderer that something has to be redrawn.
    ++_version;
    markDisplayChanged();
}

void Graphics::clear() {
    _paths.clear();
    _fill = {};
    _stroke = {};
    _styleChanged = true;
    changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // Starting from a default Fill also resets evenOdd, so setEvenOdd has to come after the call
    // that begins the fill.
    _fill = {};
    _fill.kind = Fill::Kind::Solid;
    _fill.color = color;
    _fill.alpha = alpha;
    _styleChanged = true;
}

void Graphics::beginGradientFill(Fill::Kind kind, std::vector<GradientStop> stops, Point from, Point to) {
    _fill = {};
    _fill.kind = kind;
    _fill.stops = std::move(stops);
    _fill.from = from;
    _fill.to = to;
    _styleChanged = true;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    _stroke = {thickness, color, alpha};
    _styleChanged = true;
}

void Graphics::endFill() {
    _fill = {};
    _styleChanged = true;
}

void Graphics::setEvenOdd(bool evenOdd) {
    _fill.evenOdd = evenOdd;
    _styleChanged = true;
}

GraphicsPath& Graphics::current() {
    // The path is opened only when something is drawn: beginFill and then lineStyle make one path
    // with both styles, and a style that is never drawn with leaves none.
    if (_styleChanged || _paths.empty()) {
        _paths.push_back(GraphicsPath{_fill, _stroke, {}});
        _styleChanged = false;
    }
    changed();
    return _paths.back();
}

void Graphics::moveTo(double x, double y) {
    current().commands.push_back({PathCommand::Op::Move, 0, 0, 0, 0, x, y});
}
void Graphics::lineTo(double x, double y) {
    current().commands.push_back({PathCommand::Op::Line, 0, 0, 0, 0, x, y});
}
void Graphics::curveTo(double cx, double cy, double x, double y) {
    current().commands.push_back({PathCommand::Op::Quad, cx, cy, 0, 0, x, y});
}
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    current().commands.push_back({PathCommand::Op::Cubic, c1x, c1y, c2x, c2y, x, y});
}
void Graphics::closePath() {
    current().commands.push_back({PathCommand::Op::Close});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // ew and eh are the full width and height of the corner ellipse, so they are halved, and no
    // radius may pass half a side: ew 20 on w 10 gives rx 5.
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    const double k = 0.5522847498;  // cubic approximation of a quarter circle
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    // Top right corner. With x and y 0, w 100 and both radii 10 it runs from (90, 0) to (100, 10),
    // with control points at about (95.5, 0) and (100, 4.5).
    cubicCurveTo(x + w - rx + rx * k, y, x + w, y + ry - ry * k, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicCurveTo(x + w, y + h - ry + ry * k, x + w - rx + rx * k, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicCurveTo(x + rx - rx * k, y + h, x, y + h - ry + ry * k, x, y + h - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * k, x + rx - rx * k, y, x + rx, y);
    closePath();
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    const double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // Starts at the rightmost point and goes round in four quarter curves. For a circle of radius
    // 10 around 0, 0 the first runs from (10, 0) to (0, 10), with control points at about (10,
    // 5.5) and (5.5, 10).
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
    closePath();
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
    closePath();
}

void Graphics::flatten() const {
    // _flatVersion starts with all bits set while _version starts at 0, so the first call does not
    // take the empty list for a finished one.
    if (_flatVersion == _version) return;
    _flat.clear();
    // Each curve becomes eight chords whatever its size, so bounds and hits follow the chords: on
    // a quarter circle of radius 100 they run up to about half a unit inside the arc.
    constexpr int STEPS = 8;
    for (const auto& path : _paths) {
        Flat flat{{}, path.fill.kind != Fill::Kind::None, path.fill.evenOdd, path.stroke.thickness / 2, {}};
        Point pen{}, start{};
        auto ring = [&]() -> std::vector<Point>& {
            if (flat.rings.empty()) flat.rings.push_back({pen});
            return flat.rings.back();
        };
        for (const auto& c : path.commands) {
            switch (c.op) {
                case PathCommand::Op::Move:
                    pen = start = {c.x, c.y};
                    flat.rings.push_back({pen});
                    break;
                case PathCommand::Op::Line:
                    pen = {c.x, c.y};
                    ring().push_back(pen);
                    break;
                case PathCommand::Op::Quad:
                    // Starts at 1 because the ring already ends at the pen; the last step has u 0
                    // and lands on the end point. Each step reads the pen as the curve's start, so
                    // the pen moves only after the loop.
                    for (int i = 1; i <= STEPS; ++i) {
                        double t = double(i) / STEPS, u = 1 - t;
                        ring().push_back({u * u * pen.x + 2 * u * t * c.x1 + t * t * c.x,
                                          u * u * pen.y + 2 * u * t * c.y1 + t * t * c.y});
                    }
                    pen = {c.x, c.y};
                    break;
                case PathCommand::Op::Cubic:
                    for (int i = 1; i <= STEPS; ++i) {
                        double t = double(i) / STEPS, u = 1 - t;
                        ring().push_back({u * u * u * pen.x + 3 * u * u * t * c.x1 + 3 * u * t * t * c.x2 +
                                              t * t * t * c.x,
                                          u * u * u * pen.y + 3 * u * u * t * c.y1 + 3 * u * t * t * c.y2 +
                                              t * t * t * c.y});
                    }
                    pen = {c.x, c.y};
                    break;
                case PathCommand::Op::Close:
                    pen = start;
                    break;
            }
        }
        bool first = true;
        double l = 0, t = 0, r = 0, b = 0;
        for (auto& rg : flat.rings)
            for (auto& p : rg) {
                // The first point sets all four sides. Starting from zeros instead would pull the
                // origin into every box.
                if (first) l = r = p.x, t = b = p.y, first = false;
                l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
            }
        double hs = flat.halfStroke;
        // Half the stroke lies outside the outline on each side: points from 0 to 10 with
        // thickness 4 give a box from -2, 14 wide. A path without points keeps its default bounds.
        if (!first) flat.bounds = {l - hs, t - hs, r - l + 2 * hs, b - t + 2 * hs};
        _flat.push_back(std::move(flat));
    }
    _flatVersion = _version;
}

Rect Graphics::bounds() const {
    flatten();
    Rect all;
    for (auto& f : _flat) all = all.united(f.bounds);
    return all;
}

namespace {
double distanceToSegment(Point p, Point a, Point b) {
    // len is the squared length, so t is the share of the way from a to b nearest to p. Clamping
    // it measures points past an end to that end: for (0, 0) to (10, 0) and p at (13, 4), t goes
    // from 1.3 to 1 and the distance is 5. A segment of no length is measured as the point a.
    double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}
}  // namespace

bool Graphics::hitTest(Point p) const {
    flatten();
    for (auto& f : _flat) {
        if (f.bounds.isEmpty() || !f.bounds.contains(p.x, p.y)) {
            // Bounds are half-open; include the far edges so a point on a border still hits.
            if (!(p.x >= f.bounds.x && p.x <= f.bounds.right() && p.y >= f.bounds.y &&
                  p.y <= f.bounds.bottom()))
                continue;
        }
        if (f.filled) {
            int winding = 0, crossings = 0;
            for (auto& ring : f.rings) {
                std::size_t n = ring.size();
                for (std::size_t i = 0; i < n; ++i) {
                    // The modulo joins the last point to the first, so an open ring is filled as
                    // if it were closed.
                    Point a = ring[i], b = ring[(i + 1) % n];
                    // Counts the edges met by a ray going right from p. Using <= on both ends
                    // gives a corner lying on the ray to one side only, so a line passing through
                    // it counts once. Level edges never pass, which keeps the division below from
                    // dividing by 0.
                    if ((a.y <= p.y) != (b.y <= p.y)) {
                        double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                        if (x > p.x) {
                            ++crossings;
                            winding += b.y > a.y ? 1 : -1;
                        }
                    }
                }
            }
            // Inside two nested rectangles drawn in the same direction, the ray meets 2 edges and
            // winding is 2 or -2: even-odd leaves a hole there, the other rule fills it.
            if (f.evenOdd ? (crossings % 2 == 1) : (winding != 0)) return true;
        }
        if (f.halfStroke > 0) {
            for (auto& ring : f.rings)
                for (std::size_t i = 0; i + 1 < ring.size(); ++i)
                    if (distanceToSegment(p, ring[i], ring[i + 1]) <= f.halfStroke) return true;
        }
    }
    return false;
}

}  // namespace runtime
