// Drawing only what changed must give the image a whole redraw gives: the carousel's glide, a chapter's
// screens and a level's pranks, compared frame by frame with a renderer that redraws everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/common/flow_main.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_screen.h"
#include "hub/package_class.h"
#include "runtime/render/renderer.h"
#include "tests/e2e/e2e_support.h"

namespace {

class DamageRedrawTest : public e2e::HubTest {
  protected:
    runtime::Renderer damaged;
    runtime::Renderer whole{runtime::RenderOptions{.damageTracking = false}};
    int frames = 0;

    // One frame, drawn by the damage-tracking renderer; every few frames (and always when asked) it is
    // checked against a whole redraw.
    void frame(bool check = false) {
        h->advance(1000.0 / 24);
        damaged.render(h->stage());
        if (check || ++frames % 3 == 0) expectSameAsWholeRedraw();
    }
    void frames_(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Art drawn from its cached surface and art drawn directly round apart by a few steps on antialiased
    // edges, and the two renderers cache differently; stale or missing art differs by far more, and in
    // whole areas.
    void expectSameAsWholeRedraw() {
        whole.render(h->stage());
        int rounded = 0, wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < damaged.height(); ++y)
            for (int x = 0; x < damaged.width(); ++x) {
                std::uint32_t a = damaged.pixel(x, y), b = whole.pixel(x, y);
                if (a == b) continue;
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
                if (worst > 2) ++rounded;
                if (worst <= 16) continue;
                if (wrong++ == 0) firstX = x, firstY = y;
            }
        ASSERT_EQ(wrong, 0) << "after " << frames << " frames, " << wrong << " pixels differ, the first at "
                            << firstX << "," << firstY;
        ASSERT_LE(rounded, 100) << "after " << frames << " frames, " << rounded
                                << " pixels differ by more than rounding";
    }

    common::FlowMain* module() const {
        auto* loader = hubDoc() ? hubDoc()->moduleLoader() : nullptr;
        return loader ? dynamic_cast<common::FlowMain*>(loader->content()) : nullptr;
    }

    // A finger on the object's middle, held a moment, frames drawn all along.
    void touch(runtime::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        auto b = o->getBounds(nullptr);
        h->press(b.x + b.width / 2, b.y + b.height / 2);
        frames_(3);
        h->release(b.x + b.width / 2, b.y + b.height / 2);
        frames_(14);
    }
    void touchOnScreen(std::string_view path) {
        auto screen = module() ? module()->currentScreen() : nullptr;
        ASSERT_TRUE(screen && screen->numChildren() > 0);
        auto* art =
            dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
        ASSERT_NE(art, nullptr);
        touch(art->findByPath(path));
    }
};

TEST_F(DamageRedrawTest, TheCarouselAndTheCoffeeShopLookTheSameAsWholeRedraws) {
    damaged.render(h->stage());
    expectSameAsWholeRedraw();
    for (int i = 0; i < hub::PackageClass::INTRO_DELAY_MS / 42 + 2; ++i) frame();
    ASSERT_TRUE(h->tap("tap_click"));
    frames_(12);
    if (h->find("help_snd.start_btn")) {
        ASSERT_TRUE(h->tap("help_snd.start_btn"));
    }
    frames_(12);

    // The carousel dragged away and let go so it glides, then dragged back.
    for (double dir : {-1.0, 1.0}) {
        double x = 640;
        h->press(x, 400);
        for (int i = 0; i < 12; ++i) {
            x += dir * 40;
            h->move(x, 400);
            frame(true);
        }
        h->release(x, 400);
        frames_(36);
    }
    frames_(48);
    bringIntoView("levelSelect.firstScreen.game_1");
    ASSERT_TRUE(h->tap("levelSelect.firstScreen.game_1"));
    frames_(6);
    ASSERT_NE(module(), nullptr) << "the module did not load";

    touchOnScreen("start_btn");
    touchOnScreen("level_0");
    touchOnScreen("start_btn");
    auto* game = dynamic_cast<tombrel::GameScreen*>(module()->currentScreen().get());
    ASSERT_NE(game, nullptr);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("prank " + std::to_string(k + 1));
        const auto& pair = tombrel::eventsOf(0)[static_cast<std::size_t>(k)];
        frames_(12);
        touch(game->levelUI()->findByPath(pair.first));
        touch(game->levelUI()->findByPath(pair.second));
        for (int i = 0; i < 20 * 24 && game->levelUI()->eventID == k + 1; ++i) frame();
        ASSERT_EQ(game->levelUI()->eventID, k + 2) << "the prank never ended";
    }
    frame(true);
    // A still screen draws nothing at all.
    damaged.render(h->stage());
    EXPECT_TRUE(damaged.damage().empty());
}

}  // namespace
