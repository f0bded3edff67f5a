#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/display_object.h"

namespace runtime {

enum class TextAlign { Left, Center, Right };

class TextLayout;

// A text format; fields left empty keep what the text already has (or the defaults when there is nothing).
struct TextFormat {
    std::optional<std::string> font = {};
    std::optional<double> size = {};
    std::optional<std::uint32_t> color = {};
    std::optional<bool> bold = {};
    std::optional<bool> italic = {};
    std::optional<TextAlign> align = {};
    std::optional<double> leading = {};
};

// A fully resolved format, as the renderer uses it.
struct ResolvedTextFormat {
    std::string font = "DejaVu Sans";
    double size = 20;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;
};

class FocusEvent : public Event {
  public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    using Event::Event;
};

// Text in a box. "\r" and "\n" break lines. Indices are characters (code points) of the UTF-8 text.
// Input fields take typed text while they have the stage focus and send "change" after each edit.
class TextField : public DisplayObject {
  public:
    enum class Type { Dynamic, Input };

    TextField();
    ~TextField() override;

    const std::string& text() const { return _text; }
    // Replaces the text; every character takes the default format.
    void setText(std::string_view utf8);
    void appendText(std::string_view utf8);
    int length() const;  // characters

    const ResolvedTextFormat& defaultTextFormat() const { return _default; }
    // Applies to text set afterwards, as in the usual display runtimes.
    void setDefaultTextFormat(const TextFormat& format);
    // Changes the given fields of the characters [begin, end); begin -1 means the whole text, end -1 the one
    // character at begin.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    ResolvedTextFormat formatAt(int index) const;

    // A run of characters sharing one format, in order; together the runs cover the text.
    struct Run {
        int begin;
        int end;
        ResolvedTextFormat format;
    };
    const std::vector<Run>& runs() const { return _runs; }

    // The box, in local coordinates from (0, 0).
    double boxWidth() const { return _boxWidth; }
    double boxHeight() const { return _boxHeight; }
    void setBoxSize(double w, double h) {
        _boxWidth = w;
        _boxHeight = h;
        changed();
    }
    bool multiline() const { return _multiline; }
    void setMultiline(bool v) {
        _multiline = v;
        changed();
    }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool v) {
        _wordWrap = v;
        changed();
    }
    Type type() const { return _type; }
    void setType(Type t) {
        if (t != _type) markDisplayChanged();  // an input field with the focus shows its caret
        _type = t;
    }
    bool selectable() const { return _selectable; }
    void setSelectable(bool v) { _selectable = v; }
    int maxChars() const { return _maxChars; }  // 0: no limit
    void setMaxChars(int n) { _maxChars = n; }
    // Shown as dots; typed text is kept as it is.
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool v) {
        _password = v;
        changed();
    }

    // Input: typed text goes in at the caret; backspace removes the character before it. Both send "change".
    int caretIndex() const { return _caret; }
    void setCaretIndex(int index);
    void typeText(std::string_view utf8);
    void backspace();
    bool hasFocus() const;

    // Size of the laid-out text in pixels (measured by the text layout).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    Rect localBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
    bool hitTestOwn(Point local) const override { return localBounds().contains(local.x, local.y); }
    // Bumped on every change of text, formats or box, so renderers can cache layouts.
    std::uint64_t version() const { return _version; }

  private:
    friend const TextLayout& textLayoutOf(const TextField& field);
    void normalizeRuns();
    void changed() {
        ++_version;
        markDisplayChanged();
    }

    std::string _text;
    ResolvedTextFormat _default;
    std::vector<Run> _runs;
    double _boxWidth = 100;
    double _boxHeight = 100;
    bool _multiline = false;
    bool _wordWrap = false;
    Type _type = Type::Dynamic;
    bool _selectable = true;
    int _maxChars = 0;
    bool _password = false;
    int _caret = 0;
    std::uint64_t _version = 0;
    mutable std::unique_ptr<TextLayout> _layout;
};

// Lays the field out and draws it where nothing shows, so that its fonts are loaded and its glyphs drawn
// before the first frame that needs them.
void prepareFonts(const TextField& field);

}  // namespace runtime
