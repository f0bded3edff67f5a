// The classroom chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/hobnix/game_screen.h"
#include "games/hobnix/level_timelines.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// Plays the whole chapter through the hub harness, from a tap on its carousel tile to the return
// there. Screens are told apart by their type, art is looked up by path on the screen that is up,
// and taps land only where that art can be reached. Each level is driven from a table of timeline
// frames, so a step goes ahead only once the timeline is where the table expects it. The order
// matters: a level starts on the play screen and must end on the win screen, whose next button
// leads to the following level or home.
class HobnixEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // Null both when no module is loaded and when a screen of another type is up, so a plain
    // non-null check on the result also proves which screen is showing.
    template <class T>
    T* showing() const {
        return module() ? dynamic_cast<T*>(module()->currentScreen().get()) : nullptr;
    }
    // The shown screen's art; on the play screen the level, then the head-up display.
    runtime::DisplayObject* part(std::string_view path) const {
        // A name found in both places resolves to the level's object; the display above it is
        // asked only when the level has no such path.
        if (auto* g = showing<hobnix::GameScreen>()) {
            if (auto* l = g->levelUI())
                if (auto* o = l->findByPath(path)) return o;
            return g->hud() ? g->hud()->findByPath(path) : nullptr;
        }
        auto screen = module() ? module()->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        // The last child is the topmost one and is taken as the art. The empty check before this
        // keeps the index from falling below zero, and a child that is no container gives null.
        auto* art =
            dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
        return art ? art->findByPath(path) : nullptr;
    }

    // A finger on the middle of the part; fails when something else is there.
    void tapPart(std::string_view path, double paceMs = 600) {
        runtime::Point at;
        // The harness fills in the point to press, and its error text becomes the failure message.
        // A failed ASSERT leaves this helper only; the caller carries on unless it checks for
        // itself.
        auto reach = h->reachableCentre(part(path), path, at);
        ASSERT_TRUE(reach) << reach.error;
        h->press(at.x, at.y);
        h->release(at.x, at.y);
        // The pace is clock time let pass after the release. A pace of 0 leaves the clock alone,
        // so the caller can read the frame the tap itself led to.
        h->advance(paceMs);
    }

    // The hub's home button stands over every screen in the top left corner: nothing the player reads,
    // presses or taps may lie under it.
    void expectClearOfHomeButton(std::initializer_list<std::string_view> paths) {
        auto* home = h->find("btnHome");
        ASSERT_TRUE(home && home->visible());
        // Both boxes are taken in the same coordinate space, which makes their edges comparable.
        auto hb = home->getBounds(nullptr);
        for (auto path : paths) {
            auto* o = part(path);
            ASSERT_NE(o, nullptr) << path;
            auto b = o->getBounds(nullptr);
            // Strict comparisons let boxes touch: with the button's right edge at 80, a part
            // starting at x = 80 is clear and one starting at 79 overlaps if their heights meet
            // too. Whole bounding boxes count, empty corners included.
            bool overlaps = b.x < hb.right() && hb.x < b.right() && b.y < hb.bottom() && hb.y < b.bottom();
            EXPECT_FALSE(overlaps) << path << " lies under the home button";
        }
    }

    void waitForStop(runtime::MovieClip* l) {
        // Waits at most 720 frames, 30 seconds at 24 a second. Running out is not reported here;
        // playLevel notices it when it compares the frame.
        for (int i = 0; i < 30 * 24 && l->isPlaying(); ++i) h->advance(1000.0 / 24);
        // Give the hint panel time to slide shut after a prank.
        h->advance(500);
    }
    // Each prank's hint read first, then its objects in order, each once the timeline rests for it; the
    // teacher where the timeline asks for her, the feather while it falls.
    void playLevel(int level) {
        auto* g = showing<hobnix::GameScreen>();
        ASSERT_NE(g, nullptr);
        expectClearOfHomeButton({"time_tf", "hint_btn.mc"});
        auto* l = g->levelUI();
        ASSERT_NE(l, nullptr);
        // Holds on to the level, because its frame is read once more after the win screen has
        // taken the play screen's place.
        auto keep = l->self();
        struct Step {
            int frame;
            char what;  // 'h' hit_mc, 't' the teacher, 'b' her pause at the board, 'f' the falling feather
        };
        // One row per level, one entry per stop, the frame being where the timeline must rest. In
        // the first row a tap at frame 1 has to bring it to rest at 26, the next at 111. The frame
        // of an 'f' entry is not compared, it only names the step in a failure.
        static const std::vector<Step> steps[3] = {
            {{1, 'h'}, {26, 'h'}, {111, 'h'}, {128, 't'}, {251, 'h'}, {284, 'h'}},
            {{1, 'h'}, {2, 'h'}, {43, 'h'}, {44, 'h'}, {68, 'h'}, {207, 'h'}, {208, 'h'}, {209, 'h'}},
            {{1, 'h'},
             {2, 'h'},
             {30, 'h'},
             {77, 'b'},
             {84, 'h'},
             {185, 'f'},
             {337, 'h'},
             {400, 'h'},
             {401, 't'}},
        };
        // No event seen yet, so the first stop differs from it and the hint is read there.
        int prank = -1;
        for (const auto& s : steps[level]) {
            SCOPED_TRACE("stop at frame " + std::to_string(s.frame));
            if (s.what == 'f') {
                // The feather is caught in a window marked by a flag, not at a rest, so this polls
                // the flag frame by frame for up to 20 seconds instead of waiting for a stop.
                for (int i = 0; i < 20 * 24 && !g->levelUI()->flag(hobnix::Scene::FEATHER_WINDOW); ++i)
                    h->advance(1000.0 / 24);
                ASSERT_TRUE(g->levelUI()->flag(hobnix::Scene::FEATHER_WINDOW))
                    << "at frame " << l->currentFrame();
                h->advance(1000);
                // Pace 0 matters here: any time after the tap would let the timeline run on past
                // the catch frame before it is compared.
                tapPart("hit_mc", 0);
                EXPECT_EQ(l->currentFrame(), hobnix::FEATHER_CATCH_FRAME);
                continue;
            }
            waitForStop(l);
            ASSERT_EQ(l->currentFrame(), s.frame);
            // Stops that belong to the same event share one reading of the hint; only a changed
            // event number opens it again.
            if (g->currentEvent() != prank) {
                prank = g->currentEvent();
                tapPart("hint_btn.mc");
                h->advance(1500);
            }
            if (s.what == 'b') {
                // Nothing is tapped at this rest. The timeline has to move on by itself meanwhile,
                // or the next step finds it at 77 instead of 84.
                h->advance(3000);
            } else if (s.what == 't') {
                // Being reachable does not show that the teacher reacts, so her armed state is
                // checked before the tap.
                EXPECT_TRUE(g->levelUI()->armed("teacher"));
                tapPart("teacher", 300);
            } else {
                expectClearOfHomeButton({"hit_mc"});
                tapPart("hit_mc", 300);
            }
        }
        // The old play screen may be gone once another is up, so from here on its pointer is only
        // compared, not followed.
        for (int i = 0; i < 20 * 24 && showing<hobnix::GameScreen>() == g; ++i) h->advance(1000.0 / 24);
        ASSERT_NE(showing<common::WinScreen>(), nullptr) << "the level did not end in a win";
        EXPECT_EQ(l->currentFrame(), hobnix::WIN_FRAME[level]);
    }
};

