/*
 * Checks the renderer by drawing small display trees into an in-memory image and reading pixels
 * back. Helpers at the top build rectangles and text fields, split a pixel into channels and
 * measure where ink landed; the tests then compare colours and positions with values worked out by
 * hand. Later tests render the same stage repeatedly, because caching and damage tracking depend
 * on what the same Renderer drew before, so a new Renderer starts from nothing. The last tests
 * compare a whole scene with a stored PNG and check how PNG reading and writing report failure.
 */
#include "runtime/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/shape.h"
#include "runtime/render/png_file.h"
#include "runtime/text/text_field.h"
#include "runtime_fixture.h"

namespace {

using runtime::BitmapData;
using runtime::Renderer;
using runtime::RenderOptions;
using runtime::Shape;
using runtime::TextAlign;
using runtime::TextField;
using runtime::TextFormat;

struct Rgb {
    int r, g, b;
};

// The pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is
// dropped, so 0xFFFF0167 comes back as (255, 1, 103).
Rgb rgbAt(const Renderer& r, int x, int y) {
    std::uint32_t p = r.pixel(x, y);
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}

// Channels are compared separately, so an error in one cannot be hidden by another. The default of
// 2 absorbs blending round-off: half of 255 is 127.5 and may land on 127 or 128.
bool near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string str(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Works only on a white background. One channel below 250 is enough, so pure yellow counts as ink,
// while very faint antialiasing does not.
bool isInk(Rgb c) {
    return c.r < 250 || c.g < 250 || c.b < 250;
}

// The offset goes into the drawn path and the shape itself stays at position 0, 0. A later setX
// therefore adds to it: a rectangle drawn at x = 10 and moved with setX(100) starts at 110.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// The format becomes the field's default before the text goes in; tests that need a differently
// formatted range call setTextFormat on the result. The default box of 600 is wide enough that
// short test strings do not reach its edge.
std::shared_ptr<TextField> text(std::string_view content, TextFormat format = {}, double w = 600,
                                double h = 200) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(format);
    t->setBoxSize(w, h);
    t->setMultiline(true);
    t->setText(content);
    return t;
}

// Columns [x0, x1) that hold ink between rows y0 and y1: the horizontal extent of what was drawn.
std::pair<int, int> inkColumns(const Renderer& r, int y0, int y1) {
    // With no ink these start values survive and the result is {width, 0}. Callers can detect a
    // blank area because the first number is then not below the second.
    int lo = r.width(), hi = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < r.width(); ++x)
            if (isInk(rgbAt(r, x, y))) lo = std::min(lo, x), hi = std::max(hi, x);
    // The last inked column is turned into an exclusive end, so ink in columns 5 to 7 gives {5,
    // 8}.
    return {lo, hi + 1};
}

// Bands of rows with ink, top to bottom.
std::vector<std::pair<int, int>> inkBands(const Renderer& r) {
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    // A band opens at the first inked row after a blank one and its end moves down with each
    // further inked row. Ink in rows 5, 6, 7 and 10 gives {5, 8} and {10, 11}; a single blank row
    // is enough to split two bands.
    for (int y = 0; y < r.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < r.width() && !ink; ++x) ink = isInk(rgbAt(r, x, y));
        if (ink && !inBand) bands.push_back({y, y + 1});
        if (ink) bands.back().second = y + 1;
        inBand = ink;
    }
    return bands;
}

// Taken from the fixture for its started stage, reset clock and collected log lines; nothing is
// added.
class RendererTest : public RuntimeTest {};

