/*
 * Exercises a text field from three sides: format runs over character ranges, editing by typing
 * and backspace, and measurement of lines, width and height. Most tests build a bare field, apply
 * changes and read back its text, runs or size. Editing tests that count change events use the
 * fixture's helper, which puts an input field on the stage. Positions are character indices, not
 * byte offsets, and ranges exclude their end.
 */
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime_fixture.h"

namespace {

using runtime::Event;
using runtime::Listener;
using runtime::TextField;
using runtime::TextFormat;

// BLACK is also the color the tests expect of text that was given no color.
constexpr std::uint32_t RED = 0xFF0000, BLUE = 0x0000FF, BLACK = 0x000000;

struct RunColor {
    int begin, end;
    std::uint32_t color;
    // EXPECT_EQ on vectors of runs needs this comparison.
    bool operator==(const RunColor&) const = default;
};

// Reduces each run to its bounds and color; runs that differ only in another format field would
// show up as separate entries of one color.
std::vector<RunColor> colorRuns(const TextField& t) {
    std::vector<RunColor> out;
    for (const auto& r : t.runs()) out.push_back({r.begin, r.end, r.format.color});
    return out;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RunColor; a failed
// comparison then shows ranges and hex colors instead of raw bytes.
void PrintTo(const RunColor& r, std::ostream* os) {
    *os << "[" << r.begin << "," << r.end << ")#" << std::hex << r.color;
}

class TextFieldTest : public RuntimeTest {
  protected:
    // The caret goes to the end so that typing appends, and the listener is added last so that
    // nothing done during set-up can be counted in changes.
    std::shared_ptr<TextField> input(std::string_view text, bool multiline = false) {
        auto t = std::make_shared<TextField>();
        t->setType(TextField::Type::Input);
        t->setMultiline(multiline);
        t->setText(text);
        t->setCaretIndex(t->length());
        t->addEventListener(Event::CHANGE, Listener([this](Event&) { ++changes; }));
        stage->addChild(t);
        return t;
    }
    int changes = 0;
};

TEST_F(TextFieldTest, FormatRangesSplitAndMergeRuns) {
    struct Step {
        int begin, end;
        std::uint32_t color;
    };
    // In each case the expected runs cover all six characters without a gap, and neighbours of
    // equal format form one run: red on 1 to 3 and then on 3 to 5 gives a single run from 1 to 5.
    // With both bounds at -1 the whole text is meant, with only the end at -1 a single character.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<RunColor> runs;
    } cases[] = {
        {"whole text", {{-1, -1, RED}}, {{0, 6, RED}}},
        {"middle range", {{2, 4, RED}}, {{0, 2, BLACK}, {2, 4, RED}, {4, 6, BLACK}}},
        {"one character when end is left out", {{2, -1, RED}}, {{0, 2, BLACK}, {2, 3, RED}, {3, 6, BLACK}}},
        {"end past the text is clamped", {{4, 99, RED}}, {{0, 4, BLACK}, {4, 6, RED}}},
        {"empty range changes nothing", {{3, 3, RED}}, {{0, 6, BLACK}}},
        {"begin past the text changes nothing", {{7, 9, RED}}, {{0, 6, BLACK}}},
        {"touching ranges of one format merge",
         {{1, 3, RED}, {3, 5, RED}},
         {{0, 1, BLACK}, {1, 5, RED}, {5, 6, BLACK}}},
        {"a later range overrides part of an earlier one",
         {{0, 4, RED}, {2, 3, BLUE}},
         {{0, 2, RED}, {2, 3, BLUE}, {3, 4, RED}, {4, 6, BLACK}}},
        {"back to the base format merges again", {{2, 4, RED}, {2, 4, BLACK}}, {{0, 6, BLACK}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField t;
        t.setText("abcdef");
        for (const Step& s : c.steps) t.setTextFormat(TextFormat{.color = s.color}, s.begin, s.end);
        EXPECT_EQ(colorRuns(t), c.runs);
    }
}

TEST_F(TextFieldTest, RangeFormatChangesOnlyTheGivenFields) {
    TextField t;
    t.setDefaultTextFormat({.size = 12});
    t.setText("héllo");
    // The two ranges overlap only at index 1. As "é" takes two bytes, byte offsets would put the
    // borders in other places than the ones checked below.
    t.setTextFormat({.size = 30}, 0, 2);
    t.setTextFormat({.color = RED}, 1, 3);
    EXPECT_EQ(t.formatAt(0).size, 30);
    EXPECT_EQ(t.formatAt(0).color, BLACK);
    EXPECT_EQ(t.formatAt(1).size, 30);  // "é": both changes
    EXPECT_EQ(t.formatAt(1).color, RED);
    EXPECT_EQ(t.formatAt(2).size, 12);
    EXPECT_EQ(t.formatAt(2).color, RED);
    EXPECT_EQ(t.formatAt(3).size, 12);
    EXPECT_EQ(t.formatAt(3).color, BLACK);
}

TEST_F(TextFieldTest, DefaultFormatAppliesToTextSetAfterwards) {
    TextField t;
    t.setText("old");
    t.setDefaultTextFormat({.color = BLUE});
    EXPECT_EQ(t.formatAt(0).color, BLACK);
    t.appendText("+new");
    // The new default leaves the three old characters alone and colors only the four appended
    // ones, 3 to 7.
    EXPECT_EQ(colorRuns(t), (std::vector<RunColor>{{0, 3, BLACK}, {3, 7, BLUE}}));
    t.setTextFormat({.color = RED}, 0, 1);
    t.setText("again");  // a new text drops every range format
    EXPECT_EQ(colorRuns(t), (std::vector<RunColor>{{0, 5, BLUE}}));
}

TEST_F(TextFieldTest, TypingAndBackspaceWorkOnCharactersNotBytes) {
    auto t = input("añb");
    t->setTextFormat({.color = RED}, 1, 2);  // "ñ"
    t->setCaretIndex(2);
    t->typeText("é€");
    EXPECT_EQ(t->text(), "añé€b");
    // The caret was at 2 and moves on by the two characters typed, although they take five bytes.
    EXPECT_EQ(t->caretIndex(), 4);
    // Typed characters take the format of the character before the caret.
    EXPECT_EQ(colorRuns(*t), (std::vector<RunColor>{{0, 1, BLACK}, {1, 4, RED}, {4, 5, BLACK}}));
    t->backspace();
    EXPECT_EQ(t->text(), "añéb");
    t->backspace();
    t->backspace();
    EXPECT_EQ(t->text(), "ab");
    EXPECT_EQ(t->caretIndex(), 1);
    // Once its last character is deleted the red run disappears, and the black runs on either side
    // join into one.
    EXPECT_EQ(colorRuns(*t), (std::vector<RunColor>{{0, 2, BLACK}}));
    // One event for the whole typeText call, even with two characters, and one for each of the
    // three backspaces; setting a format adds none.
    EXPECT_EQ(changes, 4);
    t->setCaretIndex(0);
    t->backspace();  // nothing before the caret
    EXPECT_EQ(t->text(), "ab");
    EXPECT_EQ(changes, 4);
}

TEST_F(TextFieldTest, TypingAtTheStartShiftsTheRuns) {
    auto t = input("xy");
    t->setTextFormat({.color = RED}, 1, 2);
    t->setCaretIndex(0);
    t->typeText("ü");
    EXPECT_EQ(t->text(), "üxy");
    // With no character before the caret, the typed one joins the black run that follows, and the
    // red run moves from 1-2 to 2-3.
    EXPECT_EQ(colorRuns(*t), (std::vector<RunColor>{{0, 2, BLACK}, {2, 3, RED}}));
    EXPECT_EQ(t->caretIndex(), 1);
}

TEST_F(TextFieldTest, TypedTextIsFiltered) {
    const struct {
        const char* name;
        bool multiline;
        // A limit of 0 means no limit. With 5 and "abc" there is room for two more, so "déf" is
        // cut to "dé".
        int maxChars;
        std::string before, typed, after;
        int changes;
    } cases[] = {
        {"max chars counts characters", false, 5, "abc", "déf", "abcdé", 1},
        {"full field takes nothing", false, 3, "a€c", "x", "a€c", 0},
        {"single line refuses line breaks", false, 0, "", "a\rb\nc\r\nd", "abcd", 1},
        {"only line breaks typed into a single line", false, 0, "a", "\r\n", "a", 0},
        {"multiline keeps line breaks", true, 0, "", "a\rb\nc", "a\rb\nc", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so the counter has to start again for each
        // case.
        changes = 0;
        auto t = input(c.before, c.multiline);
        t->setMaxChars(c.maxChars);
        t->typeText(c.typed);
        EXPECT_EQ(t->text(), c.after);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(TextFieldTest, DynamicFieldIgnoresTyping) {
    // The type is never set here, so this also relies on a new field not being an input field.
    TextField t;
    t.setText("fixed");
    t.setCaretIndex(5);
    t.typeText("x");
    t.backspace();
    EXPECT_EQ(t.text(), "fixed");
}

TEST_F(TextFieldTest, LineBreaksOnReturnAndNewline) {
    // "\r\n" is one break but "\n\r" is two. A break at the end opens another, empty line, and
    // empty text still counts as one line.
    const struct {
        const char* text;
        int lines;
    } cases[] = {
        {"", 1},       {"one", 1},    {"a\rb", 2},   {"a\nb", 2},
        {"a\r\nb", 2}, {"a\r\rb", 3}, {"a\n\rb", 3}, {"a\n", 2},
    };
    for (const auto& c : cases) {
        // PrintToString escapes the control characters, which keeps the trace readable.
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        TextField t;
        t.setText(c.text);
        EXPECT_EQ(t.numLines(), c.lines);
    }
    TextField one, two;
    one.setText("Tall");
    two.setText("Tall\r\nTall");
    EXPECT_NEAR(two.textHeight(), 2 * one.textHeight(), 1);
    // The width is that of the widest line, not the sum of the lines.
    EXPECT_DOUBLE_EQ(two.textWidth(), one.textWidth());
}

TEST_F(TextFieldTest, MeasuresTheRealGlyphs) {
    auto width = [](std::string_view text, TextFormat f = {}) {
        TextField t;
        // The format has to come before the text, since a default applies only to text set after
        // it.
        t.setDefaultTextFormat(f);
        t.setText(text);
        return t.textWidth();
    };
    EXPECT_LT(width("iiii"), width("WWWW"));  // proportional, not a width per character
    EXPECT_NEAR(width("Hello", {.size = 40}), 2 * width("Hello", {.size = 20}), 1);
    EXPECT_GT(width("Hello", {.bold = true}), width("Hello"));
    EXPECT_DOUBLE_EQ(width("Hello", {.font = "DejaVu Sans Bold"}), width("Hello", {.bold = true}));
    EXPECT_GT(width("Hello", {.font = "DejaVu Sans Mono"}), width("Hello"));
    TextField t;
    t.setText("Hello");
    t.setTextFormat({.size = 40}, 1, 2);  // one character larger widens and heightens the line
    EXPECT_GT(t.textWidth(), width("Hello"));
    TextField plain;
    plain.setText("Hello");
    EXPECT_GT(t.textHeight(), plain.textHeight() * 1.5);
}

TEST_F(TextFieldTest, WordWrapBreaksAtTheBoxWidth) {
    TextField t;
    t.setBoxSize(200, 300);
    t.setText("a text long enough to need a few lines in a narrow box");
    // Without word wrap the box does not limit the line, so the text runs wider than 200.
    EXPECT_EQ(t.numLines(), 1);
    EXPECT_GT(t.textWidth(), 200);
    t.setWordWrap(true);
    EXPECT_GT(t.numLines(), 2);
    EXPECT_LE(t.textWidth(), 196);  // the box less the gutter on both sides
    int narrow = t.numLines();
    // Resizing the box alone must lay the text out again; the text itself is not touched.
    t.setBoxSize(400, 300);
    EXPECT_LT(t.numLines(), narrow);
}

TEST_F(TextFieldTest, MeasurementFollowsEveryChange) {
    const struct {
        const char* name;
        std::function<void(TextField&)> change;
    } cases[] = {
        {"text", [](TextField& t) { t.setText("iii iii iii"); }},
        {"appended text", [](TextField& t) { t.appendText("!"); }},
        {"range format", [](TextField& t) { t.setTextFormat({.size = 30}, 0, 1); }},
        {"password dots", [](TextField& t) { t.setDisplayAsPassword(true); }},
        {"typed text", [](TextField& t) { t.typeText("x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField t;
        t.setType(TextField::Type::Input);
        t.setText("iii");
        t.setCaretIndex(3);
        // Reading the width before the change matters: if the field kept a measurement and a
        // change failed to renew it, the second reading would be equal and the case would fail.
        double before = t.textWidth();
        c.change(t);
        EXPECT_NE(t.textWidth(), before);
    }
}

TEST_F(TextFieldTest, PasswordDotsHideTheTextButNotItsLength) {
    TextField a, b;
    for (auto* t : {&a, &b}) t->setDisplayAsPassword(true);
    a.setText("iiii");
    b.setText("WWWW");
    // Equal counts of characters give equal widths, though the letters themselves differ in width,
    // while text() still returns what was set.
    EXPECT_DOUBLE_EQ(a.textWidth(), b.textWidth());
    EXPECT_EQ(a.text(), "iiii");
}

TEST_F(TextFieldTest, BrokenUtf8IsMeasuredWithoutComplaint) {
    TextField t;
    t.setText("ok\xff\xfe and \xc3");  // stray bytes, a cut sequence at the end
    EXPECT_GT(t.textWidth(), 0);
    EXPECT_EQ(t.numLines(), 1);
    t.setTextFormat({.color = RED}, 2, 3);
    EXPECT_GT(t.textWidth(), 0);
}

}  // namespace
