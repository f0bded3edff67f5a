// The library chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/quessa/game_screen.h"
#include "games/quessa/level_timelines.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// Takes the chapter through all seven levels in one run and back to the carousel. The stops come
// from the game's own timeline tables, so the test follows those tables instead of keeping frame
// numbers of its own. At each stop the same button carries the level on, and the last stretch must
// end on the win screen. From there the next button opens the following level, or goes home after
// the seventh.
class QuessaEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // Doubles as the test for which screen is up: any other type, or no module at all, gives null.
    template <class T>
    T* showing() const {
        return module() ? dynamic_cast<T*>(module()->currentScreen().get()) : nullptr;
    }
    // The shown screen's art; on the play screen the level, then the head-up display.
    runtime::DisplayObject* part(std::string_view path) const {
        // While the play screen is up, the generic lookup further down is not used, so a path
        // missing from both level and display gives null.
        if (auto* g = showing<quessa::GameScreen>()) {
            if (auto* l = g->levelUI())
                if (auto* o = l->findByPath(path)) return o;
            return g->hud() ? g->hud()->findByPath(path) : nullptr;
        }
        auto screen = module() ? module()->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        // The art is expected as the topmost child of the other screens; anything that is not a
        // container cannot be searched and gives null.
        auto* art =
            dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
        return art ? art->findByPath(path) : nullptr;
    }

    // A finger on the middle of the part; fails when something else is there.
    void tapPart(std::string_view path, double paceMs = 600) {
        runtime::Point at;
        // The point comes from the harness, which reports why the part cannot be reached; no press
        // is made in that case.
        auto reach = h->reachableCentre(part(path), path, at);
        ASSERT_TRUE(reach) << reach.error;
        h->press(at.x, at.y);
        h->release(at.x, at.y);
        h->advance(paceMs);
    }

    // The hub's home button stands over every screen in the top left corner: nothing the player reads,
    // presses or taps may lie under it.
    void expectClearOfHomeButton(std::initializer_list<std::string_view> paths) {
        auto* home = h->find("btnHome");
        // The button must exist and be showing, or the comparison below would pass without meaning
        // anything.
        ASSERT_TRUE(home && home->visible());
        auto hb = home->getBounds(nullptr);
        for (auto path : paths) {
            auto* o = part(path);
            ASSERT_NE(o, nullptr) << path;
            auto b = o->getBounds(nullptr);
            // Two boxes overlap only if they do so both across and down; sharing just an edge is
            // allowed.
            bool overlaps = b.x < hb.right() && hb.x < b.right() && b.y < hb.bottom() && hb.y < b.bottom();
            EXPECT_FALSE(overlaps) << path << " lies under the home button";
        }
    }

    // Every object of the hint in order, each tap once the timeline rests at its stop; the hint is read
    // first, as a person would.
    void playLevel(int level) {
        auto* g = showing<quessa::GameScreen>();
        ASSERT_NE(g, nullptr);
        expectClearOfHomeButton({"time_tf", "hint_btn.mc"});
        // Read once for each level, before the first stop, unlike the taps that follow at every
        // stop but the last.
        tapPart("hint_btn.mc");
        auto* l = g->levelUI();
        ASSERT_NE(l, nullptr);
        // Keeps the level alive past the change to the win screen, for the frame check at the end.
        auto keep = l->self();
        auto stops = quessa::LEVEL_TIMELINES[level].stops;
        // The last stop gets no tap: with five stops, k runs from 0 to 3. Adding to k instead of
        // subtracting from the unsigned size also makes an empty table run no round, where size -
        // 1 would wrap round to a huge number.
        for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
            SCOPED_TRACE("tap " + std::to_string(k + 1));
            for (int i = 0; i < 20 * 24 && l->isPlaying(); ++i) h->advance(1000.0 / 24);
            // Catches both a timeline resting at the wrong stop and one still moving elsewhere
            // after the 20 seconds allowed.
            ASSERT_EQ(l->currentFrame(), stops[k]);
            expectClearOfHomeButton({"continue_btn"});
            // The tap goes by one name at every stop; which object it stands for depends on the
            // frame checked just before.
            tapPart("continue_btn", 300);
        }
        // Ends as soon as the screen is no longer the one the level began on. What replaced it is
        // checked next, so a lose screen fails there.
        for (int i = 0; i < 20 * 24 && showing<quessa::GameScreen>() == g; ++i) h->advance(1000.0 / 24);
        ASSERT_NE(showing<common::WinScreen>(), nullptr) << "the level did not end in a win";
        EXPECT_EQ(l->currentFrame(), quessa::lastFrameOf(level));
    }
};

TEST_F(QuessaEndToEndTest, TheLibraryFromTileTwoThroughAllSevenLevelsToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(reachCarousel());
    // Starting without the heart makes its appearance at the end the result of this run.
    EXPECT_FALSE(h->find("levelSelect.firstScreen.game_2.heart_mc")->visible());

    bringIntoView("levelSelect.firstScreen.game_2");
    auto step = h->tap("levelSelect.firstScreen.game_2");
    ASSERT_TRUE(step) << step.error;
    h->advance(200);
    ASSERT_NE(module(), nullptr) << "the module did not load";
    ASSERT_TRUE(showing<common::StartScreen>());
    expectClearOfHomeButton({"play_btn"});

    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton(
        {"select_txt", "level_0", "level_1", "level_2", "level_3", "level_4", "level_5", "level_6"});
    // Only the first level is chosen by hand; the other six are reached from the win screens.
    tapPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        ASSERT_NE(showing<quessa::GameScreen>(), nullptr);
        // Shows that the next button moved on by exactly one level, counted from 0.
        EXPECT_EQ(module()->vars().LEVEL, static_cast<unsigned>(level));
        playLevel(level);
        expectClearOfHomeButton({"go_txt", "playagain_btn", "levelSelect_btn", "nextLevel_btn", "rateus_btn",
                                 "moregames_btn", "ach_btn"});
        // Not tapped after the seventh level, where it leads home and is pressed on its own below.
        if (level < 6) tapPart("nextLevel_btn");
    }
    const auto* ach0 = hub::AchievementManager::entryByName("ACH_0");
    ASSERT_NE(ach0, nullptr);
    // A single entry after seven wins: neither a repeat nor another achievement is accepted.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach0->android}));

    auto* next = part("nextLevel_btn");
    ASSERT_NE(next, nullptr);
    auto b = next->getBounds(nullptr);
    h->press(b.x + b.width / 2, b.y + b.height / 2);
    h->release(b.x + b.width / 2, b.y + b.height / 2);
    // Gives the hub a second to act on the press before the module is expected to be gone.
    h->advance(1000);
    EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
    EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
    EXPECT_TRUE(h->find("levelSelect.firstScreen.game_2.heart_mc")->visible());

    std::vector<std::string> qsa;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("QSA", 0) == 0) qsa.push_back(n);
    std::vector<std::string> expected = {"QSA - Start Game"};
    // Start and win for each level, 15 entries with the opening one. A level started twice would
    // shift the order and fail.
    for (int n = 1; n <= 7; ++n) {
        expected.push_back("QSA - Start (" + std::to_string(n) + ")");
        expected.push_back("QSA - Win (" + std::to_string(n) + ")");
    }
    // Events logged beyond the expected ones are cut off before the comparison. A shorter log is
    // compared whole and fails by its length.
    EXPECT_EQ(std::vector<std::string>(qsa.begin(), qsa.begin() + std::min(qsa.size(), expected.size())),
              expected);
}

}  // namespace