// Colours one character, then sorts the pixels into those inside its cell and those elsewhere. A
// range that is off by one, or counted in bytes instead of characters, puts the pink in a
// neighbouring cell and fails both the count inside and the count outside.
TEST_F(RendererTest, OneCharacterTakesItsOwnColour) {
    // A monospaced font puts character n of a line in a known cell, so the "+" has a place to look for.
    const TextFormat mono{.font = "DejaVu Sans Mono", .size = 40};
    const Rgb PINK{0xFF, 0x01, 0x67};
    auto probe = text("0123456789", mono);
    // Dividing the width of ten characters by ten keeps the fraction of a pixel in the advance, so
    // the computed cell does not drift at higher columns.
    const double advance = probe->textWidth() / 10;
    const double lineHeight = probe->textHeight();
    const struct {
        const char* text;
        // Counts characters of the whole string, line breaks included. In "ligne é\r\nla + ici"
        // the é is one character and \r\n takes two, 7 and 8, so the "+" is at 12.
        int plus;  // character index of the coloured "+"
        int line, column;
    } cases[] = {
        {"Find the + here", 9, 0, 9},
        {"+ first", 0, 0, 0},
        {"last +", 5, 0, 5},
        {"Trouvé ü + ß", 9, 0, 9},  // characters of two bytes before it
        {"only + one + coloured", 5, 0, 5},
        {"line one\rthe + here", 13, 1, 4},
        {"ligne é\r\nla + ici", 12, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = text(c.text, mono);
        // The end of the range is exclusive, so this covers exactly one character.
        t->setTextFormat({.color = 0xFF0167}, c.plus, c.plus + 1);
        Renderer r(RenderOptions{.width = 640, .height = 120});
        r.render(*t);
        // Text starts 2 pixels inside the box, and the cell is shrunk by a pixel on each side.
        // With an advance of 24, column 9 spans 218 to 242 and the tested columns are 219 up to
        // but not including 241.
        const int x0 = int(2 + c.column * advance) + 1, x1 = int(2 + (c.column + 1) * advance) - 1;
        const int y0 = int(2 + c.line * lineHeight) + 1, y1 = int(2 + (c.line + 1) * lineHeight) - 1;
        int pink = 0, strayPink = 0, darkInCell = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                Rgb p = rgbAt(r, x, y);
                bool inCell = x >= x0 && x < x1 && y >= y0 && y < y1;
                // A ring two pixels wide around the cell is left out of the counts, since
                // antialiased edges of the "+" or its neighbours may fall there and belong to
                // neither side.
                bool onCellEdge = x >= x0 - 2 && x < x1 + 2 && y >= y0 - 2 && y < y1 + 2 && !inCell;
                if (onCellEdge) continue;
                // Black ink on white keeps r = g = b; the pink over white keeps r at 255 and lowers g.
                bool pinkish = p.r > 245 && p.g < 200;
                bool grey = p.r < 240;
                // Only solid pink counts here; antialiased edge pixels, mixed with white, are too
                // far from PINK. That is why the check below asks for just over 20 pixels and not
                // for the full area of the glyph.
                if (inCell && near(p, PINK)) ++pink;
                if (!inCell && pinkish) ++strayPink;
                if (inCell && grey) ++darkInCell;
            }
        EXPECT_GT(pink, 20) << "the + is not drawn in 0xFF0167 in its cell";
        EXPECT_EQ(strayPink, 0) << "other characters took the colour";
        EXPECT_EQ(darkInCell, 0) << "the cell holds ink of the default colour";
    }
}

TEST_F(RendererTest, ReturnNewlineAndBothBreakLinesAlike) {
    // Returns the renderer so that the caller can read the image later. The text field is a
    // temporary that lives until the render call has finished, which is long enough because only
    // the pixels are used afterwards.
    auto draw = [](std::string_view content) {
        auto r = std::make_unique<Renderer>(RenderOptions{.width = 200, .height = 100});
        r->render(*text(content));
        return r;
    };
    auto single = draw("ab cd");
    EXPECT_EQ(inkBands(*single).size(), 1u);
    auto reference = draw("ab\ncd");
    EXPECT_EQ(inkBands(*reference).size(), 2u);
    for (const char* other : {"ab\rcd", "ab\r\ncd"}) {
        // PrintToString escapes the control characters, so a failure shows \r and \n as text
        // instead of breaking the output.
        SCOPED_TRACE(testing::PrintToString(std::string(other)));
        auto r = draw(other);
        // Comparing whole images also catches a break character that is drawn as a glyph or a line
        // that is shifted slightly, which counting bands would miss.
        EXPECT_EQ(r->image().pixels, reference->image().pixels);
    }
    EXPECT_EQ(inkBands(*draw("ab\r\rcd")).size(), 2u);  // an empty line between
    // The blank line leaves no ink and so no band of its own. It shows only as a gap: the second
    // band must start more than 10 pixels lower than it does after a single break.
    EXPECT_GT(inkBands(*draw("ab\r\rcd"))[1].first, inkBands(*reference)[1].first + 10);
}

