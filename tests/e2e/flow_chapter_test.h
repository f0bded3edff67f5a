// What the end-to-end tests of the screen-flow chapters share: reading the shown screen of the loaded
// module, a finger on its parts, and the one way a person plays a prank level.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/common/prank_level.h"
#include "games/common/prank_table.h"
#include "hub/module_loader.h"
#include "runtime/text/text_field.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

class FlowChapterTest : public HubTest {
  protected:
    common::FlowMain* module() const {
        auto* loader = hubDoc() ? hubDoc()->moduleLoader() : nullptr;
        return loader ? dynamic_cast<common::FlowMain*>(loader->content()) : nullptr;
    }
    runtime::DisplayObjectContainer* screenArt() const {
        auto* m = module();
        auto screen = m ? m->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    template <class T>
    bool showing() const {
        return module() && dynamic_cast<T*>(module()->currentScreen().get());
    }
    common::PrankLevel* level() const { return dynamic_cast<common::PrankLevel*>(screenArt()); }

    // A finger on the middle of the part of the shown screen; fails when something else is there.
    void tapPart(std::string_view path) {
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        runtime::Point at;
        auto reach = h->reachableCentre(art->findByPath(path), path, at);
        ASSERT_TRUE(reach) << reach.error;
        h->press(at.x, at.y);
        h->release(at.x, at.y);
        h->advance(600);  // a person's pace
    }

    // The last win screen's next button sends HOME: the module leaves and the carousel shows the tile's
    // heart.
    void nextGoesHomeToTheHeart(int tile) {
        auto* next = screenArt()->findByPath("next_btn");
        ASSERT_NE(next, nullptr);
        auto b = next->getBounds(nullptr);
        h->press(b.x + b.width / 2, b.y + b.height / 2);
        h->release(b.x + b.width / 2, b.y + b.height / 2);
        h->advance(1000);
        EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
        EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
        EXPECT_TRUE(h->find("levelSelect.firstScreen.game_" + std::to_string(tile) + ".heart_mc")->visible());
    }

    // The level clock as the player reads it.
    std::string clock() const {
        auto* field =
            level() ? dynamic_cast<runtime::TextField*>(level()->findByPath("a_mc.timer_txt")) : nullptr;
        return field ? field->text() : "";
    }

    // The hub's home button stands over every screen of every game in the top left corner: nothing the
    // player reads or taps may lie under it.
    void expectClearOfHomeButton(std::initializer_list<std::string_view> paths) {
        auto* home = h->find("btnHome");
        auto* art = screenArt();
        ASSERT_TRUE(home && home->visible() && art);
        auto hb = home->getBounds(nullptr);
        for (auto path : paths) {
            auto* o = art->findByPath(path);
            ASSERT_NE(o, nullptr) << path;
            auto b = o->getBounds(nullptr);
            bool overlaps = b.x < hb.right() && hb.x < b.right() && b.y < hb.bottom() && hb.y < b.bottom();
            EXPECT_FALSE(overlaps) << path << " lies under the home button";
        }
    }

    // A prank level's pranks in hint order, at a person's pace: a first object that waits for its clip
    // is tapped once it has come, the second tap follows the first one's step, a prank without a second
    // object is played by its first tap, and each next prank waits for the previous animation's end.
    // With lastTapAt, the tap that plays the last prank waits until the clock shows that.
    void playPrankLevel(std::span<const common::PrankRow> rows, std::string_view lastTapAt = {}) {
        using Step = common::PrankLevel::Step;
        const int count = static_cast<int>(rows.size());
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            auto* l = level();
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->eventID, k);
            const auto& row = rows[static_cast<std::size_t>(k - 1)];
            h->advance(1000);
            for (int i = 0; i < 10 * 24 && l->step() == Step::Waiting; ++i) h->advance(1000.0 / 24);
            ASSERT_EQ(l->step(), Step::Armed);
            const bool single = row.secondTap.empty();
            const bool waitsForClock = k == count && !lastTapAt.empty();
            auto waitForClock = [&] {
                while (clock() != lastTapAt && showing<common::GameScreen>()) h->advance(1000.0 / 24);
                ASSERT_TRUE(showing<common::GameScreen>()) << "the clock ran out first";
            };
            if (waitsForClock && single) {
                ASSERT_NO_FATAL_FAILURE(waitForClock());
            }
            ASSERT_NO_FATAL_FAILURE(tapPart(row.firstTap));
            if (!single) {
                ASSERT_EQ(l->step(), Step::Primed);
                if (waitsForClock) {
                    ASSERT_NO_FATAL_FAILURE(waitForClock());
                }
                ASSERT_NO_FATAL_FAILURE(tapPart(row.secondTap));
            }
            ASSERT_EQ(l->step(), Step::Playing);
            for (int i = 0; i < 20 * 24 && level() == l && l->eventID == k; ++i) h->advance(1000.0 / 24);
            ASSERT_TRUE(level() != l || l->eventID == k + 1) << "the animation never reached its end";
        }
    }
};

}  // namespace e2e
