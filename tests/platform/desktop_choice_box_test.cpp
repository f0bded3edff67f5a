/*
 * Opens a choice box by taps and follows its index, its shown text and its CHANGE events. The list
 * opens in the overlay layer, or on the stage if the box was given no layer, and the main test
 * runs both ways. beneathHeard records touches that got past the open list. The box sits in a form
 * scaled by half, so its place and the list's are compared in common coordinates and not in the
 * form's own.
 */
#include "platform/desktop/desktop_choice_box.h"

#include "tests/platform/desktop_ui_fixture.h"

namespace {

class DesktopChoiceBoxTest : public DesktopUiTest {
  protected:
    void SetUp() override {
        DesktopUiTest::SetUp();
        form = std::make_shared<runtime::Sprite>();
        form->setX(400);
        form->setY(200);
        form->setScaleX(0.5);  // forms are scaled art; the list must still sit under the box
        form->setScaleY(0.5);
        stage->addChildAt(form, 1);
    }
    std::shared_ptr<platform::DesktopChoiceBox> make(std::shared_ptr<runtime::Sprite> layer) {
        auto box = platform::DesktopChoiceBox::create(std::move(layer));
        box->setPrompt("Select");
        box->setItems({"Girl", "Boy"});
        box->setSize(240, 40);
        // The box holds this listener, so it captures the box as a raw pointer; a shared_ptr here
        // would make the box keep itself alive.
        box->addEventListener(runtime::Event::CHANGE,
                              runtime::Listener([this, b = box.get()](runtime::Event&) {
                                  changes.push_back(b->selectedIndex());
                              }));
        form->addChild(box);
        return box;
    }
    runtime::DisplayObject* item(runtime::DisplayObjectContainer& host, int i) {
        return host.findByPath("choiceList.rows.item_" + std::to_string(i));
    }
    std::shared_ptr<runtime::Sprite> form;
    std::vector<int> changes;
};

TEST_F(DesktopChoiceBoxTest, MouseChoosesAnItemAndTouchesNeverFallThrough) {
    for (bool inOverlay : {true, false}) {
        SCOPED_TRACE(inOverlay ? "list in the overlay" : "list on the stage");
        // Both passes use the same form, so the earlier box and everything recorded are cleared
        // first.
        changes.clear();
        beneathHeard.clear();
        form->removeChildren();
        auto box = make(inOverlay ? overlay : nullptr);
        runtime::DisplayObjectContainer& host =
            inOverlay ? static_cast<runtime::DisplayObjectContainer&>(*overlay) : *stage;
        // An index of -1 means that nothing is chosen, and the prompt is shown in place of an
        // item.
        EXPECT_EQ(box->selectedIndex(), -1);
        EXPECT_EQ(box->shownText(), "Select");

        tap(*box);
        ASSERT_TRUE(box->isOpen());
        ASSERT_NE(item(host, 1), nullptr);
        runtime::Rect boxBounds = box->getBounds(nullptr), row = item(host, 0)->getBounds(nullptr);
        EXPECT_NEAR(row.y, boxBounds.bottom(), 1.5);  // the strokes differ
        EXPECT_NEAR(row.x, boxBounds.x, 1.5);

        tapAt(5, 5);  // beside the list: closes it, chooses nothing, reaches nothing beneath
        EXPECT_FALSE(box->isOpen());
        EXPECT_TRUE(changes.empty());
        EXPECT_TRUE(beneathHeard.empty());

        tap(*box);
        tap(*item(host, 0));
        EXPECT_FALSE(box->isOpen());
        EXPECT_EQ(changes, (std::vector<int>{0}));
        EXPECT_EQ(box->shownText(), "Girl");
        tap(*box);
        tap(*item(host, 0));  // the same item again is no change
        tap(*box);
        tap(*item(host, 1));
        // Three choices were made, Girl twice and then Boy, but only the two that moved the index
        // sent CHANGE.
        EXPECT_EQ(changes, (std::vector<int>{0, 1}));
        EXPECT_TRUE(beneathHeard.empty());
        EXPECT_EQ(host.getChildByName("choiceList"), nullptr);
    }
}

// A form closed with its list open (the back key) must not leave a sheet over the stage.
TEST_F(DesktopChoiceBoxTest, RemovingTheBoxClosesItsList) {
    auto box = make(overlay);
    tap(*box);
    ASSERT_EQ(overlay->numChildren(), 1);
    // The form is removed and not the box itself, so the box must notice that its parent has left
    // the stage.
    stage->removeChild(form.get());
    EXPECT_EQ(overlay->numChildren(), 0);
    tapAt(5, 5);
    // The same tap beside an open list reaches nothing; here it gets through, which shows that no
    // sheet is left.
    EXPECT_FALSE(beneathHeard.empty());
}

TEST_F(DesktopChoiceBoxTest, CodeSetsTheIndexWithoutChange) {
    auto box = make(overlay);
    box->setSelectedIndex(1);
    EXPECT_EQ(box->shownText(), "Boy");
    // Only 0 and 1 exist, and an index out of range clears the choice instead of keeping the old
    // one.
    box->setSelectedIndex(7);
    EXPECT_EQ(box->selectedIndex(), -1);
    box->setSelectedIndex(0);
    box->setItems({"a", "b", "c"});  // new items clear the choice
    EXPECT_EQ(box->selectedIndex(), -1);
    // Neither the three index calls nor the new items sent CHANGE, so a handler may set the index
    // without calling itself again.
    EXPECT_TRUE(changes.empty());
}

}  // namespace
