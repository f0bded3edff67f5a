#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geom/geometry.h"

namespace runtime {

struct GradientStop {
    double ratio;  // 0..1 along the gradient
    std::uint32_t color;
    double alpha = 1;
};

struct Fill {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    std::uint32_t color = 0;
    double alpha = 1;
    std::vector<GradientStop> stops;
    Point from, to;  // linear: the gradient's line; radial: centre and a point on the outer circle
    bool evenOdd = false;
};

struct Stroke {
    double thickness = 0;  // 0: no stroke
    std::uint32_t color = 0;
    double alpha = 1;
};

struct PathCommand {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;  // control points, then the end point
};

struct GraphicsPath {
    Fill fill;
    Stroke stroke;
    std::vector<PathCommand> commands;
};

// Vector drawing commands of a shape or sprite, in the order they were given. Each fill or line style change
// starts a new path; the draw helpers add closed sub-paths to the current one.
class Graphics {
  public:
    void clear();
    void beginFill(std::uint32_t color, double alpha = 1);
    void beginGradientFill(Fill::Kind kind, std::vector<GradientStop> stops, Point from, Point to);
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void endFill();
    void setEvenOdd(bool evenOdd);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
    void drawEllipse(double x, double y, double w, double h);
    void drawCircle(double cx, double cy, double r) { drawEllipse(cx - r, cy - r, 2 * r, 2 * r); }
    void drawPolygon(const std::vector<Point>& points);

    const std::vector<GraphicsPath>& paths() const { return _paths; }
    bool isEmpty() const { return _paths.empty(); }
    // Local bounds including half the stroke width.
    Rect bounds() const;
    // Inside a fill, or within half a stroke of a stroked line.
    bool hitTest(Point local) const;
    // Bumped on every change, so renderers can cache.
    std::uint64_t version() const { return _version; }

  private:
    GraphicsPath& current();
    void changed();
    void flatten() const;

    std::vector<GraphicsPath> _paths;
    Fill _fill;
    Stroke _stroke;
    bool _styleChanged = true;
    std::uint64_t _version = 0;

    struct Flat {
        std::vector<std::vector<Point>> rings;
        bool filled;
        bool evenOdd;
        double halfStroke;
        Rect bounds;
    };
    mutable std::vector<Flat> _flat;
    mutable std::uint64_t _flatVersion = ~0ull;
};

}  // namespace runtime