TEST_F(HobnixEndToEndTest, TheClassroomFromTileTenThroughAllThreeLevelsToTheHeart) {
    // A fatal failure inside a helper returns from that helper alone; this wrapper makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(reachCarousel());
    // The heart has to be hidden at the start, or finding it visible at the end would prove
    // nothing.
    EXPECT_FALSE(h->find("levelSelect.firstScreen.game_10.heart_mc")->visible());

    bringIntoView("levelSelect.firstScreen.game_10");
    auto step = h->tap("levelSelect.firstScreen.game_10");
    ASSERT_TRUE(step) << step.error;
    h->advance(200);
    ASSERT_NE(module(), nullptr) << "the module did not load";
    ASSERT_TRUE(showing<common::StartScreen>());
    expectClearOfHomeButton({"play_btn"});

    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_0", "level_1", "level_2"});
    tapPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        ASSERT_NE(showing<hobnix::GameScreen>(), nullptr);
        // The module counts levels from 0, while the trace and the analytics names count from 1:
        // LEVEL 2 is logged as (3).
        EXPECT_EQ(module()->vars().LEVEL, static_cast<unsigned>(level));
        playLevel(level);
        expectClearOfHomeButton(
            {"go_txt", "playagain_btn", "select_btn", "next_btn", "rateus_btn", "moregames_btn", "ach_btn"});
        // After the third level the same button leaves the chapter, so that press is made
        // separately below.
        if (level < 2) tapPart("next_btn");
    }
    const auto* ach1 = hub::AchievementManager::entryByName("ACH_1");
    ASSERT_NE(ach1, nullptr);
    // Comparing the whole list proves that this achievement was unlocked once and that no other
    // came with it.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach1->android}));

    auto* next = part("next_btn");
    ASSERT_NE(next, nullptr);
    auto b = next->getBounds(nullptr);
    // Pressed at the middle of its bounds directly, followed by a full second in which the hub can
    // unload the module.
    h->press(b.x + b.width / 2, b.y + b.height / 2);
    h->release(b.x + b.width / 2, b.y + b.height / 2);
    h->advance(1000);
    EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
    EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
    EXPECT_TRUE(h->find("levelSelect.firstScreen.game_10.heart_mc")->visible());

    std::vector<std::string> hbx;
    // A find from the end limited to position 0 is a test for the prefix. The two screen events
    // carry no prefix and are picked by their full names.
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("HBX", 0) == 0 || n == "Start Screen" || n == "End Screen") hbx.push_back(n);
    std::vector<std::string> expected = {"HBX - Start Game"};
    // One opening event and four for each level make 13 entries in the order they must be logged.
    for (int n = 1; n <= 3; ++n) {
        expected.push_back("HBX - Start (" + std::to_string(n) + ")");
        expected.push_back("Start Screen");
        expected.push_back("End Screen");
        expected.push_back("HBX - Win (" + std::to_string(n) + ")");
    }
    // The hub logs its own events under the code too once HOME is sent.
    EXPECT_EQ(std::vector<std::string>(hbx.begin(), hbx.begin() + std::min(hbx.size(), expected.size())),
              expected);
}

}  // namespace
