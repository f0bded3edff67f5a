// The roommate chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/kelbrin/mc_game_1.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace {

// One frame at 24 a second, about 41.7 ms.
constexpr double FRAME_MS = 1000.0 / 24;

// Each level's taps in hint order.
const std::vector<std::vector<const char*>> TAPS = {
    {"girl_1", "eye_liner", "drawer", "skating"},
    {"mousetrap", "stair", "bowl", "chairHit", "skating", "floorclick"},
    {"lizard", "girl_2", "jug", "phone", "mc_dog", "table"},
};

// Drives the chapter from its carousel tile through three levels and back to the hub. The game
// clip and the overlays are both reached from the loaded module, but by different ways, so a tap
// names the root it searches from. Within a level each target is tapped once it listens for taps,
// and the level is over when the game's label turns to "next" and the win overlay is up. That
// overlay's button starts the next level, so the levels have to be played in order.
class KelbrinEndToEndTest : public e2e::HubTest {
  protected:
    // Null when any link from the hub to the loaded content is missing or the content is of
    // another type; the test relies on that to see that HOME unloaded the chapter.
    timeline_shell::DocumentClass* module() const {
        auto* loader = hubDoc() ? hubDoc()->moduleLoader() : nullptr;
        return loader ? dynamic_cast<timeline_shell::DocumentClass*>(loader->content()) : nullptr;
    }
    kelbrin::mc_game_1* game() const {
        return module() ? dynamic_cast<kelbrin::mc_game_1*>(module()->game_mc()) : nullptr;
    }
    template <class T>
    T* overlay() const {
        if (!module()) return nullptr;
        // Looks at the module's direct children only and returns the first of the wanted type;
        // overlays lie beside the game clip, not inside it.
        for (auto& child : module()->children())
            if (auto* o = dynamic_cast<T*>(child.get())) return o;
        return nullptr;
    }

    // A finger on the part, where it takes the touch; fails when nothing of it can be reached.
    void tapIn(runtime::DisplayObjectContainer* root, std::string_view path) {
        // An overlay that is not up arrives here as null and fails the step, so callers may pass
        // the lookup's result unchecked.
        ASSERT_NE(root, nullptr);
        auto* o = root->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o);
        auto b = o->getBounds(nullptr);
        // Tries up to 17 by 17 points, as the middle may be covered by other art. The halved index
        // steps to alternate sides: 0 and 1 give 0.5, 2 gives 0.4375, 3 gives 0.5625, and 16
        // reaches the edge at 0.
        for (int i = 0; i <= 16; ++i)
            for (int j = 0; j <= 16; ++j) {
                // From the middle outwards.
                double fx = 0.5 + (i % 2 ? 1 : -1) * (i / 2) / 16.0,
                       fy = 0.5 + (j % 2 ? 1 : -1) * (j / 2) / 16.0;
                double x = b.x + b.width * fx, y = b.y + b.height * fy;
                auto* hit = h->stage().hitTarget(x, y);
                // A hit counts on the part itself or, if the part is a container, on anything
                // within it; other points are covered by something else.
                if (hit != o && !(c && c->contains(hit))) continue;
                h->press(x, y);
                h->release(x, y);
                h->advance(600);  // a person's pace
                return;
            }
        FAIL() << path << " is covered everywhere";
    }
    void tapPart(std::string_view path) { tapIn(game(), path); }

    // A target counts as ready once it has a tap listener. One that is not on the current frame is
    // simply not ready yet, which lets playLevel poll by name.
    bool takesTaps(std::string_view name) const {
        auto* o = game() ? game()->findByPath(name) : nullptr;
        return o && o->hasEventListener(runtime::TouchEvent::TOUCH_TAP);
    }

    // The level's taps in hint order, each as soon as its target is ready, then its last animation.
    void playLevel(int n) {
        // Levels are numbered from 1 here, as in the labels, so the table is read at n - 1: level
        // 2 uses the row beginning with the mousetrap.
        ASSERT_NE(game(), nullptr);
        ASSERT_EQ(game()->currentLabel(), "LEVEL" + std::to_string(n));
        for (const char* target : TAPS[static_cast<std::size_t>(n - 1)]) {
            SCOPED_TRACE(target);
            // Up to 30 seconds for each target. The check after the loop tells a target that
            // became ready from a wait that ran out.
            for (int i = 0; i < 30 * 24 && !takesTaps(target); ++i) h->advance(FRAME_MS);
            ASSERT_TRUE(takesTaps(target)) << "never ready";
            tapPart(target);
        }
        for (int i = 0; i < 30 * 24 && game()->currentLabel() != "next"; ++i) h->advance(FRAME_MS);
        ASSERT_EQ(game()->currentLabel(), "next");
        // The caller's next tap searches inside this overlay, so the level is not done until it
        // exists.
        ASSERT_NE(overlay<timeline_shell::QLOLevelWin>(), nullptr);
    }
};

TEST_F(KelbrinEndToEndTest, TheRoommateFromTileFourToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(reachCarousel());
    auto* heart = h->find("levelSelect.firstScreen.game_4.heart_mc");
    ASSERT_NE(heart, nullptr);
    EXPECT_FALSE(heart->visible());

    bringIntoView("levelSelect.firstScreen.game_4");
    auto step = h->tap("levelSelect.firstScreen.game_4");
    ASSERT_TRUE(step) << step.error;
    h->advance(200);
    ASSERT_NE(game(), nullptr) << "the module did not load";
    EXPECT_EQ(game()->currentFrame(), 1);

    tapPart("playBtn");
    // The level choice is an overlay of the module, so it cannot be found from the game clip as
    // the play button is.
    tapIn(overlay<timeline_shell::QLOLevelSelect>(), "level_1");
    ASSERT_EQ(game()->currentLabel(), "instruction");
    tapPart("start_btn");
    playLevel(1);

    tapIn(overlay<timeline_shell::QLOLevelWin>(), "next_btn");
    playLevel(2);
    // Nothing may be unlocked after two levels, which ties the achievement checked below to the
    // third win.
    EXPECT_TRUE(h->services().gamesService->unlocked().empty());

    tapIn(overlay<timeline_shell::QLOLevelWin>(), "next_btn");
    playLevel(3);
    const auto* ach5 = hub::AchievementManager::entryByName("ACH_5");
    ASSERT_NE(ach5, nullptr);
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach5->android}));

    tapIn(overlay<timeline_shell::QLOLevelWin>(), "next_btn");
    h->advance(1000);
    EXPECT_EQ(h->stageRequests().back(), "HOME");
    EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
    EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
    // Looked up afresh, since the pointer from before the chapter need not have outlived the time
    // away from the carousel.
    heart = h->find("levelSelect.firstScreen.game_4.heart_mc");
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(heart->visible());

    std::vector<std::string> klb;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("KLB", 0) == 0) klb.push_back(n);
    // The full list is compared, so a missing, repeated or misplaced event fails, as does an extra
    // one with this prefix.
    EXPECT_EQ(klb, (std::vector<std::string>{"KLB - Start Game", "KLB - Start (1)", "KLB - Win (1)",
                                             "KLB - Start (2)", "KLB - Win (2)", "KLB - Start (3)",
                                             "KLB - Win (3)", "KLB - Home Popup - YES"}));
}

}  // namespace
