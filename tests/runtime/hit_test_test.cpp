/*
 * Places boxes and drawn circles on the stage, then checks which object is found at a point and
 * which events a press, release or key sends. hitTarget is asked directly for the rules on flags,
 * scale and drawn shape, while press, release, move and keyDown feed input through the stage. The
 * expected results hang on the sizes passed to box and drawCircle.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/shape.h"
#include "runtime/events/input_events.h"
#include "runtime_fixture.h"

namespace {

using runtime::Event;
using runtime::Listener;
using runtime::TouchEvent;

class HitTestTest : public RuntimeTest {};

// A missing object becomes "null", so a failed check prints a name instead of following a null
// pointer.
std::string nameOf(runtime::DisplayObject* o) {
    return o ? o->name() : "null";
}

TEST_F(HitTestTest, TargetRules) {
    // A button with a shape inside and a label over it, a panel beneath, on a stage of 1280x720.
    struct Setup {
        const char* name;
        std::function<void(runtime::Sprite& panel, runtime::Sprite& button, runtime::Sprite& label)> change;
        double x, y;
        const char* expected;
    };
    // Point (25, 25) lies in the label, which spans 10 to 40, and also in the circle of radius 40
    // around (50, 50), being about 35.4 from its centre. Point (55, 55) is outside the label but
    // in the circle. The panel lies under both, so it is next in line when the button drops out.
    const Setup cases[] = {
        {"label on top", [](auto&, auto&, auto&) {}, 25, 25, "label"},
        {"label not mouse-enabled passes to the button beneath",
         [](auto&, auto&, auto& l) { l.setMouseEnabled(false); }, 25, 25, "button"},
        {"shape inside the button makes the button the target", [](auto&, auto&, auto&) {}, 55, 55, "button"},
        {"mouseChildren false collects the label into the button",
         [](auto&, auto& b, auto&) { b.setMouseChildren(false); }, 25, 25, "button"},
        {"invisible button takes nothing", [](auto&, auto& b, auto&) { b.setVisible(false); }, 55, 55,
         "panel"},
        {"alpha 0 still hits", [](auto&, auto& b, auto&) { b.setAlpha(0); }, 55, 55, "button"},
        {"no-input art passes over", [](auto&, auto& b, auto&) { b.setTakesInput(false); }, 55, 55, "panel"},
        {"disabled button with mouseChildren off passes beneath",
         [](auto&, auto& b, auto&) {
             // With mouseChildren off the label cannot be the target, and with mouseEnabled off
             // the button cannot take its place, so the panel gets the hit.
             b.setMouseEnabled(false);
             b.setMouseChildren(false);
         },
         25, 25, "panel"},
        {"outside everything is the stage", [](auto&, auto&, auto&) {}, 900, 600, "stage"},
        {"zero scale takes nothing", [](auto&, auto& b, auto&) { b.setScaleX(0); }, 55, 55, "panel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        auto panel = box("panel", 0, 0, 400, 400);
        auto button = sprite("button");
        auto art = std::make_shared<runtime::Shape>();
        art->setName("art");
        art->graphics().beginFill(0x00ff00);
        art->graphics().drawCircle(50, 50, 40);
        button->addChild(art);
        auto label = box("label", 10, 10, 30, 30);
        button->addChild(label);
        panel->addChild(button);
        stage->addChild(panel);
        c.change(*panel, *button, *label);
        EXPECT_EQ(nameOf(stage->hitTarget(c.x, c.y)), c.expected);
    }
}

TEST_F(HitTestTest, HitFollowsTheShapeNotTheBounds) {
    auto round = sprite("round");
    round->graphics().beginFill(0);
    round->graphics().drawCircle(100, 100, 50);
    stage->addChild(round);
    EXPECT_EQ(nameOf(stage->hitTarget(100, 100)), "round");
    EXPECT_EQ(nameOf(stage->hitTarget(55, 55)), "stage");  // inside the bounds, outside the circle
    // The last argument picks the test: false takes the bounds, which start at 50, and true takes
    // the drawn circle, whose centre is about 63.6 away.
    EXPECT_TRUE(round->hitTestPoint(55, 55, false));
    EXPECT_FALSE(round->hitTestPoint(55, 55, true));
}

TEST_F(HitTestTest, TapNeedsPressAndReleaseOnTheSameObjectAndReleaseGoesWhereTheFingerIs) {
    auto a = box("a", 0, 0, 100, 100), b = box("b", 200, 0, 100, 100);
    stage->addChild(a);
    stage->addChild(b);
    std::vector<std::string> seen;
    for (auto& o : {a, b})
        for (auto* t : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP})
            o->addEventListener(
                t, Listener([&seen, n = o->name()](Event& e) { seen.push_back(n + " " + e.type()); }));
    stage->press(50, 50);
    // The finger ends on b, so b gets the touchEnd and neither object gets a tap.
    stage->release(250, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"a touchBegin", "b touchEnd"}));
    seen.clear();
    stage->press(250, 50);
    // Moving within b between press and release still makes a tap, sent after touchEnd.
    stage->release(260, 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"b touchBegin", "b touchEnd", "b touchTap"}));
}

TEST_F(HitTestTest, TouchesBubbleAndListenersReadTheirOwnObject) {
    auto button = sprite("hint_btn");
    auto art = box("art", 0, 0, 50, 50);
    button->addChild(art);
    stage->addChild(button);
    std::string current, deepest;
    button->addEventListener(TouchEvent::TOUCH_TAP, Listener([&](Event& e) {
                                 // currentTarget is the object whose listener is running, here the
                                 // button; target is the child that was touched.
                                 current = static_cast<runtime::DisplayObject*>(e.currentTarget())->name();
                                 deepest = static_cast<runtime::DisplayObject*>(e.target())->name();
                             }));
    bool stageHeard = false;
    stage->addEventListener(TouchEvent::TOUCH_BEGIN, Listener([&](Event&) { stageHeard = true; }));
    stage->press(10, 10);
    stage->release(10, 10);
    EXPECT_EQ(current, "hint_btn");
    EXPECT_EQ(deepest, "art");
    EXPECT_TRUE(stageHeard);
}

TEST_F(HitTestTest, BackKeyDefaultCanBePreventedAndPointerReadsLocally) {
    stage->addEventListener(
        runtime::KeyboardEvent::KEY_DOWN, Listener([](Event& e) {
            if (static_cast<runtime::KeyboardEvent&>(e).keyCode == runtime::Keyboard::BACK)
                e.preventDefault();
        }));
    // A prevented default comes back as false; ENTER is left alone by the listener and gives true.
    EXPECT_FALSE(stage->keyDown(runtime::Keyboard::BACK));
    EXPECT_TRUE(stage->keyDown(runtime::Keyboard::ENTER));
    auto o = box("o", 100, 50, 10, 10);
    o->setScaleX(2);
    stage->addChild(o);
    stage->move(300, 150);
    // Local x is (300 - 100) / 2 = 100 because of the scale; y is unscaled, 150 - 50 = 100.
    EXPECT_DOUBLE_EQ(o->mouseX(), 100);
    EXPECT_DOUBLE_EQ(o->mouseY(), 100);
}

}  // namespace
