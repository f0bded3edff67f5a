/*
 * Turns a text field into positioned pango lines and draws them with cairo. The constructor does
 * the work: it builds the displayed string with a map from character index to byte offset,
 * converts the field's runs into pango attributes, then walks the laid-out lines to fix their
 * place in the box. draw() only replays those places and adds the caret. textLayoutOf keeps one
 * layout per field and compares version numbers to know when to rebuild, while all layouts share
 * one pango context.
 */
#include "runtime/text/text_layout_internal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "runtime/text/text_field.h"

namespace runtime {

namespace {

// Our own font map and context with fixed font options, so a text gives the same pixels on every run and
// machine setting: grey antialiasing, no hinting (glyphs keep their shape at any scale), no subpixel order.
PangoContext* sharedContext() {
    // Built once, on the first call, and kept for the life of the process. The context holds its
    // own reference to the font map, so the local one can be dropped.
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        g_object_unref(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        // Glyphs may sit at fractions of a pixel, in keeping with the unhinted metrics.
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

// The size is in pixels. A weight or slant named in the font string ("DejaVu Sans Bold") stays; bold and
// italic only add to it.
PangoFontDescription* describe(const ResolvedTextFormat& f) {
    // The caller owns the result and must free it.
    PangoFontDescription* d = pango_font_description_from_string(f.font.c_str());
    if (f.bold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
    if (f.italic) pango_font_description_set_style(d, PANGO_STYLE_ITALIC);
    // A size that is not finite becomes 20 and others are held to 1 to 1000, so pango gets a
    // usable number. Absolute sizes are in pango units: 20 pixels are passed as 20 * PANGO_SCALE.
    double size = std::isfinite(f.size) ? std::clamp(f.size, 1.0, 1000.0) : 20.0;
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    return d;
}

void setSourceColor(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

double alignFactor(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return 0.5;
        case TextAlign::Right:
            return 1;
        case TextAlign::Left:
            break;
    }
    return 0;
}

constexpr std::string_view PASSWORD_DOT = "\u2022";
constexpr std::string_view REPLACEMENT = "\uFFFD";

}  // namespace

TextLayout::TextLayout(const TextField& field) : _version(field.version()) {
    // Characters are counted as the field counts them (every byte that is not a continuation byte starts
    // one), so indices map one to one even in broken UTF-8, which is shown as U+FFFD instead of reaching
    // pango.
    std::string_view text = field.text();
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        // Records where the character starts in the shown string, whose bytes can differ from the
        // field's. "aé" gives 0, 1, 3 with the closing entry below; as a password it gives 0, 3,
        // 6, since a dot takes three bytes.
        _byteOf.push_back(static_cast<int>(shown.size()));
        std::string_view ch = text.substr(i, next - i);
        if (field.displayAsPassword())
            shown += PASSWORD_DOT;
        else if (g_utf8_validate(ch.data(), static_cast<gssize>(ch.size()), nullptr))
            shown += ch;
        else
            shown += REPLACEMENT;
        i = next;
    }
    _byteOf.push_back(static_cast<int>(shown.size()));
    const int n = static_cast<int>(_byteOf.size()) - 1;

    const ResolvedTextFormat& base = field.defaultTextFormat();
    _defaultColor = base.color;
    _layout = pango_layout_new(sharedContext());
    pango_layout_set_auto_dir(_layout, FALSE);
    pango_layout_set_text(_layout, shown.data(), static_cast<int>(shown.size()));
    PangoFontDescription* baseFont = describe(base);
    pango_layout_set_font_description(_layout, baseFont);
    pango_font_description_free(baseFont);
    // The gutter is taken off both sides: a box 100 wide leaves 96 for text, and a very narrow box
    // leaves 0 rather than a negative width.
    const double available = std::max(0.0, field.boxWidth() - 2 * GUTTER);
    if (field.wordWrap()) {
        // The width is set only for wrapping; otherwise lines end just at line breaks. At least
        // one pango unit is passed, even when no room is left. WORD_CHAR lets a word too long for
        // a line break inside.
        pango_layout_set_width(_layout, std::max(1, static_cast<int>(available * PANGO_SCALE)));
        pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
    }

    PangoAttrList* attrs = pango_attr_list_new();
    for (const TextField::Run& run : field.runs()) {
        // Clamping keeps both ends inside _byteOf, which has n + 1 entries.
        int begin = std::clamp(run.begin, 0, n), end = std::clamp(run.end, 0, n);
        if (begin >= end) continue;
        auto place = [&](PangoAttribute* a) {
            a->start_index = static_cast<guint>(_byteOf[begin]);
            a->end_index = static_cast<guint>(_byteOf[end]);
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attrs, a);
        };
        PangoFontDescription* font = describe(run.format);
        place(pango_attr_font_desc_new(font));
        // The attribute holds its own copy of the description.
        pango_font_description_free(font);
        std::uint32_t c = run.format.color;
        // Multiplying by 257 spreads 8 bits over pango's 16: 0xff becomes 0xffff and 0 stays 0.
        place(pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xff) * 257),
                                        static_cast<guint16>(((c >> 8) & 0xff) * 257),
                                        static_cast<guint16>((c & 0xff) * 257)));
    }
    pango_layout_set_attributes(_layout, attrs);
    pango_attr_list_unref(attrs);

    // A paragraph takes the alignment and leading of its first character.
    TextAlign align = base.align;
    double leading = base.leading;
    double extra = 0;
    PangoLayoutIter* it = pango_layout_get_iter(_layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        if (line->is_paragraph_start) {
            // Turns pango's byte index back into a character index; _byteOf is ascending, so a
            // binary search finds it. For an empty paragraph at the end of the text, formatAt
            // returns the default format.
            int index = static_cast<int>(std::lower_bound(_byteOf.begin(), _byteOf.end(), line->start_index) -
                                         _byteOf.begin());
            ResolvedTextFormat f = field.formatAt(index);
            align = f.align;
            leading = std::isfinite(f.leading) ? f.leading : 0;
        }
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        double width = double(logical.width) / PANGO_SCALE;
        double x = std::max(0.0, (available - width) * alignFactor(align));
        double top = double(logical.y) / PANGO_SCALE + extra;
        double baseline = double(pango_layout_iter_get_baseline(it)) / PANGO_SCALE + extra;
        _lines.push_back({GUTTER + x, GUTTER + top, double(logical.height) / PANGO_SCALE, GUTTER + baseline});
        _textWidth = std::max(_textWidth, width);
        // Leading builds up below each line: with a leading of 3, the third line sits 6 pixels
        // lower than pango put it. What follows the last line is not part of the text height.
        extra += leading;
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    if (!_lines.empty()) _textHeight = _lines.back().top + _lines.back().height - GUTTER;
}

