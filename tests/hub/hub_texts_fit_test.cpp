/*
 * Walks the booted hub page by page with simulated taps and measures the texts that are showing.
 * collect gathers the fields under a root, check holds them against their boxes and against one
 * another, and printed turns a field's laid-out text into a stage rectangle. Two of the tests
 * repeat their walk in English and Indonesian within one fixture, so they wipe the stores at the
 * start of a pass and take the hub down at its end. The last test slides the chapter strip along
 * and follows the title instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/http.h"
#include "tests/hub/hub_fixture.h"

namespace {

// Every text of the hub's own screens and popups, in each shipped language, is read whole: it fits its
// field.
class HubTextsFitTest : public hub_test::HubFixture {
  protected:
    // An invisible object ends the walk for its whole subtree, so hidden popups under a visible
    // parent are left out. Fields with an empty text are skipped too, as they have nothing to fit.
    static void collect(runtime::DisplayObject& o, std::vector<runtime::TextField*>& out) {
        if (!o.visible()) return;
        if (auto* t = dynamic_cast<runtime::TextField*>(&o); t && !t->text().empty()) out.push_back(t);
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o))
            for (auto& child : c->children()) collect(*child, out);
    }
    // An empty path stands for the hub itself. The assertion on root returns from this helper
    // alone, so the calling test goes on to its next page after a failure.
    void check(const std::string& path) {
        SCOPED_TRACE(path);
        runtime::DisplayObject* root = path.empty() ? hub.get() : find(path);
        ASSERT_TRUE(root);
        std::vector<runtime::TextField*> shown;
        collect(*root, shown);
        // Without this, a page on which no text was found would pass with nothing measured.
        EXPECT_FALSE(shown.empty());
        for (auto* field : shown) {
            const runtime::Rect box = field->localBounds();
            // One unit of slack on both axes: a box 200 wide accepts text up to 201 wide.
            EXPECT_LE(field->textWidth(), box.width + 1) << field->path() << " \"" << field->text() << "\"";
            EXPECT_LE(field->textHeight(), box.height + 1) << field->path() << " \"" << field->text() << "\"";
        }
        // Starting j after i compares a pair once and keeps a field from being held against
        // itself.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const runtime::Rect a = printed(*shown[i]), b = printed(*shown[j]);
                // Two rectangles are apart when one ends before the other starts on either axis,
                // give or take 1. If the first ends at 100, a second starting at 99 still passes
                // (100 <= 100), while one starting at 98 has to be clear on another side.
                const bool apart = a.x + a.width <= b.x + 1 || b.x + b.width <= a.x + 1 ||
                                   a.y + a.height <= b.y + 1 || b.y + b.height <= a.y + 1;
                EXPECT_TRUE(apart) << shown[i]->path() << " \"" << shown[i]->text() << "\" prints over "
                                   << shown[j]->path() << " \"" << shown[j]->text() << "\"";
            }
    }
    // Where the field's letters land on the stage: the laid-out text, placed in its box by its alignment.
    static runtime::Rect printed(const runtime::TextField& field) {
        const runtime::Rect box = field.localBounds();
        const runtime::Rect onStage = field.getBounds(nullptr);
        // A box 200 wide that covers 100 on the stage gives 0.5. The same factor serves for the
        // height below, and a box without width falls back to 1 instead of dividing by zero.
        const double scale = box.width > 0 ? onStage.width / box.width : 1;
        // Clamped at 0, so text wider than its box is taken to start at the box's left edge
        // whatever its alignment.
        const double w = field.textWidth(), free = std::max(0.0, box.width - w);
        double left = 0;
        // With a box of 200 and text of 120, 80 is free: centred text starts at 40, right-aligned
        // text at 80, other text at 0.
        switch (field.defaultTextFormat().align) {
            case runtime::TextAlign::Center:
                left = free / 2;
                break;
            case runtime::TextAlign::Right:
                left = free;
                break;
            default:
                break;
        }
        return {onStage.x + left * scale, onStage.y, w * scale, field.textHeight() * scale};
    }
};

TEST_F(HubTextsFitTest, EveryScreenInEveryLanguage) {
    for (const char* locale : {"en", "in-ID"}) {
        SCOPED_TRACE(locale);
        resetSingletons();
        // Wiping the saved stores makes this pass a first visit again; the help_snd panel and the
        // locked tile 5 checked below depend on that.
        std::filesystem::remove_all(data.path() / "stores");
        // front() further down must be the box opened in this pass, not one left from the pass
        // before.
        doubles.choiceBoxes.clear();
        doubles.application->setLanguages("en", {locale});
        boot();
        advance(hub::PackageClass::INTRO_DELAY_MS);
        check("");  // the intro page
        back();
        check("exitPopup");
        back();
        setOnline(true);
        ASSERT_TRUE(tap("tap_click"));
        check("help_snd");  // the first-visit panel
        ASSERT_TRUE(tap("help_snd.start_btn"));
        check("levelSelect");  // the title, every tile with tile 5 locked, the ALSO PLAY panel
        // On fresh progress this tile brings up RatePopup instead of a game.
        tap("levelSelect.firstScreen.game_5");
        check("RatePopup");
        tap("RatePopup.close_btn");
        ASSERT_TRUE(tap("feedback_btn"));
        check("FeedBackPopup");
        ASSERT_TRUE(tap("FeedBackPopup.feedBack_txt"));
        dynamic_cast<runtime::TextField*>(find("FeedBackPopup.feedBack_txt"))->typeText("Fun");
        ASSERT_FALSE(doubles.choiceBoxes.empty());
        doubles.choiceBoxes.front()->choose(0);
        ASSERT_TRUE(tap("FeedBackPopup.submitBtn"));
        check("FeedBackPopup");  // the thank-you frame
        platform::Http::cancelAll();
        // The stage and the fixture both hold the hub, so both references are dropped before the
        // next pass boots a new one.
        stage->removeChildren();
        hub.reset();
        platform::Files::cancelAll();
    }
}

// Letters that touch the round end of their pill read as cut off, though they fit their field.
TEST_F(HubTextsFitTest, PillTextsLeaveRoomAtThePillsEnds) {
    for (const char* locale : {"en", "in-ID"}) {
        SCOPED_TRACE(locale);
        resetSingletons();
        std::filesystem::remove_all(data.path() / "stores");
        doubles.application->setLanguages("en", {locale});
        boot();
        advance(hub::PackageClass::INTRO_DELAY_MS);
        ASSERT_TRUE(tap("tap_click"));
        for (const std::string owner : {"feedback_btn", "levelSelect.firstScreen.also_mc"}) {
            SCOPED_TRACE(owner);
            auto* field = dynamic_cast<runtime::TextField*>(
                find(owner + (owner == "feedback_btn" ? ".sugg_txt" : ".alsoPlay_txt")));
            auto* pill = find(owner + ".pill");
            ASSERT_TRUE(field && pill);
            const runtime::Rect letters = printed(*field), around = pill->getBounds(nullptr);
            // A quarter of the pill's height is kept free at either end. For a pill 200 wide and
            // 40 high at x 100, the letters must lie between 110 and 290.
            const double room = around.height / 4;
            EXPECT_GE(letters.x, around.x + room) << "\"" << field->text() << "\"";
            EXPECT_LE(letters.x + letters.width, around.x + around.width - room)
                << "\"" << field->text() << "\"";
        }
        platform::Http::cancelAll();
        stage->removeChildren();
        hub.reset();
        platform::Files::cancelAll();
    }
}

// The title is pushed left by the ALSO PLAY panel; while a chapter tile is wholly shown, its letters must
// stay on the stage.
TEST_F(HubTextsFitTest, TheChapterTitleStaysReadableWhileAnyTileIsShown) {
    bootToCarousel();
    tap("help_snd.start_btn");
    auto* strip = find("levelSelect.firstScreen");
    auto* title = dynamic_cast<runtime::TextField*>(find("levelSelect.chapter_mc.chaptSel_txt"));
    ASSERT_TRUE(strip && title);
    // Moves the strip left 8 at a time; the last position tried is -5192.
    for (double x = 8; x >= -5196; x -= 8) {
        strip->setX(x);
        // One frame at 60 per second passes, so the hub can react to the strip's new position
        // before anything is measured.
        advance(1000.0 / 60);
        bool tileShown = false;
        for (int n = 1; n <= 10; ++n) {
            const runtime::Rect t =
                find("levelSelect.firstScreen.game_" + std::to_string(n))->getBounds(nullptr);
            // Both edges must be on the 1280 wide stage: a tile at x 1000 with width 300 does not
            // count.
            tileShown = tileShown || (t.x >= 0 && t.x + t.width <= 1280);
        }
        if (!tileShown) continue;
        const runtime::Rect letters = printed(*title);
        ASSERT_GE(letters.x, 0) << "strip at " << x;
        ASSERT_LE(letters.x + letters.width, 1280) << "strip at " << x;
    }
}

}  // namespace
