/*
 * Builds small display trees and checks how they keep their links, send events and measure
 * themselves. Changes made through addChild and its relatives update parent, stage and child order
 * before they return, so the tests read the results straight away. Touches and frames are fed in
 * through the stage, and in one test the clock drives its frame ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/shape.h"
#include "runtime/events/input_events.h"
#include "runtime_fixture.h"

namespace {

using runtime::Event;
using runtime::Listener;

class DisplayListTest : public RuntimeTest {
  protected:
    // Records every added/removed and stage event of every object in the list.
    void watch(std::initializer_list<std::shared_ptr<runtime::Sprite>> objects) {
        for (auto& o : objects) {
            // The name is copied into the handler because o and n are gone by the time an event
            // arrives. A later setName would not show in the records.
            std::string n = o->name();
            for (auto* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
                o->addEventListener(type,
                                    Listener([this, n](Event& e) { events.push_back(n + " " + e.type()); }));
        }
    }
    std::vector<std::string> events;
};

TEST_F(DisplayListTest, StageEventsReachTheWholeSubtreeBeforeTheCallReturns) {
    auto a = sprite("a"), b = sprite("b"), c = sprite("c");
    a->addChild(b);
    b->addChild(c);
    watch({a, b, c});
    stage->addChild(a);
    EXPECT_EQ(events, (std::vector<std::string>{"a addedToStage", "b addedToStage", "c addedToStage"}));
    EXPECT_EQ(c->stage(), stage.get());
    events.clear();
    stage->removeChild(a.get());
    EXPECT_EQ(events,
              (std::vector<std::string>{"a removedFromStage", "b removedFromStage", "c removedFromStage"}));
    EXPECT_EQ(c->stage(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(DisplayListTest, AddingOffStageSendsNoStageEvents) {
    auto a = sprite("a"), b = sprite("b");
    watch({b});
    int added = 0;
    // ADDED reports the new parent and fires without a stage; the watched stage events need one,
    // so events stays empty.
    b->addEventListener(Event::ADDED, Listener([&](Event&) { ++added; }));
    a->addChild(b);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(DisplayListTest, AddingAChildThatHasAParentMovesIt) {
    auto a = sprite("a"), b = sprite("b"), c = sprite("c");
    stage->addChild(a);
    stage->addChild(b);
    a->addChild(c);
    watch({c});
    // Both parents are on stage, yet the move still sends a removal followed by an addition.
    b->addChild(c);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(c->parent(), b.get());
    EXPECT_EQ(events, (std::vector<std::string>{"c removedFromStage", "c addedToStage"}));
}

TEST_F(DisplayListTest, RefusesCycles) {
    allowedErrors.push_back("contract: addChild");
    auto a = sprite("a"), b = sprite("b");
    a->addChild(b);
    EXPECT_EQ(a->addChild(a), nullptr);
    // b already sits inside a, so taking a in would close a loop. The refusal returns null and
    // changes nothing.
    EXPECT_EQ(b->addChild(a), nullptr);
    EXPECT_EQ(b->numChildren(), 0);
}

TEST_F(DisplayListTest, ChildIndexOperations) {
    auto p = sprite("p"), a = sprite("a"), b = sprite("b"), c = sprite("c"), d = sprite("d");
    p->addChild(a);
    p->addChild(b);
    p->addChild(c);
    auto names = [&] {
        std::string s;
        for (auto& ch : p->children()) s += ch->name();
        return s;
    };
    p->addChildAt(d, 1);
    EXPECT_EQ(names(), "adbc");
    // Taking a out of adbc leaves dbc. There c has index 2, so a goes in at 2 and pushes c up,
    // giving dbac.
    p->addChildBelow(a, c.get());  // a moves right below c
    EXPECT_EQ(names(), "dbac");
    p->setChildIndex(c.get(), 0);
    EXPECT_EQ(names(), "cdba");
    p->addChildAt(sprite("e"), 99);  // clamped to the top
    EXPECT_EQ(names(), "cdbae");
    // An object that is not a child gives -1, not an error. By contrast, contains below counts the
    // object itself.
    EXPECT_EQ(p->getChildIndex(sprite("x").get()), -1);
    EXPECT_EQ(p->getChildByName("b"), b.get());
    EXPECT_TRUE(p->contains(p.get()));
    EXPECT_FALSE(b->contains(p.get()));
}

TEST_F(DisplayListTest, HandlerThatRemovesItsOwnParentRunsOnSafely) {
    auto screen = sprite("screen");
    auto button = box("button", 10, 10, 50, 50);
    screen->addChild(button);
    stage->addChild(screen);
    bool after = false;
    // The handler captures by reference and screen is emptied before the tap, so it needs a plain
    // pointer taken now.
    runtime::DisplayObject* raw = screen.get();
    button->addEventListener(runtime::TouchEvent::TOUCH_TAP, Listener([&](Event&) {
                                 stage->removeChild(raw);
                                 // The event path keeps the old parent alive until the dispatch ends.
                                 after = button->stage() == nullptr && button->parent() == raw;
                             }));
    screen.reset();  // the stage holds the only reference now
    stage->press(20, 20);
    stage->release(20, 20);
    EXPECT_TRUE(after);
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(DisplayListTest, TransformsWithMirroringAndBounds) {
    auto parent = sprite("p");
    parent->setX(100);
    parent->setScaleX(-1);  // mirrored
    auto child = box("c", 10, 0, 20, 10);
    parent->addChild(child);
    stage->addChild(parent);
    auto g = child->localToGlobal({0, 0});
    // The child sits at x 10 in a parent at 100 scaled by -1: 100 - 10 = 90.
    EXPECT_DOUBLE_EQ(g.x, 90);
    auto back = child->globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-9);
    auto bounds = child->getBounds(nullptr);
    // The child's 10 to 30 lands on 90 to 70, so mirroring swaps the edges and the left one is 70.
    // The width stays positive.
    EXPECT_DOUBLE_EQ(bounds.x, 70);
    EXPECT_DOUBLE_EQ(bounds.width, 20);
    EXPECT_DOUBLE_EQ(parent->width(), 20);
    // Setting a width changes the scale: the drawing is 20 wide, so 40 / 20 = 2.
    child->setWidth(40);
    EXPECT_DOUBLE_EQ(child->scaleX(), 2);
}

// A child flattened to nothing in one axis still spans the parent's bounds in the other.
TEST_F(DisplayListTest, AChildScaledToZeroInOneAxisKeepsItsExtentInTheOther) {
    // The flat child spans 30 by 40 from (50, 20). With scaleX 0 it covers x 50 to 50 and y 20 to
    // 60, so the union with the 10 by 10 box is 50 by 60. With both scales 0 it counts for
    // nothing; if its point still counted, the last row would be 50 by 20.
    const struct {
        const char* name;
        double scaleX, scaleY;
        runtime::Rect
            expected;  // the parent's bounds: the flat child at (50, 20) and a box at (0, 0, 10, 10)
    } cases[] = {
        {"flat across", 0, 1, {0, 0, 50, 60}},
        {"flat upright", 1, 0, {0, 0, 80, 20}},
        {"both", 0, 0, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = sprite("p");
        parent->addChild(box("b", 0, 0, 10, 10));
        auto flat = box("f", 0, 0, 30, 40);
        flat->setX(50);
        flat->setY(20);
        flat->setScaleX(c.scaleX);
        flat->setScaleY(c.scaleY);
        parent->addChild(flat);
        auto b = parent->getBounds(parent.get());
        EXPECT_DOUBLE_EQ(b.x, c.expected.x);
        EXPECT_DOUBLE_EQ(b.y, c.expected.y);
        EXPECT_DOUBLE_EQ(b.width, c.expected.width);
        EXPECT_DOUBLE_EQ(b.height, c.expected.height);

        parent->removeChildAt(0);  // the flat child alone
        auto alone = parent->getBounds(parent.get());
        EXPECT_DOUBLE_EQ(alone.width, 30 * c.scaleX);
        EXPECT_DOUBLE_EQ(alone.height, 40 * c.scaleY);
    }
}

TEST_F(DisplayListTest, FindsByDottedPath) {
    auto a = sprite("levelSelect"), b = sprite("firstScreen"), c = sprite("game_7");
    stage->addChild(a);
    a->addChild(b);
    b->addChild(c);
    EXPECT_EQ(stage->findByPath("levelSelect.firstScreen.game_7"), c.get());
    EXPECT_EQ(stage->findByPath("levelSelect.nope"), nullptr);
    // The path starts below the stage, so it can be passed back to findByPath on the stage.
    EXPECT_EQ(c->path(), "levelSelect.firstScreen.game_7");
}

TEST_F(DisplayListTest, FrameTickOrderAndOffStageObjectsGetNoFrames) {
    std::vector<std::string> order;
    struct Clip : runtime::Sprite {
        std::vector<std::string>* order;
        void frameAdvance() override { order->push_back(name() + " advance"); }
        void frameScripts() override { order->push_back(name() + " scripts"); }
    };
    auto parent = std::make_shared<Clip>(), child = std::make_shared<Clip>(), off = std::make_shared<Clip>();
    parent->setName("p");
    child->setName("c");
    off->setName("off");
    for (auto* c : {parent.get(), child.get(), off.get()}) c->order = &order;
    parent->addChild(child);
    stage->addChild(parent);
    child->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { order.push_back("c enterFrame"); }));
    off->addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { order.push_back("off enterFrame"); }));
    // One tick runs in passes: frameAdvance for parent and child, then ENTER_FRAME, then
    // frameScripts for both, parent first. The clip named off was never added to the stage, so
    // neither its overrides nor its listener leave a record.
    stage->frameTick();
    EXPECT_EQ(order,
              (std::vector<std::string>{"p advance", "c advance", "c enterFrame", "p scripts", "c scripts"}));
}

TEST_F(DisplayListTest, FrameRateDrivesTicksAndChangesAtOnce) {
    stage->setFrameRate(60);
    runtime::clock().advance(1000);
    EXPECT_EQ(stage->frameCount(), 60u);
    stage->setFrameRate(24);
    runtime::clock().advance(1000);
    // The count runs on across the change of rate: 60 + 24 = 84.
    EXPECT_EQ(stage->frameCount(), 84u);
}

}  // namespace
