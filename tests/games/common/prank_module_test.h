#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "games/common/prank_level.h"
#include "games/common/prank_table.h"
#include "tests/games/common/flow_module_test.h"

namespace flow_test {

// A module whose levels are common prank levels: five pranks a level, each taken by its row's taps.
class PrankModuleTest : public FlowModuleTest<> {
  protected:
    using FlowModuleTest::FlowModuleTest;

    // The rows of the level being played.
    virtual std::span<const common::PrankRow> rows() const = 0;

    common::PrankLevel* level() const { return dynamic_cast<common::PrankLevel*>(screenArt()); }
    const common::PrankRow& rowOf(int k) const { return rows()[static_cast<std::size_t>(k - 1)]; }
    void tapRow(int k, bool first) { tap(first ? rowOf(k).firstTap : rowOf(k).secondTap); }

    // Advances until the prank under way ends (or the level is gone), or the frames run out.
    bool playToEnd(int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            auto* l = level();
            if (!l) return true;
            int before = l->eventID;
            frames(1);
            if (level() != l || l->eventID != before) return true;
        }
        return false;
    }
    bool untilArmed(int maxFrames = 400) {
        return until(
            [this] {
                auto* l = level();
                return l && l->step() == common::PrankLevel::Step::Armed;
            },
            maxFrames);
    }

    // Plays the shown level's pranks in order at a steady pace; stops before the last playing tap when
    // holdLast is set.
    void playLevel(bool holdLast = false) {
        const int count = static_cast<int>(rows().size());
        for (int k = 1; k <= count; ++k) {
            auto* l = level();
            ASSERT_NE(l, nullptr) << "prank " << k;
            ASSERT_EQ(l->eventID, k);
            frames(20);
            ASSERT_TRUE(untilArmed()) << "prank " << k << " never armed";
            bool single = rowOf(k).secondTap.empty();
            if (holdLast && k == count && single) return;
            tapRow(k, true);
            frames(5);
            if (holdLast && k == count) return;
            if (!single) tapRow(k, false);
            ASSERT_TRUE(playToEnd()) << "prank " << k << " did not end";
        }
    }
};

}  // namespace flow_test
