// The common walker of armed objects and call rows on its own: what each kind of arming answers to, that
// a disarm drops the very listener its arm made, a row on an object that is no clip, and disarmAll.
#include "games/common/row_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "testing/log_capture.h"

namespace {

using common::ClipScript;
using common::LevelCall;
using namespace common::steps;

using runtime::TouchEvent;

// The lid opens on a press and readies the pen, which rings the bell on its release; the box takes taps.
constexpr ClipScript LID[] = {DISARM, armOnRelease("pen")};
// The pen disarms itself before it rings, so a second release finds nothing to answer it.
constexpr ClipScript PEN[] = {disarm("pen"), TAP_EFFECT, call("rang")};
// Opening the box only sets the flag that the row for "rang" asks about.
constexpr ClipScript BOX[] = {DISARM, setFlag("boxOpen")};
// Rows are found by the name of the touched object. Which touch starts a row is decided by the
// step that armed the object, not by this table.
constexpr LevelCall TAPS[] = {{"lid", LID}, {"pen", PEN}, {"box", BOX}};
// The guard ends the row while boxOpen is unset, so ringing the bell before the box is open wins
// nothing.
constexpr ClipScript RANG[] = {onlyIfFlag("boxOpen"), WIN};
constexpr LevelCall CALLS[] = {{"rang", RANG}};

// Hands the tables above to the walker and records what comes back: the tap effects with their
// places, and the wins. run() starts a row directly, with no touch behind it.
class Desk : public common::RowLevel {
  public:
    std::vector<runtime::Point> effects;
    int wins = 0;

    // Must run before any row arms these names; arming an absent one is logged and does nothing
    // else.
    void furnish() {
        for (const char* name : {"lid", "box"}) {
            auto part = std::make_shared<runtime::MovieClip>();
            part->setName(name);
            addChild(part);
        }
        auto pen = std::make_shared<runtime::Sprite>();  // a plain picture, no clip
        pen->setName("pen");
        addChild(pen);
    }
    void run(std::span<const ClipScript> steps) { common::runSteps(steps, *this); }
    void clearAll() { disarmAll(); }

  protected:
    std::span<const LevelCall> tapRows() const override { return TAPS; }
    std::span<const LevelCall> callRows() const override { return CALLS; }
    // lastTap() is read while the row runs, so the point belongs to the touch that started that
    // row.
    void playTapEffect() override { effects.push_back(lastTap()); }
    void levelWon() override { ++wins; }
};

class RowLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        stage = std::make_shared<runtime::Stage>();
        stage->start();
        desk = std::make_shared<Desk>();
        desk->furnish();
        stage->addChild(desk);
    }
    // Desk and stage are released later with the fixture, the desk first, as members are destroyed
    // in reverse order.
    void TearDown() override {
        stage->stop();
        runtime::clock().reset();
    }
    // Dispatches straight on the child, with no hit test. The name must be one that furnish()
    // added, as the child is used unchecked.
    void touch(std::string_view name, const char* type, double x = 0, double y = 0) {
        TouchEvent e(type, x, y);
        desk->getChildByName(name)->dispatchEvent(e);
    }
    // Every touch the objects may take, each once.
    void touchAll(std::string_view name) {
        for (const char* type : {TouchEvent::TOUCH_TAP, TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END})
            touch(name, type, 40, 30);
    }

    testing::LogCapture log;
    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<Desk> desk;
};

