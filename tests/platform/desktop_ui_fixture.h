/*
 * Gives each desktop UI test a fresh stage and a reset clock. Touches enter through tap or tapAt,
 * and those the overlay does not take reach the sprite beneath, whose listeners note the event
 * types in beneathHeard. An empty list after a tap therefore means that something above took it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"

// A stage with a button-sized target beneath and the overlay layer on top, as the app arranges them.
class DesktopUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        stage = std::make_shared<runtime::Stage>();
        beneath = std::make_shared<runtime::Sprite>();
        beneath->setName("beneath");
        beneath->graphics().beginFill(0x00ff00);
        beneath->graphics().drawRect(0, 0, runtime::Stage::WIDTH, runtime::Stage::HEIGHT);
        for (const char* type : {runtime::TouchEvent::TOUCH_BEGIN, runtime::TouchEvent::TOUCH_END,
                                 runtime::TouchEvent::TOUCH_TAP})
            beneath->addEventListener(
                type, runtime::Listener([this](runtime::Event& e) { beneathHeard.push_back(e.type()); }));
        stage->addChild(beneath);
        overlay = std::make_shared<runtime::Sprite>();
        overlay->setName("overlay");
        // Added last, so it lies on top: beneath is child 0 and the overlay child 1.
        stage->addChild(overlay);
    }
    void TearDown() override { runtime::clock().reset(); }

    // A press and release at the centre of the object, through the stage.
    void tap(const runtime::DisplayObject& object) {
        // Stage coordinates, as press expects: an object at x 100 and 40 wide is tapped at x 120.
        runtime::Rect r = object.getBounds(nullptr);
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tapAt(double x, double y) {
        stage->press(x, y);
        stage->release(x, y);
    }

    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<runtime::Sprite> beneath;
    std::shared_ptr<runtime::Sprite> overlay;
    std::vector<std::string> beneathHeard;
};
