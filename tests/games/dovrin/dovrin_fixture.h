#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "games/dovrin/dovrin_levels.h"
#include "games/common/flow_screens.h"
#include "games/dovrin/level4.h"
#include "games/dovrin/main.h"
#include "kit/utils/sound_manager.h"
#include "platform/local_store.h"
#include "tests/games/common/flow_module_test.h"

// The module as the hub runs it, through the module kit, on the shipped art.
class DovrinTest : public flow_test::FlowModuleTest<dovrin::Main> {
  protected:
    DovrinTest() : FlowModuleTest("Dovrin") {}

    void load(bool withHost = true) { loadWith({}, withHost); }
    template <class T = dovrin::MainLevel>
    T* level() const {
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
    void playPrankLevel(std::span<const dovrin::DovrinPrank> pranks, bool holdLast = false) {
        using Step = dovrin::PrankClipLevel::Step;
        auto* l = level<dovrin::PrankClipLevel>();
        ASSERT_NE(l, nullptr);
        tap("lets_Start.goButton");
        for (std::size_t k = 0; k < pranks.size(); ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            ASSERT_EQ(l->prank(), static_cast<int>(k));
            ASSERT_EQ(l->step(), Step::Armed);
            bool last = k + 1 == pranks.size();
            bool single = pranks[k].second.empty();
            if (holdLast && last && single) return;
            frames(5);
            tap(pranks[k].first);
            if (!single) {
                ASSERT_EQ(l->step(), Step::Primed);
                frames(2);
                if (!pranks[k].armLabel.empty()) {
                    auto shown = [&] { return clip(pranks[k].clip)->currentLabel() == pranks[k].armLabel; };
                    ASSERT_TRUE(until(shown));
                }
                if (holdLast && last) return;
                frames(1);
                tap(pranks[k].second);
            }
            ASSERT_EQ(l->step(), Step::Playing);
            if (last) return;
            ASSERT_TRUE(until([&] { return l->prank() == static_cast<int>(k + 1); }))
                << "the prank never ended";
        }
    }

    // The graduation's four pranks at a steady pace.
    void playLevel4() {
        auto* l = level<dovrin::Level4>();
        ASSERT_NE(l, nullptr);
        tap("lets_Start.goButton");
        const char* taps[4][2] = {
            {"thread", "chair"}, {"rope11", "girl112"}, {"girl2", "fan"}, {"nail", "girl1"}};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            ASSERT_EQ(l->prank(), k);
            frames(5);
            tap(taps[k - 1][0]);
            frames(3);
            tap(taps[k - 1][1]);
            ASSERT_TRUE(l->played());
            if (k == 4) return;
            ASSERT_TRUE(until([&] { return l->prank() == k + 1; }, 400)) << "the prank never ended";
        }
    }
};
