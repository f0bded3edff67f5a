// The go-button level on a small scene: what the go button reacts to, and the time-out with each
// chapter's choice of clock text, input after the time-out and hint button at the end.
#include "games/common/go_button_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "tests/games/common/library_scene_test.h"

namespace {

using common::GoButtonLevel;
using Step = common::PrankLevel::Step;

// Level: the start overlay with its go button, the clock, the hint button, the lose popup, two objects
// and the prank clip (10 frames, "over" at 10) of its one prank, on a frame labelled "event1".
constexpr const char* LIBRARY = R"({"symbols": {
    "Box": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}],
    "Start": [{"use": "Box", "name": "goButton"}],
    "Clock": [{"text": "", "name": "timer_txt", "box": [0, 0, 80, 30]}],
    "Prank": {"frames": 10, "labels": {"over": 10}, "layers": [[{"place": {"use": "Box"}}]]},
    "Level": {"frames": 1, "labels": {"event1": 1}, "layers": [[{"place": [
        {"use": "Box", "name": "cup_mc"}, {"use": "Box", "name": "tray_mc"},
        {"use": "Prank", "name": "prank_mc"}, {"use": "Clock", "name": "a_mc"},
        {"use": "Box", "name": "hint_btn"}, {"use": "Box", "name": "lose_pop_mc"},
        {"use": "Start", "name": "lets_Start"}]}]]}}})";

// The clip rests on frame 1 until it is played and halts on frame 10, the one labelled "over",
// instead of looping.
constexpr common::ClipScript PRANK_STOPS[] = {common::scripts::stopAt(1), common::scripts::stopAt(10)};
// Starts at frame 2, past the stop on frame 1.
constexpr common::ClipScript PLAY[] = {common::steps::playFrom("prank_mc", 2)};
constexpr common::PrankRow PRANKS[] = {{.firstTap = "cup_mc",
                                        .secondTap = "tray_mc",
                                        .clip = "prank_mc",
                                        .endLabel = "over",
                                        .secondSteps = PLAY}};

// Builds the level from the library text with the settings a test chooses, counts the two events
// it sends and drives it through dispatched touches and the shared clock.
class GoButtonLevelTest : public LibrarySceneTest {
  public:
    void SetUp() override {
        loadLibrary(LIBRARY);
        library->classes().bind("Prank", [] { return std::make_shared<common::ScriptClip>(PRANK_STOPS); });
        // The factory runs when the level is created and reads go at that moment, so go must be
        // set before create. The five-second limit keeps the time-out short.
        library->classes().bind("Level", [this] {
            const common::PrankLevelDef def = {.pranks = PRANKS, .timeSeconds = 5};
            return std::make_shared<GoButtonLevel>(def, go, common::LevelEnv{*library, {"Cup + Tray"}, {}});
        });
    }
    void dropScene() override { level.reset(); }
    void build(common::GoButtonDef settings) {
        go = settings;
        level = library->create<GoButtonLevel>("Level");
        ASSERT_NE(level, nullptr);
        stage->addChild(level);
        level->addEventListener(GoButtonLevel::HIDE_PAUSE_BTN,
                                runtime::Listener([this](runtime::Event&) { ++hidePause; }));
        level->addEventListener("lost", runtime::Listener([this](runtime::Event&) { ++lost; }));
    }
    // Sends the event straight to the part without hit testing, as the boxes are placed without
    // positions and would cover one another.
    void touch(std::string_view path, const char* type) {
        auto* o = level->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        runtime::TouchEvent e(type, 0, 0);
        o->dispatchEvent(e);
    }
    void tap(std::string_view path) { touch(path, runtime::TouchEvent::TOUCH_TAP); }
    void seconds(double s) { runtime::clock().advance(s * 1000); }
    std::string clock() const {
        return dynamic_cast<runtime::TextField*>(level->findByPath("a_mc.timer_txt"))->text();
    }

