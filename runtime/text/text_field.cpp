/*
 * Keeps a field's UTF-8 text, its runs of character formats and its caret, and edits them in step.
 * Positions are characters, so edits turn them into byte offsets before touching the string.
 * Editing methods rebuild or shift the runs and call changed(), which bumps the version that makes
 * textLayoutOf build a new layout. Typing and backspace dispatch the change event last, when text,
 * runs and caret agree again. The size queries are answered from that cached layout.
 */
#include "runtime/text/text_field.h"

#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/events/event.h"
#include "runtime/text/text_layout_internal.h"

namespace runtime {

namespace {
// Byte offset of character index i in UTF-8 text (clamped to the end).
std::size_t byteOffset(std::string_view s, int index) {
    std::size_t at = 0;
    for (int n = 0; n < index && at < s.size(); ++n) {
        // Steps over the first byte of a character, then over its continuation bytes (10xxxxxx).
        // In "aéb" index 2 gives offset 3, because é takes two bytes.
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

int characters(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Lays the fields that are set in f over a copy of base; unset ones keep the base value.
ResolvedTextFormat applied(ResolvedTextFormat base, const TextFormat& f) {
    if (f.font) base.font = *f.font;
    if (f.size) base.size = *f.size;
    if (f.color) base.color = *f.color;
    if (f.bold) base.bold = *f.bold;
    if (f.italic) base.italic = *f.italic;
    if (f.align) base.align = *f.align;
    if (f.leading) base.leading = *f.leading;
    return base;
}

bool same(const ResolvedTextFormat& a, const ResolvedTextFormat& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold &&
           a.italic == b.italic && a.align == b.align && a.leading == b.leading;
}
}  // namespace

TextField::TextField() = default;
TextField::~TextField() = default;

int TextField::length() const {
    return characters(_text);
}

void TextField::setText(std::string_view utf8) {
    // A clock sets the same text every frame; nothing changes then, so nothing needs drawing.
    bool unchanged =
        utf8 == _text && (_runs.empty() || (_runs.size() == 1 && same(_runs[0].format, _default)));
    // The comparison above has to come before this line, which overwrites the old text.
    _text = utf8;
    _runs.clear();
    int n = length();
    if (n > 0) _runs.push_back({0, n, _default});
    // A shorter text may end before the old caret, so the caret is pulled back to the new end.
    _caret = std::min(_caret, n);
    if (!unchanged) changed();
}

void TextField::appendText(std::string_view utf8) {
    int begin = length();
    _text += utf8;
    int end = length();
    if (end > begin) _runs.push_back({begin, end, _default});
    // Joins the new run to the last one when that already has the default format.
    normalizeRuns();
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Existing runs keep their formats, but the layout also reads the default format, so the
    // version must still change.
    _default = applied(_default, format);
    changed();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    int n = length();
    if (begin < 0) {
        begin = 0;
        end = n;
    }
    if (end < 0) end = begin + 1;
    if (end > n) end = n;
    if (begin >= end) return;
    // Splits each run that overlaps the range into up to three pieces. Formatting [3, 5) in a run
    // [0, 10) gives [0, 3), [3, 5) and [5, 10), and only the middle piece takes the new fields.
    std::vector<Run> out;
    for (const Run& r : _runs) {
        int lo = std::max(r.begin, begin), hi = std::min(r.end, end);
        if (lo >= hi) {
            out.push_back(r);
            continue;
        }
        if (r.begin < lo) out.push_back({r.begin, lo, r.format});
        out.push_back({lo, hi, applied(r.format, format)});
        if (hi < r.end) out.push_back({hi, r.end, r.format});
    }
    _runs = std::move(out);
    normalizeRuns();
    changed();
}

ResolvedTextFormat TextField::formatAt(int index) const {
    for (const Run& r : _runs)
        if (index >= r.begin && index < r.end) return r.format;
    // Reached for an index outside the text, such as the one just past the last character, and for
    // an empty field.
    return _default;
}

// Drops empty runs and merges neighbours that touch and have equal formats. The runs must already
// be in order.
void TextField::normalizeRuns() {
    std::vector<Run> out;
    for (const Run& r : _runs) {
        if (r.begin >= r.end) continue;
        if (!out.empty() && out.back().end == r.begin && same(out.back().format, r.format))
            out.back().end = r.end;
        else
            out.push_back(r);
    }
    _runs = std::move(out);
}

void TextField::setCaretIndex(int index) {
    int caret = std::clamp(index, 0, length());
    if (caret != _caret) changed();
    _caret = caret;
}

bool TextField::hasFocus() const {
    return stage() && stage()->focus() == this;
}

void TextField::typeText(std::string_view utf8) {
    if (_type != Type::Input || utf8.empty()) return;
    std::string accepted;
    // With a limit, room is what is left of it; at or over the limit it is zero or negative and
    // nothing is accepted.
    int room = _maxChars > 0 ? _maxChars - length() : 1 << 30;
    for (std::size_t i = 0; i < utf8.size() && room > 0;) {
        std::size_t next = i + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
        std::string_view ch = utf8.substr(i, next - i);
        // A single-line field takes no line breaks.
        if (_multiline || (ch != "\r" && ch != "\n")) {
            accepted += ch;
            --room;
        }
        i = next;
    }
    if (accepted.empty()) return;
    int caret = std::min(_caret, length());
    // Used only when there is no run to grow.
    ResolvedTextFormat f = caret > 0 ? formatAt(caret - 1) : _default;
    std::size_t at = byteOffset(_text, caret);
    _text.insert(at, accepted);
    int added = characters(accepted);
    bool grown = false;  // the run before the caret (or the first, at 0) takes the new characters
    for (Run& r : _runs) {
        // With runs [0, 3) and [3, 6), two characters typed at caret 3 give [0, 5) and [5, 8): the
        // run ending at the caret grows and the later one shifts.
        if (!grown && (caret == 0 ? r.begin == 0 : (r.begin < caret && r.end >= caret))) {
            r.end += added;
            grown = true;
        } else if (r.begin >= caret) {
            r.begin += added;
            r.end += added;
        }
    }
    if (_runs.empty()) _runs.push_back({0, added, f});
    normalizeRuns();
    _caret = caret + added;
    changed();
    dispatchEvent(Event::CHANGE, true);
}

void TextField::backspace() {
    if (_type != Type::Input || _caret <= 0) return;
    std::size_t from = byteOffset(_text, _caret - 1), to = byteOffset(_text, _caret);
    _text.erase(from, to - from);
    // Index of the erased character. Bounds beyond it move down by one, so a run that held just
    // this character becomes empty and normalizeRuns drops it.
    int removed = _caret - 1;
    for (Run& r : _runs) {
        if (r.begin > removed) --r.begin;
        if (r.end > removed) --r.end;
    }
    normalizeRuns();
    --_caret;
    changed();
    dispatchEvent(Event::CHANGE, true);
}

double TextField::textWidth() const {
    return textLayoutOf(*this).textWidth();
}

double TextField::textHeight() const {
    return textLayoutOf(*this).textHeight();
}

int TextField::numLines() const {
    return textLayoutOf(*this).numLines();
}

}  // namespace runtime
