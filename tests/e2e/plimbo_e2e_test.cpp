// The beach-party chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/plimbo/mc_game_1.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace {

// Length of one frame at 24 a second; openChapter checks that the stage really runs at that rate.
constexpr double FRAME_MS = 1000.0 / 24;

// Plays a chapter with a single level, once to the win and once into the time-out. Both tests open
// it from the carousel and pass the instructions by the same helpers, then part ways. The winning
// run makes two taps for each of five pranks and follows the game's event counter from one to the
// next. The losing run makes only the first tap, lets the clock run out and measures in frames how
// long the lose overlay takes to appear.
class PlimboEndToEndTest : public e2e::HubTest {
  protected:
    timeline_shell::DocumentClass* module() const {
        auto* loader = hubDoc() ? hubDoc()->moduleLoader() : nullptr;
        return loader ? dynamic_cast<timeline_shell::DocumentClass*>(loader->content()) : nullptr;
    }
    // Looked up anew on each call, because the game disappears with its module; loops that may
    // outlast it test for null first.
    plimbo::mc_game_1* game() const {
        return module() ? dynamic_cast<plimbo::mc_game_1*>(module()->game_mc()) : nullptr;
    }
    template <class T>
    T* overlay() const {
        // With no module there are no overlays, so null covers both cases and callers need not
        // tell them apart.
        if (!module()) return nullptr;
        for (auto& child : module()->children())
            if (auto* o = dynamic_cast<T*>(child.get())) return o;
        return nullptr;
    }

    // A finger on the part, where it takes the touch; fails when nothing of it can be reached.
    void tapIn(runtime::DisplayObjectContainer* root, std::string_view path) {
        ASSERT_NE(root, nullptr);
        auto* o = root->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o);
        auto b = o->getBounds(nullptr);
        // The grid starts in the middle and works outwards on alternate sides, with fractions 0.5,
        // 0.5, 0.4375, 0.5625 and so on down to 0, so a part half hidden behind other art can
        // still be tapped.
        for (int i = 0; i <= 16; ++i)
            for (int j = 0; j <= 16; ++j) {
                // From the middle outwards.
                double fx = 0.5 + (i % 2 ? 1 : -1) * (i / 2) / 16.0,
                       fy = 0.5 + (j % 2 ? 1 : -1) * (j / 2) / 16.0;
                double x = b.x + b.width * fx, y = b.y + b.height * fy;
                auto* hit = h->stage().hitTarget(x, y);
                // Children of a container count as the part, because the hit test may return the
                // innermost object under the finger.
                if (hit != o && !(c && c->contains(hit))) continue;
                h->press(x, y);
                h->release(x, y);
                h->advance(600);  // a person's pace
                return;
            }
        // Reached only when no point of the grid hit the part. It ends this helper, not the test
        // that called it.
        FAIL() << path << " is covered everywhere";
    }
    void tapPart(std::string_view path) { tapIn(game(), path); }

    // The five pranks in hint order, each next prank after the previous animation's end.
    void playLevel() {
        // Each row holds the first and second object of one prank. For k = 3 the taps go to the
        // surfboard and then the lifeguard, both found under "characters".
        static constexpr const char* TAPS[5][2] = {{"prankster_mc", "fuelCan_mc"},
                                                   {"prankster_mc", "limboStick_mc"},
                                                   {"surfBoard_mc", "lifeguard_mc"},
                                                   {"dog_mc", "lifeguard_mc"},
                                                   {"prankster_mc", "palmTree_mc"}};
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            ASSERT_NE(game(), nullptr);
            // The counter must already stand at this prank. If the previous wait ran out without
            // an advance, the failure shows up here rather than at a later tap.
            ASSERT_EQ(game()->currentEvent, k);
            h->advance(1000);
            tapPart(std::string("characters.") + TAPS[k - 1][0]);
            // Comes on top of the 600 ms that the tap itself lets pass, so the second object is
            // tapped 4.6 seconds after the first.
            h->advance(4000);
            tapPart(std::string("characters.") + TAPS[k - 1][1]);
            // Waits up to 600 frames, 25 seconds. For the first four pranks the counter moving on
            // ends the wait; the last is over when the label leaves "LEVEL2", which is why both
            // are watched.
            for (int i = 0;
                 i < 25 * 24 && game() && game()->currentEvent == k && game()->currentLabel() == "LEVEL2";
                 ++i)
                h->advance(FRAME_MS);
        }
    }

    // Intro, first-visit panel, the carousel, tile 9: the title is up.
    void openChapter() {
        ASSERT_NO_FATAL_FAILURE(reachCarousel());
        bringIntoView("levelSelect.firstScreen.game_9");
        auto* heart = h->find("levelSelect.firstScreen.game_9.heart_mc");
        ASSERT_NE(heart, nullptr);
        // Only recorded here and judged by the test, since the losing run has no interest in the
        // heart.
        heartBefore = heart->visible();
        auto step = h->tap("levelSelect.firstScreen.game_9");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        ASSERT_NE(game(), nullptr) << "the module did not load";
        EXPECT_EQ(game()->currentFrame(), 1);
        // The waits in this fixture are worked out for 24 frames a second and would mean other
        // lengths at another rate.
        EXPECT_EQ(h->stage().frameRate(), 24);
    }
    void throughTheInstructions() {
        tapPart("playBtn");
        // The play button leads straight to the instructions, with no level to choose in between.
        ASSERT_EQ(game()->currentLabel(), "instruction");
        tapPart("start_btn");
        // The play part is labelled "LEVEL2", although the analytics count it as level (1).
        ASSERT_EQ(game()->currentLabel(), "LEVEL2");
    }

    // Keeps the order of the log, so the tests can compare the sequence of events and not just
    // their presence.
    std::vector<std::string> plbEvents() const {
        std::vector<std::string> plb;
        for (auto& n : h->services().analytics->eventNames())
            if (n.rfind("PLB", 0) == 0) plb.push_back(n);
        return plb;
    }

    // Whether the tile's heart was already showing before the chapter was opened.
    bool heartBefore = false;
};