TEST_F(RendererTest, AlignmentPlacesLinesInTheBox) {
    const struct {
        TextAlign align;
        // The box is 400 wide with a margin of 2 on either side, so left-aligned ink starts near
        // 2, right-aligned ink ends near 398 and centred ink has its middle at 200. The tolerance
        // below covers the blank space beside the glyphs.
        double expectedLeft, expectedCentre, expectedRight;  // negative: not checked
    } cases[] = {
        {TextAlign::Left, 2, -1, -1},
        {TextAlign::Center, -1, 200, -1},
        {TextAlign::Right, -1, -1, 398},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.align));
        Renderer r(RenderOptions{.width = 400, .height = 60});
        r.render(*text("MMM", {.align = c.align}, 400, 60));
        auto [lo, hi] = inkColumns(r, 0, r.height());
        // Stops on a blank image, where the extent would be {400, 0} and its middle would be
        // exactly the expected centre of 200.
        ASSERT_LT(lo, hi);
        if (c.expectedLeft >= 0) {
            EXPECT_NEAR(lo, c.expectedLeft, 3);
        }
        if (c.expectedCentre >= 0) {
            EXPECT_NEAR((lo + hi) / 2.0, c.expectedCentre, 2);
        }
        if (c.expectedRight >= 0) {
            EXPECT_NEAR(hi, c.expectedRight, 3);
        }
    }
    // Each paragraph takes the alignment of its first character.
    auto t = text("left\rright", {}, 400, 100);
    // Characters 0 to 3 are "left", 4 is the break and 5 to 9 are "right", so only the second
    // paragraph is changed.
    t->setTextFormat({.align = TextAlign::Right}, 5, 10);
    Renderer r(RenderOptions{.width = 400, .height = 100});
    r.render(*t);
    auto bands = inkBands(r);
    // Both bands are indexed below, so the test must stop here if the two lines did not come out
    // separately.
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_NEAR(inkColumns(r, bands[0].first, bands[0].second).first, 2, 3);
    EXPECT_NEAR(inkColumns(r, bands[1].first, bands[1].second).second, 398, 3);
}