TEST_F(RowLevelTest, EachArmingAnswersItsOwnTouchOnceAndItsDisarmLetsGo) {
    constexpr ClipScript ARM_LID[] = {armOnPress("lid")};
    constexpr ClipScript ARM_BOX[] = {arm("box")};
    desk->run(ARM_LID);
    desk->run(ARM_BOX);
    EXPECT_TRUE(desk->armed("lid") && desk->armed("box"));
    EXPECT_FALSE(desk->armed("pen"));
    EXPECT_FALSE(desk->armed("drawer")) << "what the scene lacks waits for nothing";

    // Touches that must not count come first: a tap and a release on a lid armed for a press, and
    // a release on a pen not yet armed.
    touch("lid", TouchEvent::TOUCH_TAP);
    touch("lid", TouchEvent::TOUCH_END);
    touch("pen", TouchEvent::TOUCH_END);
    EXPECT_FALSE(desk->getChildByName("lid")->hasEventListener(TouchEvent::TOUCH_END))
        << "a press, not a release";
    // The press runs LID, which lets the lid go and arms the pen in its place.
    touch("lid", TouchEvent::TOUCH_BEGIN);
    EXPECT_FALSE(desk->getChildByName("lid")->hasEventListener(TouchEvent::TOUCH_BEGIN))
        << "the disarm drops the press listener its arm made";
    EXPECT_FALSE(desk->armed("lid"));
    EXPECT_TRUE(desk->armed("pen"));

    touch("box", TouchEvent::TOUCH_BEGIN);
    EXPECT_FALSE(desk->flag("boxOpen")) << "the box takes taps";
    touch("box", TouchEvent::TOUCH_TAP);
    EXPECT_TRUE(desk->flag("boxOpen"));
    EXPECT_FALSE(desk->getChildByName("box")->hasEventListener(TouchEvent::TOUCH_TAP));

    // The pen is no clip: its row runs all the same, and the tap effect goes where the finger was.
    touch("pen", TouchEvent::TOUCH_BEGIN, 10, 10);
    // Neither the press nor the tap may start the pen's row, and their points differ from the
    // release's so that the effect shows which touch it followed.
    touch("pen", TouchEvent::TOUCH_TAP, 20, 20);
    EXPECT_EQ(desk->wins, 0) << "the pen waits for its release";
    touch("pen", TouchEvent::TOUCH_END, 40, 30);
    // The path runs from the release through PEN to call("rang"), then RANG, whose guard passes
    // because the box was opened above.
    EXPECT_EQ(desk->wins, 1);
    ASSERT_EQ(desk->effects.size(), 1u);
    EXPECT_EQ(desk->effects[0].x, 40);
    EXPECT_EQ(desk->effects[0].y, 30);
    touchAll("pen");
    EXPECT_EQ(desk->wins, 1) << "once";
}

TEST_F(RowLevelTest, DisarmAllLeavesNothingListeningWhateverItWasArmedFor) {
    // Each object waits for a different touch, so disarmAll() has to remove three kinds of
    // listener.
    constexpr ClipScript ARM_ALL[] = {armOnPress("lid"), armOnRelease("pen"), arm("box")};
    desk->run(ARM_ALL);
    desk->clearAll();
    for (const char* name : {"lid", "pen", "box"}) {
        SCOPED_TRACE(name);
        // Sends all three touches, so any listener left behind would run its row. The direct
        // checks below are still needed: the pen is touched before the box, and without the flag
        // RANG would not win anyway.
        touchAll(name);
        for (const char* type : {TouchEvent::TOUCH_TAP, TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END})
            EXPECT_FALSE(desk->getChildByName(name)->hasEventListener(type)) << type;
        EXPECT_FALSE(desk->armed(name));
    }
    EXPECT_EQ(desk->wins, 0);
    EXPECT_FALSE(desk->flag("boxOpen"));
}

TEST_F(RowLevelTest, ArmingWhatTheSceneLacksIsLoggedAndTheRowGoesOn) {
    // "ghost" is not in the scene and "nobody" is not in CALLS. Between them the flag is set and
    // "rang" called, so the one win proves that the row went on after the missing object.
    constexpr ClipScript ARM[] = {arm("ghost"), setFlag("boxOpen"), call("rang"), call("nobody")};
    desk->run(ARM);
    EXPECT_TRUE(log.contains("ghost: missing"));
    EXPECT_EQ(desk->wins, 1);
    EXPECT_TRUE(log.contains("nobody: no such callback"));
}

}  // namespace
