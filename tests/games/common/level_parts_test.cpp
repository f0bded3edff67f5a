// The reusable pieces of a level on their own: the one-shot prop, the clock format and the hint panel's
// rules, each with the variants other games choose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/common/hint_panel.h"
#include "games/common/main_level.h"
#include "games/common/props.h"
#include "runtime/anim/tween.h"
#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "testing/log_capture.h"

namespace {

// Clock and tweens are reached through global calls, so one test's leftovers would show in the
// next; the fixture clears both on the way in and out. Time moves only when a test advances the
// clock, which lets a slide be checked partway. Tests build their level with hintLevel(), and read
// it back through panelOf() and textOf().
class LevelPartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        stage = std::make_shared<runtime::Stage>();
        stage->start();
    }
    // Clearing the tweens matters because some tests end just after a slide has begun, as the
    // loose panel's does with close(). The stage goes first, so nothing on it is still running
    // when the clock is set back.
    void TearDown() override {
        stage->stop();
        stage.reset();
        runtime::Tween::clearAll();
        runtime::clock().reset();
    }
    // The event is dispatched on the object itself, with no hit test, so the object need not be on
    // the stage.
    static void tap(runtime::DisplayObject& o) {
        runtime::TouchEvent e(runtime::TouchEvent::TOUCH_TAP, 0, 0);
        o.dispatchEvent(e);
    }
    // A level holding hint_btn > panel (x 300) > hint_txt and mc.
    std::shared_ptr<runtime::MovieClip> hintLevel() {
        auto level = std::make_shared<runtime::MovieClip>();
        auto button = std::make_shared<runtime::MovieClip>();
        button->setName("hint_btn");
        auto panel = std::make_shared<runtime::MovieClip>();
        panel->setName("panel");
        // 300 is the closed mark, the one place from which a strict panel agrees to open; open()
        // slides from here to -360.
        panel->setX(300);
        auto field = std::make_shared<runtime::TextField>();
        field->setName("hint_txt");
        auto mc = std::make_shared<runtime::MovieClip>();
        mc->setName("mc");
        panel->addChild(field);
        panel->addChild(mc);
        button->addChild(panel);
        level->addChild(button);
        stage->addChild(level);
        return level;
    }
    // The pointer is borrowed: it holds only while the level keeps its panel.
    static runtime::DisplayObject* panelOf(runtime::MovieClip& level) {
        return level.findByPath("hint_btn.panel");
    }
    static runtime::TextField* textOf(runtime::MovieClip& level) {
        return dynamic_cast<runtime::TextField*>(level.findByPath("hint_btn.panel.hint_txt"));
    }

    testing::LogCapture log;
    std::shared_ptr<runtime::Stage> stage;
};

// 219 seconds are 3 whole minutes with 39 left, so 3:39. Seconds are padded to two digits (9 gives
// 0:09), minutes are not, and a negative time shows as 0:00.
TEST_F(LevelPartsTest, FormatTimeWritesMinutesAndTwoDigitSeconds) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{220, "3:40"}, {219, "3:39"}, {65, "1:05"},   {60, "1:00"}, {9, "0:09"},
                 {1, "0:01"},   {0, "0:00"},   {600, "10:00"}, {-5, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(common::MainLevel::formatTime(c.seconds), c.shown) << c.seconds;
    // Formatting also logs the minutes and seconds with a space between; the first case, 220,
    // leaves this entry.
    EXPECT_TRUE(log.contains("3 40"));
}

// A prop on a scene object, with a probe of what the level sees when it fires.
struct PropProbe : std::enable_shared_from_this<PropProbe> {
    // Must be set before the first tap, since onClicked() reads through it.
    std::shared_ptr<common::Props> prop;
    std::vector<std::string> seen;
    void onClicked() { seen.push_back(prop->_mc ? prop->_mc->name() : "<none>"); }
};

TEST_F(LevelPartsTest, APropFiresOnceAndNamesItsObjectWhileItFires) {
    auto object = std::make_shared<runtime::Sprite>();
    object->setName("rope_mc");
    auto probe = std::make_shared<PropProbe>();
    probe->prop = std::make_shared<common::Props>(object);
    probe->prop->clicked.addOnce(probe.get(), &PropProbe::onClicked);
    tap(*object);
    tap(*object);
    // A single entry shows that the second tap did nothing, and the name in it shows that _mc was
    // still set during the signal. The next check shows it cleared afterwards.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"rope_mc"}));
    EXPECT_EQ(probe->prop->_mc, nullptr);
    EXPECT_FALSE(object->hasEventListener(runtime::TouchEvent::TOUCH_TAP));
}

TEST_F(LevelPartsTest, AReplacedPropThatNeverFiredLetsItsObjectGo) {
    auto object = std::make_shared<runtime::Sprite>();
    int fired = 0;
    auto prop = std::make_shared<common::Props>(object);
    // add() rather than addOnce(), so a count of zero cannot come from the handler having dropped
    // itself.
    prop->clicked.add([&] { ++fired; });
    // The object outlives the prop here, so a listener left on it would still be reached by the
    // tap below.
    prop.reset();
    tap(*object);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(object->hasEventListener(runtime::TouchEvent::TOUCH_TAP));
}