TEST_F(RendererTest, AlphaCompositesObjectsAsAGroup) {
    // Red over white leaves the red channel at 255 and lowers the others: at alpha 0.5 to 127.5,
    // rounded to 128, and at 0.5 times 0.5 to 255 * 0.75 = 191.
    const Rgb HALF_RED{255, 128, 128}, QUARTER_RED{255, 191, 191}, WHITE{255, 255, 255}, RED{255, 0, 0};
    const struct {
        const char* name;
        std::function<void(runtime::Stage&)> build;
        std::vector<std::pair<runtime::Point, Rgb>> probes;
    } cases[] = {
        {"overlapping children of a half-transparent sprite",
         [](runtime::Stage& s) {
             auto g = std::make_shared<runtime::Sprite>();
             g->addChild(rect(0, 0, 60, 60, 0xFF0000));
             g->addChild(rect(30, 30, 60, 60, 0xFF0000));
             // The children overlap from 30 to 60 in both directions. If the alpha were applied to
             // each child separately, the overlap at (45, 45) would reach 0.75 coverage and green
             // would fall to about 64 instead of 128.
             g->setAlpha(0.5);
             s.addChild(g);
         },
         {{{10, 10}, HALF_RED}, {{45, 45}, HALF_RED}, {{80, 80}, HALF_RED}, {{80, 10}, WHITE}}},
        {"fill and stroke of one shape",
         [](runtime::Stage& s) {
             auto sh = std::make_shared<Shape>();
             // A stroke 20 wide is centred on the outline, so at the left edge it covers x from 10
             // to 30 while the fill starts at 20. The probes hit both together at x = 20, the fill
             // alone at 50 and the stroke alone at 12.
             sh->graphics().lineStyle(20, 0xFF0000);
             sh->graphics().beginFill(0xFF0000);
             sh->graphics().drawRect(20, 20, 60, 60);
             sh->setAlpha(0.5);
             s.addChild(sh);
         },
         {{{20, 50}, HALF_RED}, {{50, 50}, HALF_RED}, {{12, 50}, HALF_RED}}},
        {"nested alphas multiply",
         [](runtime::Stage& s) {
             auto g = std::make_shared<runtime::Sprite>();
             auto inner = rect(0, 0, 50, 50, 0xFF0000);
             inner->setAlpha(0.5);
             g->addChild(inner);
             g->setAlpha(0.5);
             s.addChild(g);
         },
         {{{25, 25}, QUARTER_RED}}},
        {"hidden and fully transparent objects draw nothing; what follows still draws",
         [](runtime::Stage& s) {
             auto hidden = rect(0, 0, 40, 40, 0x000000);
             hidden->setVisible(false);
             auto clear = rect(40, 0, 40, 40, 0x000000);
             clear->setAlpha(0);
             auto flat = rect(80, 0, 40, 40, 0x000000);
             // A zero scale flattens the rectangle to no width, which also gives a transform that
             // has no inverse.
             flat->setScaleX(0);
             s.addChild(hidden);
             s.addChild(clear);
             s.addChild(flat);
             // Drawn after the three that leave no ink, so it shows that skipping them did not
             // disturb the drawing state for the objects that follow.
             s.addChild(rect(0, 60, 40, 40, 0xFF0000));
         },
         {{{20, 20}, WHITE}, {{60, 20}, WHITE}, {{100, 20}, WHITE}, {{20, 80}, RED}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate stage of the same size as the image, so that stage coordinates and pixel
        // coordinates are the same in the probes.
        auto s = std::make_shared<runtime::Stage>(160, 120);
        c.build(*s);
        Renderer r(RenderOptions{.width = 160, .height = 120});
        r.render(*s);
        for (const auto& [at, expected] : c.probes) {
            Rgb got = rgbAt(r, int(at.x), int(at.y));
            EXPECT_TRUE(near(got, expected))
                << "at " << at.x << "," << at.y << ": expected " << str(expected) << ", got " << str(got);
        }
    }
}

// Two colours side by side tell a mirrored sprite from a turned one. The last case also fixes the
// order, scale before rotation: the red centre (25, 25) is mirrored to (-25, 25), turned to (-25,
// -25) and moved by 100 to (75, 75). Turning first would put it at (125, 125).
TEST_F(RendererTest, NegativeScaleMirrorsAndRotationTurns) {
    const Rgb RED{255, 0, 0}, BLUE{0, 0, 255};
    const struct {
        const char* name;
        double scaleX, scaleY, rotation;
        runtime::Point red, blue;  // a point inside each half after the transform
    } cases[] = {
        {"upright", 1, 1, 0, {125, 125}, {175, 125}},
        {"mirrored left to right", -1, 1, 0, {75, 125}, {25, 125}},
        {"mirrored top to bottom", 1, -1, 0, {125, 75}, {175, 75}},
        {"turned a quarter", 1, 1, 90, {75, 125}, {75, 175}},
        {"mirrored and turned", -1, 1, 90, {75, 75}, {75, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_shared<runtime::Stage>(300, 300);
        auto sp = std::make_shared<runtime::Sprite>();
        sp->addChild(rect(0, 0, 50, 50, 0xFF0000));
        sp->addChild(rect(50, 0, 50, 50, 0x0000FF));
        // The sprite's origin, at the top left corner of the red half, is the point that scaling
        // and rotation turn around, so it stays at (100, 100) in all the cases.
        sp->setX(100);
        sp->setY(100);
        sp->setScaleX(c.scaleX);
        sp->setScaleY(c.scaleY);
        sp->setRotation(c.rotation);
        s->addChild(sp);
        Renderer r(RenderOptions{.width = 300, .height = 300});
        r.render(*s);
        EXPECT_TRUE(near(rgbAt(r, int(c.red.x), int(c.red.y)), RED))
            << str(rgbAt(r, int(c.red.x), int(c.red.y)));
        EXPECT_TRUE(near(rgbAt(r, int(c.blue.x), int(c.blue.y)), BLUE))
            << str(rgbAt(r, int(c.blue.x), int(c.blue.y)));
    }
}

// Pixels run row by row: red and green on top, blue and grey below. The grey tells the two alpha
// conventions apart, since premultiplied 0x80 over black stays 128, while multiplying by alpha
// once more would give 64.
TEST_F(RendererTest, BitmapsDrawTheirPremultipliedPixels) {
    auto data = std::make_shared<BitmapData>(
        BitmapData{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80808080}});  // the last: white at half alpha
    auto b = std::make_shared<runtime::Bitmap>(data);
    // Without smoothing each source pixel becomes a flat block of 20 by 20, so the probes at the
    // block centres read a single source colour.
    b->smoothing = false;
    b->setScaleX(20);
    b->setScaleY(20);
    auto s = std::make_shared<runtime::Stage>(40, 40);
    s->addChild(b);
    // A black background adds nothing to the half-transparent pixel, so what is read is the stored
    // colour itself.
    Renderer r(RenderOptions{.width = 40, .height = 40, .background = 0x000000});
    r.render(*s);
    EXPECT_TRUE(near(rgbAt(r, 10, 10), {255, 0, 0}));
    EXPECT_TRUE(near(rgbAt(r, 30, 10), {0, 255, 0}));
    EXPECT_TRUE(near(rgbAt(r, 10, 30), {0, 0, 255}));
    EXPECT_TRUE(near(rgbAt(r, 30, 30), {128, 128, 128})) << str(rgbAt(r, 30, 30));
}

// Renders the field once without and once with focus; nothing else changes between the two, so the
// pixels that differ are the caret.
TEST_F(RendererTest, FocusedInputShowsACaretAtTheCaretIndex) {
    auto field = text("abcd", {.size = 30}, 300, 50);
    field->setType(TextField::Type::Input);
    field->setCaretIndex(2);
    stage->addChild(field);
    Renderer blurred(RenderOptions{.width = 300, .height = 50});
    blurred.render(*stage);
    stage->setFocus(field.get());
    Renderer focused(RenderOptions{.width = 300, .height = 50});
    focused.render(*stage);
    // If the images are equal, hi stays at -1 and the assertion below reports the missing caret.
    int lo = 300, hi = -1;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 300; ++x)
            if (focused.pixel(x, y) != blurred.pixel(x, y)) lo = std::min(lo, x), hi = std::max(hi, x);
    auto ab = text("ab", {.size = 30});
    ASSERT_GE(hi, lo) << "no caret drawn";
    // Index 2 lies between "b" and "c", so the caret belongs after the 2-pixel margin plus the
    // width of "ab" in the same format.
    EXPECT_NEAR(lo, 2 + ab->textWidth(), 2);
    EXPECT_LE(hi - lo, 2);  // a thin line
}

// Two different strings of equal length must give identical images, which would fail if a glyph
// showed through. The second check makes sure the password flag changes the drawing at all.
TEST_F(RendererTest, PasswordFieldsShowDotsOnly) {
    auto draw = [](std::string_view content, bool password) {
        auto t = text(content, {.size = 30}, 300, 50);
        t->setDisplayAsPassword(password);
        Renderer r(RenderOptions{.width = 300, .height = 50});
        r.render(*t);
        return r.image().pixels;
    };
    EXPECT_EQ(draw("abc", true), draw("xyz", true));
    EXPECT_NE(draw("abc", true), draw("abc", false));
}

// A 10 by 10 square in a 200 by 100 image is scaled by 10 and centred, covering x from 50 to 150.
// With a margin of 10 only 80 rows remain, so it is scaled by 8 and covers 60 to 140 across and 10
// to 90 down. The 1000 by 500 case has the image's own proportions and fills it to the edges.
TEST_F(RendererTest, FittedRenderScalesAnyObjectIntoTheImage) {
    const struct {
        const char* name;
        runtime::Rect art;
        double margin;
        std::vector<runtime::Point> filled, empty;
    } cases[] = {
        {"far away and large", {5000, -300, 1000, 500}, 0, {{1, 50}, {198, 50}, {100, 1}, {100, 98}}, {}},
        {"square in a wide image keeps its shape",
         {0, 0, 10, 10},
         0,
         {{100, 50}, {52, 50}},
         {{25, 50}, {175, 50}}},
        {"margin", {0, 0, 10, 10}, 10, {{100, 50}}, {{100, 5}, {100, 95}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto art = rect(c.art.x, c.art.y, c.art.width, c.art.height, 0x000000);
        // The object's own position and scale must not affect the fit. If the scale of 3 counted,
        // the square would become 30 by 10 and cover the points at x = 25 and x = 175 that are
        // expected to stay white.
        art->setX(-40);
        art->setScaleX(3);
        Renderer r(RenderOptions{.width = 200, .height = 100});
        r.renderFitted(*art, c.margin);
        for (auto p : c.filled)
            EXPECT_TRUE(near(rgbAt(r, int(p.x), int(p.y)), {0, 0, 0})) << p.x << "," << p.y;
        for (auto p : c.empty)
            EXPECT_TRUE(near(rgbAt(r, int(p.x), int(p.y)), {255, 255, 255})) << p.x << "," << p.y;
    }
}

// Shapes that stand still are composited from surfaces drawn in earlier frames; whatever changes must show.
TEST_F(RendererTest, LaterFramesFollowEveryChange) {
    const Rgb RED{255, 0, 0}, BLUE{0, 0, 255}, GREEN{0, 255, 0}, WHITE{255, 255, 255},
        HALF_RED{255, 128, 128};
    // Built anew for each case, because the change functions alter it. The box is drawn from 10 to
    // 50, so moving it or its parent by 100 puts it under the probes near x = 130.
    struct Scene {
        std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>(200, 100);
        std::shared_ptr<runtime::Sprite> holder = std::make_shared<runtime::Sprite>();
        std::shared_ptr<Shape> box = rect(10, 10, 40, 40, 0xFF0000);
    };
    const struct {
        const char* name;
        std::function<void(Scene&)> change;
        std::vector<std::pair<runtime::Point, Rgb>> probes;
    } cases[] = {
        {"nothing", [](Scene&) {}, {{{30, 30}, RED}, {{130, 30}, WHITE}}},
        {"redrawn graphics",
         [](Scene& s) {
             s.box->graphics().clear();
             s.box->graphics().beginFill(0x0000FF);
             s.box->graphics().drawRect(10, 10, 40, 40);
         },
         {{{30, 30}, BLUE}}},
        {"moved", [](Scene& s) { s.box->setX(100); }, {{{30, 30}, WHITE}, {{130, 30}, RED}}},
        {"parent moved", [](Scene& s) { s.holder->setX(100.5); }, {{{30, 30}, WHITE}, {{131, 30}, RED}}},
        {"alpha", [](Scene& s) { s.box->setAlpha(0.5); }, {{{30, 30}, HALF_RED}}},
        {"hidden", [](Scene& s) { s.box->setVisible(false); }, {{{30, 30}, WHITE}}},
        {"replaced by a new shape",
         [](Scene& s) {
             // The old box must be removed before the variable is reassigned, since the variable
             // is what identifies it to removeChild.
             s.holder->removeChild(s.box.get());
             s.box = rect(10, 10, 40, 40, 0x00FF00);
             s.holder->addChild(s.box);
         },
         {{{30, 30}, GREEN}}},
        {"sprite's own art redrawn",
         [](Scene& s) {
             // This art belongs to the holder itself and lies beside the child, so the probes
             // check that the new drawing appears and that the red box is still there.
             s.holder->graphics().beginFill(0x0000FF);
             s.holder->graphics().drawRect(100, 10, 40, 40);
         },
         {{{30, 30}, RED}, {{130, 30}, BLUE}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.holder->addChild(s.box);
        s.stage->addChild(s.holder);
        Renderer r(RenderOptions{.width = 200, .height = 100});
        r.render(*s.stage);
        BitmapData first = r.image();
        // Repeated still frames give the renderer the chance to switch from drawing directly to
        // using its cached surfaces; the settled image is then compared with the directly drawn
        // one.
        for (int frame = 0; frame < 3; ++frame) r.render(*s.stage);
        BitmapData settled = r.image();
        // The largest difference in one channel byte over the whole image. One step is allowed, as
        // compositing through a surface may round differently.
        int worst = 0;
        for (std::size_t i = 0; i < first.pixels.size(); ++i)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int(first.pixels[i] >> shift & 0xff) -
                                                 int(settled.pixels[i] >> shift & 0xff)));
        EXPECT_LE(worst, 1) << "a still frame differs from the first";
        c.change(s);
        // A single frame after the change must already show it; a second one could hide a surface
        // that is refreshed too late.
        r.render(*s.stage);
        for (const auto& [at, expected] : c.probes) {
            Rgb got = rgbAt(r, int(at.x), int(at.y));
            EXPECT_TRUE(near(got, expected))
                << "at " << at.x << "," << at.y << ": expected " << str(expected) << ", got " << str(got);
        }
    }
}

// A frame redraws the old and new places of what changed and nothing else; a still frame draws nothing.
TEST_F(RendererTest, RedrawsOnlyWhereSomethingChanged) {
    // Red covers 10 to 50 and blue 30 to 70, so they overlap around (40, 40). The label, once
    // placed at (130, 70), reaches to (190, 90) and touches neither.
    struct Scene {
        std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>(200, 100);
        std::shared_ptr<Shape> red = rect(10, 10, 40, 40, 0xFF0000);
        std::shared_ptr<Shape> blue = rect(30, 30, 40, 40, 0x0000FF);
        std::shared_ptr<TextField> label = text("0:42", {}, 60, 20);
    };
    const struct {
        const char* name;
        std::function<void(Scene&)> change;
        // Points that must lie inside a damage rectangle of the second frame, and points that must
        // lie outside all of them. A moved shape needs one at its old place and one at its new
        // place.
        std::vector<runtime::Point> redrawn, untouched;
    } cases[] = {
        {"nothing", [](Scene&) {}, {}, {{20, 20}, {150, 80}}},
        {"the same value set again",
         [](Scene& s) {
             // Three calls that leave the state as it was: x is still 0, the label already reads
             // 0:42 and blue already has index 1, after red.
             s.red->setX(0);
             s.label->setText("0:42");
             s.stage->setChildIndex(s.blue.get(), 1);
         },
         {},
         {{20, 20}, {150, 80}}},
        {"moved", [](Scene& s) { s.red->setX(100); }, {{20, 20}, {120, 20}}, {{150, 80}, {80, 90}}},
        {"restacked",
         [](Scene& s) { s.stage->swapChildren(s.red.get(), s.blue.get()); },
         {{40, 40}},
         {{150, 80}}},
        {"text changed", [](Scene& s) { s.label->setText("0:41"); }, {{150, 75}}, {{20, 20}}},
        {"removed", [](Scene& s) { s.stage->removeChild(s.blue.get()); }, {{60, 60}}, {{150, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.stage->addChild(s.red);
        s.stage->addChild(s.blue);
        s.label->setX(130);
        s.label->setY(70);
        s.stage->addChild(s.label);
        Renderer r(RenderOptions{.width = 200, .height = 100});
        r.render(*s.stage);
        // Damage describes the latest render only, so the full-image rectangle of this first frame
        // must be gone after the second.
        ASSERT_EQ(r.damage(), (std::vector<runtime::PixelRect>{{0, 0, 200, 100}}))
            << "the first frame is whole";
        c.change(s);
        r.render(*s.stage);
        // Rectangles exclude their right and bottom edges: one at x = 10 with a width of 40 covers
        // 10 to 49.
        auto covered = [&](runtime::Point p) {
            for (const auto& d : r.damage())
                if (p.x >= d.x && p.x < d.x + d.w && p.y >= d.y && p.y < d.y + d.h) return true;
            return false;
        };
        // With no redrawn points listed, the whole damage list must be empty; checking the
        // untouched points alone could miss a redraw somewhere else.
        if (c.redrawn.empty()) {
            EXPECT_TRUE(r.damage().empty());
        }
        for (auto p : c.redrawn) EXPECT_TRUE(covered(p)) << p.x << "," << p.y << " was not redrawn";
        for (auto p : c.untouched) EXPECT_FALSE(covered(p)) << p.x << "," << p.y << " was redrawn";
    }
}

// Filling the cache costs a few times drawing directly: a screen that appears whole is cached over several
// frames, about a frame's worth each, so its second frame does not stall; art larger than that still gets
// cached, alone in its frame.
TEST_F(RendererTest, CachesAScreenThatAppearsWholeOverSeveralFrames) {
    const std::size_t FRAME = std::size_t(runtime::Stage::WIDTH) * runtime::Stage::HEIGHT;
    const struct {
        const char* name;
        int pieces;
        double w, h;
        int framesToFill;
    } cases[] = {
        {"pieces smaller than a frame", 8, 1100, 600, 8},
        {"a piece larger than a frame", 1, 1500, 900, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's stage of the same name, so each case starts with a stage that holds
        // only its own pieces.
        auto stage = std::make_shared<runtime::Stage>();
        for (int i = 0; i < c.pieces; ++i)
            stage->addChild(rect(-100 + i, -100, c.w, c.h, 0x102030u * (i + 1)));
        // With damage tracking on, a still frame draws nothing. Turning it off makes the repeated
        // frames go through the pieces again, which is when the cache fills.
        Renderer r(RenderOptions{.damageTracking = false});
        r.render(*stage);
        EXPECT_EQ(r.cachedPixels(), 0u) << "art is cached once it rests";
        std::size_t before = 0;
        for (int frame = 1; frame <= c.framesToFill; ++frame) {
            r.render(*stage);
            std::size_t added = r.cachedPixels() - before;
            EXPECT_GT(added, 0u) << "frame " << frame << " cached nothing";
            // The one-frame limit is checked only for the set of smaller pieces. A single piece
            // may be larger than the limit and must still be cached, in one go.
            if (c.pieces > 1) {
                EXPECT_LE(added, FRAME) << "frame " << frame;
            }
            before = r.cachedPixels();
        }
        // One more frame must add nothing, which shows that the cache was full after the expected
        // number of frames and does not keep growing.
        r.render(*stage);
        EXPECT_EQ(r.cachedPixels(), before) << "all of it was cached by then";
    }
}

// A scene with every kind of content. Compared with a committed image; set RUMBLETON_UPDATE_GOLDEN=1 to
// write a new one after a deliberate change.
TEST_F(RendererTest, SceneMatchesTheGoldenImage) {
    auto s = std::make_shared<runtime::Stage>(240, 160);
    auto sky = std::make_shared<Shape>();
    // The two points share the same x, so the colours run straight down the height of the picture.
    sky->graphics().beginGradientFill(runtime::Fill::Kind::Linear, {{0, 0x6FB7FF}, {1, 0xFFF4D6}}, {0, 0},
                                      {0, 160});
    sky->graphics().drawRect(0, 0, 240, 160);
    s->addChild(sky);
    auto sun = std::make_shared<Shape>();
    // The second point lies 22 to the right of the first, the same as the circle's radius, so the
    // gradient reaches its last colour at the rim. That stop is also partly transparent and lets
    // the sky through.
    sun->graphics().beginGradientFill(runtime::Fill::Kind::Radial, {{0, 0xFFFF66}, {1, 0xFF8800, 0.8}},
                                      {200, 30}, {222, 30});
    sun->graphics().lineStyle(2, 0xCC5500);
    sun->graphics().drawCircle(200, 30, 22);
    s->addChild(sun);
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x2E8B57);
    // Under the even-odd rule the area inside both circles is crossed twice and left empty, which
    // turns the two discs into a ring.
    ring->graphics().setEvenOdd(true);
    ring->graphics().drawCircle(40, 110, 30);
    ring->graphics().drawCircle(40, 110, 14);
    s->addChild(ring);
    auto house = std::make_shared<runtime::Sprite>();
    house->graphics().beginFill(0xB5523B);
    house->graphics().drawRoundRect(0, 20, 60, 40, 10, 10);
    // Starts a second fill for the roof in the same graphics. The fill is ended before the line
    // style is set, so walls and roof have no outline and the curve below them is a stroke only.
    house->graphics().beginFill(0x553322);
    house->graphics().drawPolygon({{-6, 22}, {30, -6}, {66, 22}});
    house->graphics().endFill();
    house->graphics().lineStyle(3, 0x222222);
    house->graphics().moveTo(10, 60);
    house->graphics().curveTo(30, 40, 50, 60);
    house->setX(150);
    house->setY(90);
    // Mirrored and slightly turned, so the scene also covers path drawing under a transform that
    // flips orientation.
    house->setScaleX(-1);
    house->setRotation(-8);
    s->addChild(house);
    auto veil = std::make_shared<runtime::Sprite>();
    veil->addChild(rect(80, 100, 50, 40, 0x3355FF));
    veil->addChild(rect(100, 120, 50, 30, 0x3355FF));
    veil->setAlpha(0.5);
    s->addChild(veil);
    auto label = text("Tap the +\rhere", {.size = 16, .color = 0x202020}, 120, 50);
    // In "Tap the +\rhere" the "+" is character 8 and the break is 9, so "here" takes 10 to 13 and
    // the bold range ends at 14.
    label->setTextFormat({.color = 0xFF0167}, 8, 9);
    label->setTextFormat({.bold = true}, 10, 14);
    label->setX(6);
    label->setY(4);
    s->addChild(label);

    Renderer r(RenderOptions{.width = 240, .height = 160});
    r.render(*s);
    const std::string golden = std::string(RUMBLETON_SOURCE_DIR) + "/tests/runtime/golden/renderer_scene.png";
    // After writing, the test goes on to read the new file and compare it, so an update run still
    // checks that the image survives being saved and loaded.
    if (std::getenv("RUMBLETON_UPDATE_GOLDEN")) {
        ASSERT_TRUE(r.writePng(golden));
    }
    auto expected = runtime::readPng(golden);
    ASSERT_TRUE(expected) << "missing " << golden;
    BitmapData actual = r.image();
    // The sizes must agree before the loop, which uses one index for both pixel arrays.
    ASSERT_EQ(expected->width, actual.width);
    ASSERT_EQ(expected->height, actual.height);
    const int TOLERANCE = 8;  // per channel, for rasteriser rounding
    int bad = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i)
        for (int shift : {0, 8, 16, 24}) {
            int a = int(actual.pixels[i] >> shift & 0xff), e = int(expected->pixels[i] >> shift & 0xff);
            if (std::abs(a - e) > TOLERANCE) {
                ++bad;
                // Leaves the channel loop only, so a pixel is counted once however many of its
                // channels are off.
                break;
            }
        }
    if (bad > 0) {
        // The actual image is written only on a mismatch, into the working directory, so it can be
        // viewed beside the golden one without replacing it.
        const std::string out = (std::filesystem::current_path() / "renderer_scene_actual.png").string();
        r.writePng(out);
        ADD_FAILURE() << bad << " pixels differ from " << golden << " by more than " << TOLERANCE
                      << "; the actual image is " << out;
    }
}

TEST_F(RendererTest, PngFilesFailAsValues) {
    const std::string dir = testing::TempDir();
    Renderer r(RenderOptions{.width = 8, .height = 8, .background = 0x123456});
    r.render(*rect(2, 2, 4, 4, 0xABCDEF));

    // Failure comes back as a false value plus one log line naming the file. The fixture fails a
    // test on error lines that it does not allow, and none are allowed here, so the message has to
    // be logged below the Error level.
    EXPECT_FALSE(r.writePng(dir + "/no/such/folder/x.png"));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("no/such/folder/x.png"), std::string::npos) << logLines[0];

    const std::string corrupt = dir + "/corrupt.png";
    // The eight bytes of the PNG signature followed by text, so the file passes for a PNG at first
    // and goes wrong only in its contents. The temporary stream closes at the end of the
    // statement, so the bytes are on disk before the file is read.
    std::ofstream(corrupt, std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    for (const std::string& bad : {dir + "/missing.png", corrupt}) {
        SCOPED_TRACE(bad);
        // Cleared for each file, so the single line expected below must come from this read.
        logLines.clear();
        EXPECT_FALSE(runtime::readPng(bad));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(bad), std::string::npos) << logLines[0];
    }

    logLines.clear();
    const std::string good = dir + "/round_trip.png";
    ASSERT_TRUE(r.writePng(good));
    auto back = runtime::readPng(good);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, r.image().pixels);
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
