#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <vector>

namespace runtime {

class TextField;

// The pango layout of one text field. Text sits GUTTER pixels inside the box; lines are placed by hand so
// each paragraph can take its own alignment and leading (pango aligns a whole layout at once).
class TextLayout {
  public:
    static constexpr double GUTTER = 2;

    explicit TextLayout(const TextField& field);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    std::uint64_t version() const { return _version; }
    double textWidth() const { return _textWidth; }
    double textHeight() const { return _textHeight; }
    int numLines() const { return static_cast<int>(_lines.size()); }

    // Draws the lines in the field's local coordinates (the box from (0, 0)) with the current cairo
    // transform, and a caret before character caretIndex when it is not negative. Does not clip.
    void draw(cairo_t* cr, int caretIndex = -1, std::uint32_t caretColor = 0) const;

  private:
    struct Line {
        double x;    // left edge, box coordinates
        double top;  // box coordinates
        double height;
        double baseline;  // box coordinates
    };

    PangoLayout* _layout = nullptr;
    std::uint64_t _version = 0;
    std::vector<Line> _lines;
    std::vector<int> _byteOf;  // character index -> byte offset in the laid-out text; one past the end too
    std::uint32_t _defaultColor = 0;
    double _textWidth = 0;
    double _textHeight = 0;
};

// The field's layout, built on first use and rebuilt after any change of the field. Valid until the field
// changes or is destroyed.
const TextLayout& textLayoutOf(const TextField& field);

}  // namespace runtime
