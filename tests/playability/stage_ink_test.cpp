// The ink measures the playability check judges art by, on small stages where the answer is plain.
#include "tests/playability/stage_ink.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/display/display_object_container.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"
#include "tests/playability/english_only_texts.h"

namespace {

using runtime::DisplayObjectContainer;

// The place goes into the drawing and the shape itself is not moved. The alpha belongs to the
// fill, so a rectangle at 0 still counts as a visible object, and only its pixels tell that it
// draws nothing.
std::shared_ptr<runtime::Shape> rect(double x, double y, double w, double h, std::uint32_t color,
                                     double alpha = 1) {
    auto s = std::make_shared<runtime::Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// The text box spans x 100 to 400 and y 100 to 180, inside the card. Two labels with the same text
// pass for a face and its shadow, whatever their colours.
std::shared_ptr<runtime::TextField> label(std::string_view text, std::uint32_t color = 0x000000) {
    auto t = std::make_shared<runtime::TextField>();
    t->setDefaultTextFormat({.size = 60, .color = color, .bold = true});
    t->setBoxSize(300, 80);
    t->setText(text);
    t->setX(100);
    t->setY(100);
    return t;
}

// A screen on the stage holds a card (its own background, then the text); a case adds art around it.
struct Scene {
    std::shared_ptr<runtime::Stage> stage = std::make_shared<runtime::Stage>();
    std::shared_ptr<runtime::Sprite> screen = std::make_shared<runtime::Sprite>();
    std::shared_ptr<runtime::Sprite> card = std::make_shared<runtime::Sprite>();
    std::shared_ptr<runtime::TextField> text = label("LEVEL 2");
    // The cases rely on these indices: the screen holds its background at 0 and the card at 1, the
    // card its background at 0 and the text at 1. Whether later art is an overlay is judged by its
    // share of these two holders.
    Scene() {
        stage->addChild(screen);
        screen->addChild(rect(0, 0, 1280, 720, 0xEEEEEE));
        screen->addChild(card);
        card->addChild(rect(80, 80, 340, 120, 0x88CCFF));
        card->addChild(text);
    }
};

struct CoverCase {
    const char* what;
    std::function<void(Scene&)> add;
    double least, most;  // the share of the text's ink covered
};

// The zeros come about in different ways. A fill at alpha 0.2 moves a channel by at most 0.2 * 255
// = 51, under the 64 that counts as cover. The lock fills the card, so it is an overlay and gives
// no value. The banner hangs on the stage itself, where the walk up from the text ends. The
// sibling widens the card to 370 by 120 and takes 200 by 120 of it, 54%, short of an overlay's
// 90%, so it counts.
TEST(StageInkTest, CoverCountsOnlySolidArtDrawnLaterInTheTextsOwnLayer) {
    const CoverCase cases[] = {
        {"nothing over it", [](Scene&) {}, 0, 0},
        {"a sibling over its right half",
         [](Scene& s) { s.card->addChild(rect(250, 80, 200, 120, 0x336600)); }, 0.3, 0.8},
        {"art of another part of the screen, drawn later",
         [](Scene& s) { s.screen->addChild(rect(0, 90, 1280, 40, 0xAA0000)); }, 0.2, 0.7},
        {"its own card's art beneath it",
         [](Scene& s) { s.card->addChildAt(rect(90, 90, 300, 100, 0xFFFFFF), 1); }, 0, 0},
        {"a faint glow over it", [](Scene& s) { s.card->addChild(rect(100, 100, 200, 60, 0xFFFF00, 0.2)); },
         0, 0},
        {"an invisible tap area over it",
         [](Scene& s) { s.card->addChild(rect(100, 100, 200, 60, 0x000000, 0)); }, 0, 0},
        {"a copy of itself drawn over it, its face",
         [](Scene& s) {
             auto face = label("LEVEL 2", 0xFFFFFF);
             face->setX(96);
             s.card->addChild(face);
         },
         0, 0},
        {"a lock over the whole card",
         [](Scene& s) { s.card->addChild(rect(80, 80, 340, 120, 0x000000, 0.6)); }, 0, 0},
        {"a menu over the backdrop the text is part of",
         [](Scene& s) {
             auto back = std::make_shared<runtime::Sprite>();
             // Index 1 is just over the screen's background. Once filled, back covers the whole
             // screen, so the walk up from the text stops there and does not look at the menu.
             s.screen->addChildAt(back, 1);
             back->addChild(rect(0, 0, 1280, 720, 0xDDDDDD));
             back->addChild(s.card);
             s.screen->addChild(rect(90, 90, 300, 100, 0x336600));
         },
         0, 0},
        {"a banner on a layer of the stage above it",
         [](Scene& s) { s.stage->addChild(rect(0, 90, 1280, 40, 0xAA0000)); }, 0, 0},
    };
    for (const auto& c : cases) {
        Scene scene;
        c.add(scene);
        playability::StageInk ink(*scene.stage);
        // Taken once the case's art is in place: coveredOver() renders the stage without the later
        // art and compares the result with this copy.
        ink.frame();
        auto cover = ink.coveredOver(*scene.text).value_or(playability::InkShare{});
        EXPECT_GE(cover.share(), c.least) << c.what;
        EXPECT_LE(cover.share(), c.most) << c.what;
    }
}

// A hint panel opened over the scene hides it as a popup does; the button that holds the panel still counts.
TEST(StageInkTest, ANamedOverlayHidesWhatIsBeneathButNotTheRestOfItsHolder) {
    Scene scene;
    auto hint = std::make_shared<runtime::Sprite>();
    auto button = rect(230, 90, 100, 60, 0xCC3300);
    auto panel = rect(100, 90, 120, 60, 0x444444);
    hint->addChild(button);
    // The hint covers 230 by 60 of a 1280 by 720 screen, far from 90%, so only naming the panel
    // makes it an overlay. The button, gathered before it, does not save the answer.
    hint->addChild(panel);
    scene.screen->addChild(hint);
    playability::StageInk ink(*scene.stage);
    ink.frame();
    EXPECT_FALSE(ink.coveredOver(*scene.text, panel.get()));
    panel->setVisible(false);
    // The kept frame still has the panel in it. Hidden, the panel is passed over though it is
    // still named, which leaves the button as the cover.
    ink.frame();
    EXPECT_GT(ink.coveredOver(*scene.text, panel.get())->share(), 0.1);
}

TEST(StageInkTest, TheCoverIsNamedByTheInnermostArtThatCoversMost) {
    Scene scene;
    auto prop = std::make_shared<runtime::Sprite>();
    prop->setName("prop");
    auto shade = rect(100, 90, 150, 60, 0x000000);
    shade->setName("shade");
    // This speck lies clear of the text, so hiding it changes none of the ink. The search first
    // settles on prop, then tries its children and ends at shade, which has none.
    prop->addChild(rect(600, 600, 10, 10, 0x000000));
    prop->addChild(shade);
    scene.screen->addChild(prop);
    playability::StageInk ink(*scene.stage);
    ink.frame();
    EXPECT_EQ(ink.coveredOver(*scene.text)->by, shade->path());
}

struct GroundCase {
    const char* what;
    std::function<void(Scene&)> add;  // art put beneath the white text
    bool readable;
};

// The tap label of the intro once ran over a yellow sweet: white on yellow, the same weight as its face.
TEST(StageInkTest, AWhiteTextIsUnreadableWhereTheArtBeneathItIsAsLight) {
    // Each on a dark card, so that only the art named is light.
    const GroundCase cases[] = {
        {"a yellow patch under it", [](Scene& s) { s.card->addChildAt(rect(90, 90, 320, 100, 0xFFD23F), 2); },
         false},
        {"a yellow patch under its second half only",
         [](Scene& s) { s.card->addChildAt(rect(250, 90, 160, 100, 0xFFD23F), 2); }, false},
        {"a dark gradient under it",
         [](Scene& s) {
             // Even the light end, luminance about 0.44, gives white a contrast of 1.05 / 0.49 =
             // 2.1, over the 1.5 needed. The yellow of the other cases, about 0.68, gives only
             // 1.4.
             auto g = std::make_shared<runtime::Shape>();
             g->graphics().beginGradientFill(runtime::Fill::Kind::Linear, {{0, 0x0F4C75}, {1, 0x3EC1D3}},
                                             {0, 90}, {0, 190});
             g->graphics().drawRect(90, 90, 320, 100);
             s.card->addChildAt(g, 2);
         },
         true},
        {"a yellow patch and its own dark shadow beneath",
         [](Scene& s) {
             s.card->addChildAt(rect(90, 90, 320, 100, 0xFFD23F), 2);
             auto shadow = label("LEVEL 2", 0x1B1B2F);
             // Three pixels right and down is the furthest a pixel of ink looks for its ground, so
             // each still finds the dark shadow at the corner of its reach.
             shadow->setX(103);
             shadow->setY(103);
             s.card->addChildAt(shadow, 3);
         },
         true},
        {"a yellow patch beside it, not under its ink",
         [](Scene& s) { s.card->addChildAt(rect(405, 90, 15, 100, 0xFFD23F), 2); }, true},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.text->setDefaultTextFormat({.size = 60, .color = 0xFFFFFF, .bold = true});
        scene.text->setText("LEVEL 2");
        // This goes in before the case's art and moves the text to index 2, so that art added at 2
        // lands beneath the text. Without it, index 2 would be above the text.
        scene.card->addChildAt(rect(80, 80, 340, 120, 0x203040), 1);
        c.add(scene);
        playability::StageInk ink(*scene.stage);
        ink.frame();
        auto blind = ink.unreadable(*scene.text);
        // With no ink the share is 0, and the readable cases would pass on a text that was not
        // drawn.
        EXPECT_GT(blind.inked, 0) << c.what;
        if (c.readable)
            EXPECT_LT(blind.share(), 0.02) << c.what;
        else
            EXPECT_GT(blind.share(), 0.2) << c.what;
    }
}

// A shadow is read through the face drawn over it, whatever lies beneath it.
TEST(StageInkTest, AShadowUnderACopyOfItsTextIsNotReadOnItsOwn) {
    Scene scene;  // a black text on a light blue card
    // Black under black: judged on its own, the text would be unreadable everywhere. It counts 0
    // because a later sibling with the same text overlaps it.
    scene.card->addChildAt(rect(80, 80, 340, 120, 0x000000), 1);
    auto face = label("LEVEL 2", 0xFFD43B);
    face->setX(96);
    scene.card->addChild(face);
    playability::StageInk ink(*scene.stage);
    ink.frame();
    EXPECT_EQ(ink.unreadable(*scene.text).counted, 0);
    EXPECT_EQ(ink.unreadable(*face).counted, 0);
}

struct ShownCase {
    const char* what;
    std::function<void(Scene&, runtime::Shape& prop)> add;
    double least, most;  // the share of the prop's drawing that shows
};

// Two cases each need one half of the rule. Over its copy, hiding the prop changes nothing, but
// the frame has its colour. Under the glow its red goes from 34 to 34 * 0.6 + 255 * 0.4 = 122, too
// far to be the same colour, but hiding it changes the frame. Half behind a person, 80 of its 160
// columns are covered, so the share is about 0.5.
TEST(StageInkTest, AnObjectShowsWhereTheFrameHasItsColourOrChangesWithoutIt) {
    const ShownCase cases[] = {
        {"in the open", [](Scene&, runtime::Shape&) {}, 1, 1},
        {"behind a person drawn over all of it",
         [](Scene& s, runtime::Shape&) { s.screen->addChild(rect(500, 300, 200, 200, 0x884400)); }, 0, 0.05},
        {"half behind a person",
         [](Scene& s, runtime::Shape&) { s.screen->addChild(rect(500, 300, 100, 200, 0x884400)); }, 0.4, 0.6},
        {"over a copy of itself",
         [](Scene& s, runtime::Shape& prop) {
             s.screen->addChildBelow(rect(520, 320, 160, 160, 0x2255AA), &prop);
         },
         1, 1},
        {"under a glow",
         [](Scene& s, runtime::Shape&) { s.screen->addChild(rect(500, 300, 200, 200, 0xFFFF00, 0.4)); }, 1,
         1},
    };
    for (const auto& c : cases) {
        Scene scene;
        auto prop = rect(520, 320, 160, 160, 0x2255AA);
        // Added before the case's art, which is then drawn over it or placed below it by
        // reference.
        scene.screen->addChild(prop);
        c.add(scene, *prop);
        playability::StageInk ink(*scene.stage);
        ink.frame();
        auto seen = ink.shown(*prop);
        EXPECT_GT(seen.inked, 0) << c.what;
        EXPECT_GE(seen.share(), c.least) << c.what;
        EXPECT_LE(seen.share(), c.most) << c.what;
    }
}

// The English comes first, the Indonesian second, with matching cells in the same place. PLAY
// became MAIN, yet it is not reported, since Indonesian has PLAY where English has Level. The cell
// with &#xD; holds a bare carriage return, which neither shown form repeats.
TEST(EnglishOnlyTextsTest, AShownTextIsUntranslatedWhenItIsTheEnglishOfWordsIndonesianHasOtherwise) {
    auto texts = playability::EnglishOnlyTexts::fromFiles(
        R"(<Records><Record><Row A="PLAY" B="GAME OVER" C="Rate&#xD;Us!" D="QSA"/></Record>
                    <Record><Row A="Level"/></Record></Records>)",
        R"(<Records><Record><Row A="MAIN" B="GAME OVER" C="Nilai kami!" D="QSA"/></Record>
                    <Record><Row A="PLAY"/></Record></Records>)");
    const struct {
        const char* shown;
        bool untranslated;
    } cases[] = {
        {"PLAY", false},       // Indonesian uses the word too, elsewhere
        {"MAIN", false},       // translated
        {"GAME OVER", false},  // the same in both
        {"QSA", false},        // a code, not a word
        {"Rate\nUs!", true},   // a line break written either way
        {"Rate\r\nUs!", true}, {"Level", true}, {"Score\nLevel", true},  // one line of a longer text
        {"Level 2", false},    {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(texts.isUntranslated(c.shown), c.untranslated) << c.shown;
}

// Broken input must still give a usable object, one that reports nothing.
TEST(EnglishOnlyTextsTest, FilesThatDoNotParseGiveNoWordsToFind) {
    auto texts = playability::EnglishOnlyTexts::fromFiles("<Records><Record><Row A=", "not xml");
    EXPECT_FALSE(texts.isUntranslated("PLAY"));
}

}  // namespace
