// The coffee-shop chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_screen.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// Walks the chapter through its real screens using touches at stage points. The helpers look the
// shown screen up again on each call, since a tap may replace it. showing, screenArt and
// expectClearOfHomeButton are declared again here, so calls in this class use these and not the
// ones of the base fixture.
class TombrelEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // Null when no module is loaded or the shown screen is of another type, so it serves both as a
    // check and as a cast.
    template <class T>
    T* showing() const {
        return module() ? dynamic_cast<T*>(module()->currentScreen().get()) : nullptr;
    }
    // The shown screen's art; on the play screen its scene.
    runtime::DisplayObjectContainer* screenArt() const {
        // The play screen is asked for its level directly; for other screens the last child, the
        // one drawn on top, is taken as the art.
        if (auto* g = showing<tombrel::GameScreen>()) return g->levelUI();
        auto* m = module();
        auto screen = m ? m->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }

    // A finger on the middle of the part of the shown screen; fails when something else is there.
    void touchPart(std::string_view path) {
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        runtime::Point at;
        // The point is filled in by the reach check, so the finger goes down only where the part
        // can really be hit.
        auto reach = h->reachableCentre(art->findByPath(path), path, at);
        ASSERT_TRUE(reach) << reach.error;
        h->press(at.x, at.y);
        h->advance(120);
        h->release(at.x, at.y);
        h->advance(600);  // a person's pace
    }

    // The hub's home button stands over every screen in the top left corner: nothing the player reads,
    // presses or taps may lie under it. On the play screen the clock and the hint button are in its HUD.
    void expectClearOfHomeButton(std::initializer_list<std::string_view> paths, bool inHud = false) {
        auto* home = h->find("btnHome");
        auto* g = showing<tombrel::GameScreen>();
        // Bounds of both sides are taken with a null target, so they share one coordinate space
        // whichever container the part was found in.
        runtime::DisplayObjectContainer* art = inHud && g ? g->hud() : screenArt();
        ASSERT_TRUE(home && home->visible() && art);
        auto hb = home->getBounds(nullptr);
        for (auto path : paths) {
            auto* o = art->findByPath(path);
            ASSERT_NE(o, nullptr) << path;
            auto b = o->getBounds(nullptr);
            // Strict comparisons let edges touch: a part starting at x 60 beside a button ending
            // at x 60 does not overlap.
            bool overlaps = b.x < hb.right() && hb.x < b.right() && b.y < hb.bottom() && hb.y < b.bottom();
            EXPECT_FALSE(overlaps) << path << " lies under the home button";
        }
    }

    // The five pranks in hint order, each next one after the previous animation's end.
    void playLevel(unsigned index) {
        // eventID counts from 1 while the table counts from 0, so round k = 0 expects event 1 and
        // reads entry 0.
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            auto* g = showing<tombrel::GameScreen>();
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->levelUI()->eventID, k + 1);
            const auto& pair = tombrel::eventsOf(index)[static_cast<std::size_t>(k)];
            h->advance(1000);
            expectClearOfHomeButton({pair.first, pair.second});
            touchPart(pair.first);
            // The first touch must hand the armed state over to the second part; after the second
            // touch neither may react while the animation runs.
            ASSERT_TRUE(g->levelUI()->armed(pair.second) && !g->levelUI()->armed(pair.first));
            touchPart(pair.second);
            ASSERT_TRUE(!g->levelUI()->armed(pair.second) && !g->levelUI()->armed(pair.first));
            // Waits at most 480 frames, 20 seconds. The screen is compared before g is used,
            // because the last prank can replace the play screen and leave g dangling.
            for (int i = 0;
                 i < 20 * 24 && showing<tombrel::GameScreen>() == g && g->levelUI()->eventID == k + 1; ++i)
                h->advance(1000.0 / 24);
            // Tells a finished animation from a wait that ran out: after prank 1 eventID must be
            // 2, after prank 5 the screen may have changed instead.
            ASSERT_TRUE(showing<tombrel::GameScreen>() != g || g->levelUI()->eventID == k + 2)
                << "the animation never reached its end";
        }
    }
};

TEST_F(TombrelEndToEndTest, TheCoffeeShopFromTileOneToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(reachCarousel());
    // The heart must start hidden, or finding it at the end would prove nothing.
    EXPECT_FALSE(h->find("levelSelect.firstScreen.game_1.heart_mc")->visible());

    auto step = h->tap("levelSelect.firstScreen.game_1");
    ASSERT_TRUE(step) << step.error;
    h->advance(200);
    ASSERT_NE(module(), nullptr) << "the module did not load";
    ASSERT_TRUE(showing<common::StartScreen>());

    expectClearOfHomeButton({"start_btn"});
    touchPart("start_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_0", "level_1"});
    touchPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    touchPart("start_btn");
    ASSERT_TRUE(showing<tombrel::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"}, true);
    playLevel(0);
    ASSERT_TRUE(showing<common::WinScreen>());
    expectClearOfHomeButton(
        {"go_txt", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "rateus_btn", "ach_btn"});

    touchPart("next_btn");
    ASSERT_TRUE(showing<tombrel::GameScreen>());
    playLevel(1);
    ASSERT_TRUE(showing<common::WinScreen>());
    const auto* ach9 = hub::AchievementManager::entryByName("ACH_9");
    ASSERT_NE(ach9, nullptr);
    // Compares the whole list, so a second unlock or a repeated one fails too.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach9->android}));

    ASSERT_NO_FATAL_FAILURE(nextGoesHomeToTheHeart(1));

    // Keeps names that begin with the chapter's prefix, in the order sent; a missing, doubled or
    // misplaced event then breaks the comparison.
    std::vector<std::string> tmb;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("TMB", 0) == 0) tmb.push_back(n);
    EXPECT_EQ(tmb, (std::vector<std::string>{"TMB - Start Game", "TMB - Start (1)", "TMB - Win (1)",
                                             "TMB - Start (2)", "TMB - Win (2)", "TMB - Home Popup - YES"}));
}

}  // namespace