    common::GoButtonDef go;
    std::shared_ptr<GoButtonLevel> level;
    int hidePause = 0;
    int lost = 0;
};

// Both settings get the same touches: a cup tap too early, a press on the go button, then a tap on
// it. Only the setting decides whether the press alone starts the level.
TEST_F(GoButtonLevelTest, TheGoButtonStartsOnItsPressOrOnlyOnItsTap) {
    for (bool onPress : {true, false}) {
        SCOPED_TRACE(onPress ? "on a press" : "on a tap");
        build({.goOnPress = onPress, .lostEvent = "lost"});
        tap("cup_mc");
        seconds(2);
        EXPECT_EQ(level->timer1->currentCount(), 0) << "no clock before the go button";
        EXPECT_EQ(level->step(), Step::Ready) << "nothing armed before the go button";
        EXPECT_EQ(level->hintIndex(), 0) << "the hint already names the first prank";
        touch("lets_Start.goButton", runtime::TouchEvent::TOUCH_BEGIN);
        EXPECT_EQ(level->started(), onPress);
        // Starts the level in the tap case; in the press case it must do no harm to a level
        // already started.
        tap("lets_Start.goButton");
        EXPECT_TRUE(level->started());
        EXPECT_FALSE(level->findByPath("lets_Start")->visible());
        tap("cup_mc");
        EXPECT_EQ(level->step(), Step::Primed);
        // The level is taken off the stage and released, so the next round begins with a new one.
        stage->removeChild(level.get());
        level.reset();
    }
}

TEST_F(GoButtonLevelTest, ATimeOutShowsThePopupAndLosesAfterTheDelayAsTheChapterChooses) {
    const struct {
        const char* name;
        common::GoButtonDef go;
        Step afterTap;  // a tap on the armed cup during the popup
        // The first case leaves both switches at their defaults, the second turns both off; the
        // expected step and hint follow from that.
        bool hintShownAtLoss;
    } cases[] = {
        {"input ends, hint hidden", {.timeOutClock = "00:00", .lostEvent = "lost"}, Step::Armed, false},
        {"input goes on, hint stays",
         {.timeOutClock = "0", .inputEndsAtTimeOut = false, .hidesHintAtEnd = false, .lostEvent = "lost"},
         Step::Primed,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one fixture, so counts left from the first would spoil the second.
        hidePause = lost = 0;
        build(c.go);
        touch("lets_Start.goButton", runtime::TouchEvent::TOUCH_BEGIN);
        // The extra 0.01 s puts the check just past a tick: one tick of five leaves 4.
        seconds(1.01);
        EXPECT_EQ(clock(), "0:04");
        // At 5.01 s the fifth tick has passed, and the clock shows the chapter's own text, "00:00"
        // or "0", not the usual "0:00".
        seconds(4);
        EXPECT_EQ(clock(), c.go.timeOutClock);
        EXPECT_TRUE(level->isTimerOver);
        EXPECT_TRUE(level->findByPath("lose_pop_mc")->visible());
        EXPECT_EQ(hidePause, 1);
        // The cup was armed by the start. If input ends at the time-out the step stays Armed;
        // otherwise the tap moves it to Primed.
        tap("cup_mc");
        EXPECT_EQ(level->step(), c.afterTap);
        // Time ran out at 5 s, so this stands 3.91 s after it and the next step 4.11 s after it:
        // the loss has to fall between the two.
        seconds(3.9);
        EXPECT_EQ(lost, 0) << "the popup stays for the delay";
        seconds(0.2);
        EXPECT_EQ(lost, 1);
        EXPECT_EQ(level->findByPath("hint_btn")->visible(), c.hintShownAtLoss);
        // Waits well past the loss to show that the event is not sent again.
        seconds(10);
        EXPECT_EQ(lost, 1) << "one loss";
        stage->removeChild(level.get());
        level.reset();
    }
}

}  // namespace