TEST_F(LevelPartsTest, TheStrictPanelOpensOnlyAtExactly300AndClosesOnlyAtExactlyMinus360) {
    const struct {
        double x;
        bool opens;
        bool closes;
    } cases[] = {{300, true, false}, {299.999, false, false}, {300.001, false, false},
                 {0, false, false},  {-360, false, true},     {-359.999, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto level = hintLevel();
        common::HintPanel hint(std::static_pointer_cast<runtime::DisplayObjectContainer>(level));
        // Placed by hand after the panel is built, so that each case judges one exact position; a
        // thousandth off either mark is refused.
        panelOf(*level)->setX(c.x);
        EXPECT_EQ(hint.open("Rope + Carpet"), c.opens);
        // The text is written only when the opening is accepted; a refused one leaves the field
        // empty.
        EXPECT_EQ(textOf(*level)->text(), c.opens ? "Rope + Carpet" : "");
        // An accepted open() has begun a slide. Ending it and putting x back lets close() be
        // judged on the position alone.
        runtime::Tween::killTweensOf(panelOf(*level));
        panelOf(*level)->setX(c.x);
        EXPECT_EQ(hint.close(), c.closes);
        stage->removeChild(level.get());
    }
}

TEST_F(LevelPartsTest, PanelSlidesTakeTheirTimeAndEndExactlyOnTheMark) {
    auto level = hintLevel();
    common::HintPanel hint(std::static_pointer_cast<runtime::DisplayObjectContainer>(level));
    auto* panel = panelOf(*level);
    auto* mc = dynamic_cast<runtime::MovieClip*>(level->findByPath("hint_btn.panel.mc"));
    ASSERT_TRUE(hint.open("x"));
    EXPECT_FALSE(mc->isPlaying());
    // Halfway through the 0.4 s slide x lies strictly between the two marks, so the strict panel
    // takes neither call.
    runtime::clock().advance(200);
    EXPECT_LT(panel->x(), 300);
    EXPECT_GT(panel->x(), -360);
    EXPECT_FALSE(hint.open("y")) << "moving";
    EXPECT_FALSE(hint.close()) << "moving";
    // 200 + 175 = 375 ms, still short of 400; the 42 ms below make it 417, just past the end.
    runtime::clock().advance(175);  // the last frame before 0.4 s
    EXPECT_NE(panel->x(), -360);
    runtime::clock().advance(42);  // the first frame after it
    // Compared exactly, because the strict rule is exact: a slide ending a hair off -360 would
    // leave a panel that could never close.
    EXPECT_EQ(panel->x(), -360);
    ASSERT_TRUE(hint.close());
    EXPECT_TRUE(mc->isPlaying());
    // The way back is timed from its own start: unfinished at 375 ms, done at 417.
    runtime::clock().advance(375);
    EXPECT_NE(panel->x(), 300);
    runtime::clock().advance(42);
    EXPECT_EQ(panel->x(), 300);
}

TEST_F(LevelPartsTest, ThePlusIsColouredFirstOnlyOrEveryOne) {
    const struct {
        const char* text;
        bool every;
        // Zero-based character positions. In "a + b + c" the signs stand at 2 and 6. In "Café +
        // Tea" the sign is character 5, though byte 6 in UTF-8, where é takes two bytes.
        std::vector<int> coloured;
    } cases[] = {
        {"Rope + Carpet", false, {5}}, {"Ball +Tuba", false, {5}},
        {"a + b + c", false, {2}},     {"a + b + c", true, {2, 6}},
        {"Prankster", false, {}},      {"Café + Tea", false, {5}},  // characters, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        runtime::TextField field;
        // Set before the text, so that the characters start in a colour that differs from the one
        // colourPlus() gives.
        field.setDefaultTextFormat({.color = 0x222222});
        field.setText(c.text);
        common::HintPanel::colourPlus(field, 0xFF0167, c.every);
        // Every character is checked, so colour spilling onto a neighbour of the sign fails too.
        for (int i = 0; i < field.length(); ++i) {
            bool expected = std::find(c.coloured.begin(), c.coloured.end(), i) != c.coloured.end();
            EXPECT_EQ(field.formatAt(i).color, expected ? 0xFF0167u : 0x222222u) << i;
        }
    }
}

TEST_F(LevelPartsTest, ALoosePanelOpensAndClosesWhereverItIs) {
    auto level = hintLevel();
    common::HintPanel hint(std::static_pointer_cast<runtime::DisplayObjectContainer>(level),
                           {.seconds = 0.5,
                            .ease = runtime::Ease::Linear,
                            .opensOnlyWhenClosed = false,
                            .closesOnlyWhenOpen = false});
    ASSERT_TRUE(hint.open("a"));
    runtime::clock().advance(250);
    // The way from 300 to -360 is 660 long; half of it in 250 of 500 ms gives 300 - 330 = -30. The
    // tolerance of 10 allows for under 8 ms of travel.
    EXPECT_NEAR(panelOf(*level)->x(), -30, 10) << "halfway on a linear slide";
    // Accepted in mid-slide, where a strict panel would refuse, and the new text replaces the old
    // at once.
    EXPECT_TRUE(hint.open("b"));
    EXPECT_EQ(textOf(*level)->text(), "b");
    EXPECT_TRUE(hint.close());
}

TEST_F(LevelPartsTest, APanelThatIsNotThereDoesNothing) {
    // An empty clip with no hint_btn, and not put on the stage, so this pointer is the test's only
    // hold on it.
    auto level = std::make_shared<runtime::MovieClip>();
    common::HintPanel hint(std::static_pointer_cast<runtime::DisplayObjectContainer>(level));
    EXPECT_FALSE(hint.open("x"));
    EXPECT_FALSE(hint.close());
    hint.showFrame(3);
    // The hint panel must still answer once the test has let go of the level it was given.
    level.reset();
    EXPECT_FALSE(hint.open("x"));
}

}  // namespace