TextLayout::~TextLayout() {
    if (_layout) g_object_unref(_layout);
}

void TextLayout::draw(cairo_t* cr, int caretIndex, std::uint32_t caretColor) const {
    // Colour for text that no foreground attribute covers.
    setSourceColor(cr, _defaultColor);
    std::size_t i = 0;
    // Pango's lines and _lines were filled in the same order, so they are walked together.
    for (GSList* l = pango_layout_get_lines_readonly(_layout); l && i < _lines.size(); l = l->next, ++i) {
        cairo_move_to(cr, _lines[i].x, _lines[i].baseline);
        pango_cairo_show_layout_line(cr, static_cast<PangoLayoutLine*>(l->data));
    }
    if (caretIndex < 0 || _lines.empty()) return;
    // An index past the text puts the caret at the end, using the extra last entry of _byteOf.
    int index = std::min(caretIndex, static_cast<int>(_byteOf.size()) - 1);
    int lineNo = 0, xPos = 0;
    pango_layout_index_to_line_x(_layout, _byteOf[index], FALSE, &lineNo, &xPos);
    const Line& line = _lines[std::clamp(lineNo, 0, static_cast<int>(_lines.size()) - 1)];
    setSourceColor(cr, caretColor);
    // xPos is measured from the left edge of the line in pango units, so the line's own x is
    // added. Rounding puts the one-unit bar on a whole local coordinate.
    cairo_rectangle(cr, std::round(line.x + double(xPos) / PANGO_SCALE), line.top, 1, line.height);
    cairo_fill(cr);
}

const TextLayout& textLayoutOf(const TextField& field) {
    // The returned reference dies with the next rebuild, so callers should not keep it across a
    // change to the field.
    if (!field._layout || field._layout->version() != field.version())
        field._layout = std::make_unique<TextLayout>(field);
    return *field._layout;
}

void prepareFonts(const TextField& field) {
    // Written as a negated test so that a NaN size is turned away too.
    if (!(field.boxWidth() > 0 && field.boxHeight() > 0)) return;
    // Glyphs outside the surface are never drawn, so it takes the box (of a sane size).
    int w = static_cast<int>(std::ceil(std::min(field.boxWidth(), 2048.0)));
    int h = static_cast<int>(std::ceil(std::min(field.boxHeight(), 512.0)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Uses a temporary layout and leaves the field's cached one alone. It still goes through the
    // shared context, whose font map the later layouts use as well.
    TextLayout(field).draw(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace runtime
