// The walker of the game timeline's rows on its own: which taps count, what a row's guards hold back, and
// what a call of a name that has no row does.
#include "games/timeline_shell/game_timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "testing/log_capture.h"

namespace {

using common::ClipScript;
using namespace common::steps;

// "drawer" arms "sheet"; "sheet" ends in the callback "done", which goes on only after the drawer was
// tapped and only while the "lid" is still there.
constexpr ClipScript OPEN_DRAWER[] = {DISARM, setFlag("drawerOpen"), arm("sheet")};
constexpr ClipScript TAKE_SHEET[] = {DISARM, call("done")};
constexpr common::LevelCall TAPS[] = {{"drawer", OPEN_DRAWER}, {"sheet", TAKE_SHEET}};
constexpr ClipScript DONE[] = {onlyIfFlag("drawerOpen"), onlyIfPresent("lid"), hide("sheet"),
                               call("missing")};
constexpr common::LevelCall CALLBACKS[] = {{"done", DONE}};
constexpr timeline_shell::GameTimelineDef DEF{.callbacks = CALLBACKS};

class Room : public timeline_shell::GameTimeline {
  public:
    Room() : GameTimeline(DEF) {}
    void furnish() {
        for (const char* name : {"drawer", "sheet", "lid"}) {
            auto part = std::make_shared<runtime::MovieClip>();
            part->setName(name);
            addChild(part);
        }
    }
    std::span<const common::LevelCall> tapRows() const override { return TAPS; }
};

class GameTimelineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        stage = std::make_shared<runtime::Stage>();
        stage->start();
        room = std::make_shared<Room>();
        room->furnish();
        stage->addChild(room);
    }
    void TearDown() override {
        stage->stop();
        runtime::clock().reset();
    }
    void tap(std::string_view name) {
        runtime::TouchEvent e(runtime::TouchEvent::TOUCH_TAP, 0, 0);
        room->part(name)->dispatchEvent(e);
    }

    testing::LogCapture log;
    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<Room> room;
};

TEST_F(GameTimelineTest, OnlyArmedObjectsRunTheirRowAndEachOnlyOnce) {
    tap("drawer");
    tap("sheet");
    EXPECT_FALSE(room->flag("drawerOpen")) << "nothing armed yet";

    room->walkerStep(arm("drawer"), *room);
    tap("sheet");
    EXPECT_TRUE(room->part("sheet")->visible()) << "the sheet is not armed yet";
    tap("drawer");
    EXPECT_TRUE(room->flag("drawerOpen"));
    tap("sheet");
    EXPECT_FALSE(room->part("sheet")->visible());
    EXPECT_TRUE(log.contains("missing: no such callback"));

    room->part("sheet")->setVisible(true);
    tap("sheet");
    EXPECT_TRUE(room->part("sheet")->visible()) << "disarmed by its own tap";
}

TEST_F(GameTimelineTest, AGuardHoldsBackTheRestOfItsRow) {
    room->callback("done");
    EXPECT_TRUE(room->part("sheet")->visible()) << "the drawer was never opened";

    room->walkerStep(setFlag("drawerOpen"), *room);
    room->removeChild(room->getChildByName("lid"));
    room->callback("done");
    EXPECT_TRUE(room->part("sheet")->visible()) << "the lid is gone";
    EXPECT_FALSE(log.contains("no such callback"));
}

}  // namespace
