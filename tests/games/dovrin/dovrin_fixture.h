/*
 * Drives the Dovrin module by tapping named parts, so that a test reaches a given screen or a
 * finished level in a few calls. The usual order is load, then startLevel, then playPrankLevel for
 * a level described by prank rows or playLevel4 for level 4. Both play helpers begin by tapping
 * the go button, so it must still be showing. Their ASSERT macros return from the helper alone,
 * and a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "games/common/flow_screens.h"
#include "games/common/go_button_level.h"
#include "games/dovrin/main.h"
#include "games/dovrin/prank_tables.h"
#include "kit/utils/sound_manager.h"
#include "platform/local_store.h"
#include "tests/games/common/flow_module_test.h"

// The module as the hub runs it, through the module kit, on the shipped art.
class DovrinTest : public flow_test::FlowModuleTest<dovrin::Main> {
  protected:
    DovrinTest() : FlowModuleTest("Dovrin") {}

    void load(bool withHost = true) { loadWith({}, withHost); }
    template <class T = common::GoButtonLevel>
    T* level() const {
        // Null when the art on screen is not a T, which is how startLevel notices that the level
        // did not open.
        return dynamic_cast<T*>(screenArt());
    }

    // From the title to level n's play screen (through the instructions for level 1).
    void startLevel(unsigned n) {
        tap("play_btn");
        ASSERT_TRUE(screenIs<common::SelectionScreen>());
        tap("level_" + std::to_string(n));
        if (n == 1) {
            ASSERT_TRUE(screenIs<common::InstructionScreen>());
            tap("start_btn");
        }
        ASSERT_NE(level(), nullptr);
    }

    // Plays the shown prank-clip level from its go button through every prank; stops short of the last
    // prank's playing tap with holdLast.
    void playPrankLevel(std::span<const common::PrankRow> pranks, bool holdLast = false) {
        using Step = common::PrankLevel::Step;
        auto* l = level();
        ASSERT_NE(l, nullptr);
        tap("lets_Start.goButton");
        // Row k belongs to event k + 1: row 0 is played while eventID is 1, and its end is seen
        // when eventID becomes 2.
        for (std::size_t k = 0; k < pranks.size(); ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            ASSERT_EQ(l->eventID, static_cast<int>(k + 1));
            ASSERT_EQ(l->step(), Step::Armed);
            bool last = k + 1 == pranks.size();
            bool single = pranks[k].secondTap.empty();
            // A single-tap prank starts playing on its first tap, so it has to be held here. A
            // two-tap prank is held further down, with its first tap done and the step at Primed.
            if (holdLast && last && single) return;
            frames(5);
            tap(pranks[k].firstTap);
            if (!single) {
                ASSERT_EQ(l->step(), Step::Primed);
                frames(2);
                if (!pranks[k].secondArmLabel.empty()) {
                    auto shown = [&] {
                        return clip(pranks[k].clip)->currentLabel() == pranks[k].secondArmLabel;
                    };
                    // The second object ignores taps until the clip shows this label, so an
                    // earlier tap would be lost and the step would stay Primed.
                    ASSERT_TRUE(until(shown));
                }
                if (holdLast && last) return;
                frames(1);
                tap(pranks[k].secondTap);
            }
            ASSERT_EQ(l->step(), Step::Playing);
            if (last) return;
            ASSERT_TRUE(until([&] { return l->eventID == static_cast<int>(k + 2); }))
                << "the prank never ended";
        }
    }

    // The graduation's four pranks at a steady pace.
    void playLevel4() {
        auto* l = level();
        ASSERT_NE(l, nullptr);
        tap("lets_Start.goButton");
        const char* taps[4][2] = {
            {"thread", "chair"}, {"rope11", "girl112"}, {"girl2", "fan"}, {"nail", "girl1"}};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            ASSERT_EQ(l->eventID, k);
            frames(5);
            tap(taps[k - 1][0]);
            frames(3);
            tap(taps[k - 1][1]);
            ASSERT_EQ(l->step(), common::PrankLevel::Step::Playing);
            if (k == 4) return;
            ASSERT_TRUE(until([&] { return l->eventID == k + 1; }, 400)) << "the prank never ended";
        }
    }
};