TEST_F(PlimboEndToEndTest, TheBeachPartyFromTileNineToTheHeart) {
    openChapter();
    EXPECT_FALSE(heartBefore);
    throughTheInstructions();
    EXPECT_EQ(game()->currentEvent, 1);
    playLevel();
    // The fifth prank has no following one to check it, so its end is confirmed here by the label.
    ASSERT_EQ(game()->currentLabel(), "next");
    auto* win = overlay<timeline_shell::QLOLevelWin>();
    ASSERT_NE(win, nullptr);
    const auto* ach2 = hub::AchievementManager::entryByName("ACH_2");
    ASSERT_NE(ach2, nullptr);
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach2->android}));

    tapIn(win, "next_btn");
    h->advance(1000);
    EXPECT_EQ(h->stageRequests().back(), "HOME");
    EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
    EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
    // Found again after the return, as the hub has left the carousel and come back to it in the
    // meantime.
    auto* heart = h->find("levelSelect.firstScreen.game_9.heart_mc");
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(heart->visible());
    EXPECT_EQ(plbEvents(), (std::vector<std::string>{"PLB - Game Start", "PLB - Start (1)", "PLB - Win (1)",
                                                     "PLB - Home Popup - YES"}));
}

// The time-out first freezes the game where it stands; the overlay follows after a fixed number of
// frames, and taps made in between must have no effect.
TEST_F(PlimboEndToEndTest, RunningOutOfTimeShowsTheLoseOverlay72FramesLater) {
    openChapter();
    throughTheInstructions();
    h->advance(1000);
    // Leaves the first prank half done, so the fuel can is the object a tap would set off. The
    // clock then runs frame by frame down to its last second and millisecond by millisecond from
    // there.
    tapPart("characters.prankster_mc");
    while (game()->gameTime > 1) h->advance(FRAME_MS);
    while (game()->gameTime > 0) h->advance(1);  // so that no frame passes unseen after the time-out
    // At this point the game is frozen but still on its play label, with no overlay yet: the delay
    // has only just begun.
    ASSERT_TRUE(game()->isFrozen());
    EXPECT_EQ(game()->currentLabel(), "LEVEL2");
    EXPECT_EQ(overlay<timeline_shell::QLOGameOver>(), nullptr);

    // Meanwhile a finger on the armed fuel can does nothing.
    auto* can = game()->findByPath("characters.fuelCan_mc");
    auto b = can->getBounds(nullptr);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    // The delay is counted from here, so no time may pass between the end of the clock and this
    // line.
    auto first = h->stage().frameCount();
    // Taps once in each frame until the overlay appears. The limit of 100 frames ends the loop if
    // it does not come at all.
    while (!overlay<timeline_shell::QLOGameOver>() && h->stage().frameCount() < first + 100) {
        h->press(x, y);
        h->release(x, y);
        ASSERT_TRUE(h->frames(1));
    }
    ASSERT_NE(overlay<timeline_shell::QLOGameOver>(), nullptr);
    // Exactly 72 frames, 3 seconds at 24 a second; one frame more or fewer fails.
    EXPECT_EQ(h->stage().frameCount() - first, 72u);
    auto* clip = dynamic_cast<runtime::MovieClip*>(game()->findByPath("characters.mc"));
    ASSERT_NE(clip, nullptr);
    EXPECT_LE(clip->currentFrame(), 8) << "a tap during the delay played the prank on";
    // A lose event and no win show that the taps during the delay did not complete anything.
    EXPECT_EQ(plbEvents(),
              (std::vector<std::string>{"PLB - Game Start", "PLB - Start (1)", "PLB - Lose (1)"}));
}

}  // namespace
