/*
 * Drives the desktop alert through a real stage: touches go in by press and release, and land on
 * the alert's panel in the overlay or on the sprite beneath. Button callbacks push their label
 * into answers, but they run on the clock, so a test must call runDue before it judges what was
 * answered. The parts of the panel are looked up by path in the overlay, which also shows whether
 * an alert is up.
 */
#include "platform/desktop/desktop_native_alert.h"

#include "runtime/text/text_field.h"
#include "tests/platform/desktop_ui_fixture.h"

namespace {

class DesktopNativeAlertTest : public DesktopUiTest {
  protected:
    void SetUp() override {
        // The base comes first: it creates the overlay that the alert is built on.
        DesktopUiTest::SetUp();
        alert = std::make_shared<platform::DesktopNativeAlert>(overlay);
    }
    std::shared_ptr<platform::DesktopNativeAlert> alert;
    std::vector<std::string> answers;
    std::vector<platform::AlertButton> yesNo() {
        // The order matters to the tests: button 0 is Yes and button 1 is No, and No, being last,
        // is the one cancel would answer with.
        return {{"Yes", [this] { answers.push_back("Yes"); }}, {"No", [this] { answers.push_back("No"); }}};
    }
    runtime::DisplayObject* button(int i) {
        return overlay->findByPath("nativeAlert.panel.button_" + std::to_string(i));
    }
};

// While the alert is up nothing beneath may react, wherever the player touches; only its buttons answer.
TEST_F(DesktopNativeAlertTest, TakesEveryTouchUntilAButtonAnswers) {
    alert->show("", "Want to prank someone else?", yesNo());
    ASSERT_TRUE(alert->isOpen());
    ASSERT_NE(button(1), nullptr);
    // Two opposite corners, 5 units in and away from the buttons. The sprite beneath fills the
    // stage, so a touch that got past the alert would be heard there.
    tapAt(5, 5);
    tapAt(runtime::Stage::WIDTH - 5, runtime::Stage::HEIGHT - 5);
    EXPECT_TRUE(beneathHeard.empty());
    EXPECT_TRUE(alert->isOpen());

    tap(*button(1));
    EXPECT_FALSE(alert->isOpen());
    EXPECT_EQ(overlay->numChildren(), 0);
    EXPECT_TRUE(answers.empty()) << "the answer must come on the clock, after the alert has closed";
    runtime::clock().runDue();
    EXPECT_EQ(answers, (std::vector<std::string>{"No"}));
    EXPECT_TRUE(beneathHeard.empty());

    tapAt(5, 5);  // closed: the stage is the app's again
    EXPECT_EQ(beneathHeard, (std::vector<std::string>{"touchBegin", "touchEnd", "touchTap"}));
}

// A press on one button and release on another is no answer (the player slid off).
TEST_F(DesktopNativeAlertTest, PressAndReleaseOnDifferentButtonsAnswersNothing) {
    alert->show("Cannot Access Internet", "Please check your internet connection and try again", yesNo());
    // Bounds against null are in stage coordinates, the ones press and release take.
    runtime::Rect yes = button(0)->getBounds(nullptr), no = button(1)->getBounds(nullptr);
    stage->press(yes.x + 5, yes.y + 5);
    stage->release(no.x + 5, no.y + 5);
    // Answers wait on the clock; without this run an empty list would prove nothing.
    runtime::clock().runDue();
    EXPECT_TRUE(alert->isOpen());
    EXPECT_TRUE(answers.empty());
}

// Texts of any length are read whole: they wrap inside the panel and nothing lies over the next part.
TEST_F(DesktopNativeAlertTest, LongTextsWrapInsideThePanelAndStackWithoutOverlap) {
    alert->show("Please check your internet connection and try again, then come back to the game",
                "Please check your internet connection and try again, then come back to the game later",
                {{"Ok", nullptr}});
    auto* panel = overlay->findByPath("nativeAlert.panel");
    auto* title = dynamic_cast<runtime::TextField*>(overlay->findByPath("nativeAlert.panel.title"));
    auto* message = dynamic_cast<runtime::TextField*>(overlay->findByPath("nativeAlert.panel.message"));
    ASSERT_TRUE(panel && title && message);
    // The panel is measured in its own coordinates, as the texts are below, so the edges compare
    // directly.
    const runtime::Rect box = panel->getBounds(panel);
    for (auto* text : {title, message}) {
        SCOPED_TRACE(text->text());
        const runtime::Rect r = text->getBounds(panel);
        // The text is measured apart from its field: a field inside the panel could still hold
        // text larger than itself.
        EXPECT_LE(text->textWidth(), r.width);
        EXPECT_LE(text->textHeight(), r.height);
        EXPECT_GE(r.x, box.x);
        EXPECT_LE(r.x + r.width, box.x + box.width);
    }
    // Proves the title really wrapped; one that fitted on a single line would pass the checks
    // above without testing them.
    EXPECT_GT(title->numLines(), 1);
    EXPECT_GE(message->y(), title->y() + title->getBounds(panel).height);
    EXPECT_GE(button(0)->y(), message->y() + message->getBounds(panel).height);
}

// The network alert gives its long sentence first: a bold title of it read backwards.
TEST_F(DesktopNativeAlertTest, TheShorterTextIsTheTitleWhicheverComesFirst) {
    const char* sentence = "Please check your internet connection and try again";
    const char* heading = "Cannot Access Internet";
    // The heading has 22 characters and the sentence 51, so the heading must be the title in both
    // orders.
    const std::pair<const char*, const char*> orders[] = {{sentence, heading}, {heading, sentence}};
    for (const auto& [first, second] : orders) {
        SCOPED_TRACE(first);
        alert->show(first, second, {{"Ok", nullptr}});
        auto* title = dynamic_cast<runtime::TextField*>(overlay->findByPath("nativeAlert.panel.title"));
        auto* message = dynamic_cast<runtime::TextField*>(overlay->findByPath("nativeAlert.panel.message"));
        ASSERT_TRUE(title && message);
        EXPECT_EQ(title->text(), heading);
        EXPECT_EQ(message->text(), sentence);
        EXPECT_LT(title->y(), message->y());
        // Closes this alert before the next round; otherwise the second one would queue behind it
        // and the lookups would find the old texts.
        EXPECT_TRUE(alert->cancel());
        runtime::clock().runDue();
    }
    alert->show("", "Want to prank someone else?", yesNo());
    // An empty text gets no title field at all, not a blank one.
    EXPECT_EQ(overlay->findByPath("nativeAlert.panel.title"), nullptr);
}

TEST_F(DesktopNativeAlertTest, AlertsShownTogetherComeOneAfterAnother) {
    alert->show("", "first", yesNo());
    alert->show("", "second", {{"Ok", [this] { answers.push_back("Ok"); }}});
    EXPECT_EQ(overlay->numChildren(), 1);
    tap(*button(0));
    // The second alert is up before the clock has run, so opening it does not wait for the first
    // one's answer.
    ASSERT_TRUE(alert->isOpen());
    EXPECT_EQ(static_cast<runtime::TextField*>(overlay->findByPath("nativeAlert.panel.message"))->text(),
              "second");
    EXPECT_TRUE(alert->cancel());  // the window's back key: the last button
    // With nothing open, cancel reports false, which leaves the key to the app.
    EXPECT_FALSE(alert->cancel());
    runtime::clock().runDue();
    EXPECT_EQ(answers, (std::vector<std::string>{"Yes", "Ok"}));
}

// The app keeps adding to the stage; the dialog must still be drawn and hit on top.
TEST_F(DesktopNativeAlertTest, OpensAboveContentAddedAfterTheOverlay) {
    // Covers the whole stage above the overlay, so a tap on the button would land here if show did
    // not raise the overlay.
    auto late = std::make_shared<runtime::Sprite>();
    late->graphics().beginFill(0xff0000);
    late->graphics().drawRect(0, 0, runtime::Stage::WIDTH, runtime::Stage::HEIGHT);
    stage->addChild(late);
    alert->show("", "?", yesNo());
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), overlay.get());
    tap(*button(0));
    runtime::clock().runDue();
    EXPECT_EQ(answers, (std::vector<std::string>{"Yes"}));
}

}  // namespace
