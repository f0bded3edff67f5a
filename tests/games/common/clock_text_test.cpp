/*
 * Checks that clockText writes whole seconds as minutes and two-digit seconds, 65 as "1:05", and
 * shows -1 as "0:00".
 */
#include "games/common/play_hud.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockTextTest, WholeMinutesAndTwoDigitSeconds) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{240, "4:00"}, {239, "3:59"}, {65, "1:05"},  {9, "0:09"},
                 {0, "0:00"},   {-1, "0:00"},  {600, "10:00"}};
    for (auto& c : cases) EXPECT_EQ(common::clockText(c.seconds), c.shown) << c.seconds;
}

}  // namespace
