// The four-settings chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "games/common/go_button_level.h"
#include "games/dovrin/main.h"
#include "games/dovrin/prank_tables.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// The module(), tapPart() and playPrankLevel() declared here hide the base class's versions, which
// are not virtual. Inherited helpers such as screenArt() and showing() go on using the base
// module(), which sees the same content as a FlowMain.
class DovrinEndToEndTest : public e2e::FlowChapterTest {
  protected:
    dovrin::Main* module() const {
        auto* loader = hubDoc() ? hubDoc()->moduleLoader() : nullptr;
        // Null when nothing is loaded or the content is another chapter, so a non-null result also
        // proves that tile 3 opened this one.
        return loader ? dynamic_cast<dovrin::Main*>(loader->content()) : nullptr;
    }

    // A finger on the middle of the part of the shown screen; fails when something else is there.
    void tapPart(std::string_view path) {
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        runtime::Point at;
        // The path is looked up from the shown screen's art, and the point to press comes back in
        // at. A fatal failure here returns from tapPart alone; the caller carries on unless it
        // checks.
        auto reach = h->reachableCentre(art->findByPath(path), path, at);
        ASSERT_TRUE(reach) << reach.error;
        h->press(at.x, at.y);
        h->release(at.x, at.y);
        h->advance(600);
    }

    // Steps the stage a frame at a time until cond holds; the default limit of 30 * 24 = 720
    // frames is 30 seconds of stage time. No time passes if cond holds at once, and it is asked
    // again after the loop so that the last frame counts. It can therefore run twice on the same
    // frame and must have no side effects.
    template <class F>
    bool until(F cond, int maxFrames = 30 * 24) {
        for (int i = 0; i < maxFrames && !cond(); ++i) h->advance(1000.0 / 24);
        return cond();
    }

    void playPrankLevel(std::span<const common::PrankRow> pranks) {
        auto* l = dynamic_cast<common::GoButtonLevel*>(screenArt());
        ASSERT_NE(l, nullptr);
        tapPart("lets_Start.goButton");
        for (std::size_t k = 0; k < pranks.size(); ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            // eventID counts from one and k from zero: while row 0 is played eventID is 1, and its
            // animation is over once eventID reads 2.
            ASSERT_EQ(l->eventID, static_cast<int>(k + 1));
            tapPart(pranks[k].firstTap);
            if (!pranks[k].secondTap.empty()) {
                // Some rows accept the second tap only from a given label of their clip, so the
                // test waits for that label and one frame more before tapping.
                if (!pranks[k].secondArmLabel.empty()) {
                    auto* clip = dynamic_cast<runtime::MovieClip*>(l->instance(pranks[k].clip));
                    ASSERT_TRUE(until([&] { return clip->currentLabel() == pranks[k].secondArmLabel; }));
                    h->advance(1000.0 / 24);
                }
                tapPart(pranks[k].secondTap);
            }
            // Checked before the long wait, so a tap that did not register fails here and not as a
            // timeout.
            ASSERT_EQ(l->step(), common::PrankLevel::Step::Playing);
            // No further event follows the last prank; its end shows as the win screen, awaited
            // after the loop.
            if (k + 1 == pranks.size()) break;
            ASSERT_TRUE(until([&] { return l->eventID == static_cast<int>(k + 2); }));
        }
        ASSERT_TRUE(until([&] { return showing<common::WinScreen>(); }));
    }

    // The fourth level is played from its own list of tap pairs. Here k counts from one like
    // eventID, so prank 3 uses taps[2], girl2 and then fan.
    void playLevel4() {
        auto* l = dynamic_cast<common::GoButtonLevel*>(screenArt());
        ASSERT_NE(l, nullptr);
        tapPart("lets_Start.goButton");
        const char* taps[4][2] = {
            {"thread", "chair"}, {"rope11", "girl112"}, {"girl2", "fan"}, {"nail", "girl1"}};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            ASSERT_EQ(l->eventID, k);
            // The third prank's first object has to reach its idle label before it is tapped. The
            // clip is looked up anew each frame, and a null one counts as not ready yet.
            if (k == 3) {
                ASSERT_TRUE(until([&] {
                    auto* g = dynamic_cast<runtime::MovieClip*>(l->instance("girl2"));
                    return g && g->currentLabel() == "idleevent3";
                }));
            }
            tapPart(taps[k - 1][0]);
            tapPart(taps[k - 1][1]);
            if (k == 4) break;
            ASSERT_TRUE(until([&] { return l->eventID == k + 1; }));
        }
        ASSERT_TRUE(until([&] { return showing<common::WinScreen>(); }));
    }
};

// Level 1 is the one picked on the selection screen; the other three are reached through the win
// screen's next button, so their order matters. ASSERT_NO_FATAL_FAILURE stops the test when a
// helper fails, since a fatal failure inside a helper ends just that helper.
TEST_F(DovrinEndToEndTest, TheFourSettingsFromTileThreeToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(reachCarousel());
    // Hidden now, so that the visible heart at the end must come from this playthrough.
    EXPECT_FALSE(h->find("levelSelect.firstScreen.game_3.heart_mc")->visible());
    bringIntoView("levelSelect.firstScreen.game_3");
    auto step = h->tap("levelSelect.firstScreen.game_3");
    ASSERT_TRUE(step) << step.error;
    h->advance(200);
    ASSERT_NE(module(), nullptr) << "the module did not load";
    ASSERT_TRUE(showing<common::StartScreen>());
    expectClearOfHomeButton({"play_btn"});

    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_1", "level_2", "level_3", "level_4"});
    tapPart("level_1");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn", "lets_Start.goButton"});
    ASSERT_NO_FATAL_FAILURE(playPrankLevel(dovrin::LEVEL1_PRANKS));
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "ach_btn"});
    tapPart("next_btn");
    ASSERT_NO_FATAL_FAILURE(playPrankLevel(dovrin::LEVEL2_PRANKS));
    tapPart("next_btn");
    ASSERT_NO_FATAL_FAILURE(playPrankLevel(dovrin::LEVEL3_PRANKS));
    tapPart("next_btn");
    ASSERT_NO_FATAL_FAILURE(playLevel4());

    const auto* ach4 = hub::AchievementManager::entryByName("ACH_4");
    ASSERT_NE(ach4, nullptr);
    // Comparing the whole list means that a second unlock, or the same one twice, fails as well.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach4->android}));

    // Must run while the last win screen is still shown, because it taps that screen's next
    // button.
    ASSERT_NO_FATAL_FAILURE(nextGoesHomeToTheHeart(3));
}

}  // namespace
