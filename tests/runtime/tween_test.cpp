/*
 * Checks how a tween ends: on its target, replaced by a later tween, or cut off with its target or
 * scope. Time moves only when a test advances the runtime clock, in milliseconds, so a 0.4 second
 * tween is half done after 200. Counters captured by reference show whether completion callbacks
 * ran.
 */
#include "runtime/anim/tween.h"

#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace {

using runtime::Ease;
using runtime::Tween;
using runtime::TweenProperty;

class TweenTest : public RuntimeTest {};

TEST_F(TweenTest, LandsExactlyOnTheTargetAndCompletesOnce) {
    const struct {
        const char* name;
        Ease ease;
        // Expected x after half the time, going from 0 to 100: ease-out gives 1 - 0.5 * 0.5 =
        // 0.75, so 75.
        double halfway;
    } cases[] = {{"quadratic ease-out", Ease::QuadOut, 75}, {"linear", Ease::Linear, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = sprite("panel");
        stage->addChild(panel);
        stage->setFrameRate(1000);  // a frame every millisecond, so the halfway sample is exact
        int completions = 0;
        Tween::to(panel, 0.4, {{TweenProperty::X, 100}}, c.ease, [&] { ++completions; });
        runtime::clock().advance(200);
        EXPECT_NEAR(panel->x(), c.halfway, 0.5);
        stage->setFrameRate(7);  // frames that never land on the end instant
        runtime::clock().advance(1000);
        // Exact equality: the first frame past the end must clamp to the target, not overshoot.
        EXPECT_EQ(panel->x(), 100);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, NewTweenOfTheSamePropertyReplacesTheRunningOne) {
    auto panel = sprite("panel");
    stage->addChild(panel);
    int firstDone = 0, secondDone = 0;
    Tween::to(panel, 0.4, {{TweenProperty::X, 300}, {TweenProperty::Alpha, 0}}, Ease::QuadOut,
              [&] { ++firstDone; });
    runtime::clock().advance(100);
    Tween::to(panel, 0.4, {{TweenProperty::X, -360}}, Ease::QuadOut, [&] { ++secondDone; });
    runtime::clock().advance(1000);
    EXPECT_EQ(panel->x(), -360);
    EXPECT_EQ(panel->alpha(), 0);  // the first tween kept its other property
    // Losing X did not cancel the first tween; it still completed through Alpha.
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);

    Tween::to(panel, 0.4, {{TweenProperty::Y, 50}}, Ease::Linear, [&] { ++firstDone; });
    Tween::to(panel, 0.4, {{TweenProperty::Y, 80}});
    runtime::clock().advance(1000);
    EXPECT_EQ(panel->y(), 80);
    EXPECT_EQ(firstDone, 1);  // overwritten whole: it never completes
}

TEST_F(TweenTest, TargetGoneOrScopeEndedStopsTheTween) {
    auto panel = sprite("panel");
    int done = 0;
    Tween::to(panel, 0.4, {{TweenProperty::X, 10}}, Ease::Linear, [&] { ++done; });
    // The sprite was never put on the stage, so this drops the test's only reference while the
    // tween is pending.
    panel.reset();
    auto other = sprite("other");
    auto scope = runtime::newScope();
    {
        runtime::ScopeGuard guard(scope);
        Tween::to(other, 0.4, {{TweenProperty::X, 10}}, Ease::Linear, [&] { ++done; });
    }
    // Leaving the guard's block does not end the scope; this call does, while the target is still
    // alive.
    runtime::endScope(scope);
    runtime::clock().advance(1000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(other->x(), 0);
}

}  // namespace
