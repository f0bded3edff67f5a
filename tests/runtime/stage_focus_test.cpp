/*
 * Checks how keyboard focus moves on a stage, by pointer presses and by setFocus calls. The
 * fixture puts text fields on the stage and lets their listeners append each focus event to one
 * shared log, so a test compares both the focused object and the exact order of events. The log
 * grows until a test clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime_fixture.h"

namespace {

using runtime::FocusEvent;
using runtime::Listener;
using runtime::TextField;

class StageFocusTest : public RuntimeTest {
  protected:
    std::shared_ptr<TextField> field(std::string_view name, double x, TextField::Type type) {
        auto t = std::make_shared<TextField>();
        t->setName(name);
        t->setType(type);
        t->setX(x);
        t->setBoxSize(100, 40);
        // The loop variable hides the parameter of the same name, so the field's own type has to
        // be set above. The listener keeps its own string because the view passed in may be gone
        // when an event fires.
        for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
            t->addEventListener(type, Listener([this, name = std::string(name)](runtime::Event& e) {
                                    heard.push_back(name + " " + e.type());
                                }));
        stage->addChild(t);
        return t;
    }
    void tapAt(double x) {
        stage->press(x, 20);
        stage->release(x, 20);
    }
    std::vector<std::string> heard;
};

TEST_F(StageFocusTest, PressesMoveTheFocusBetweenInputFields) {
    auto a = field("a", 0, TextField::Type::Input);
    auto b = field("b", 200, TextField::Type::Input);
    auto label = field("label", 400, TextField::Type::Dynamic);
    const struct {
        double x;
        runtime::DisplayObject* focus;
        std::vector<std::string> heard;
    } steps[] = {
        {50, a.get(), {"a focusIn"}},
        {60, a.get(), {}},  // already there: nothing
        {250, b.get(), {"a focusOut", "b focusIn"}},
        {450, nullptr, {"b focusOut"}},  // a text that takes no typing does not keep the focus
        {1000, nullptr, {}},
        {50, a.get(), {"a focusIn"}},
        {1000, nullptr, {"a focusOut"}},  // the bare stage
    };
    // Steps run in order and each starts from the focus the last one left, so 250 reports a losing
    // it before b gains it.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.x);
        heard.clear();
        tapAt(s.x);
        EXPECT_EQ(stage->focus(), s.focus);
        EXPECT_EQ(heard, s.heard);
    }
}

TEST_F(StageFocusTest, FocusEventsBubbleAndAListenerMayMoveTheFocusOn) {
    auto a = field("a", 0, TextField::Type::Input);
    auto b = field("b", 200, TextField::Type::Input);
    auto c = field("c", 400, TextField::Type::Input);
    std::vector<std::string> onStage;
    stage->addEventListener(FocusEvent::FOCUS_OUT, Listener([&](runtime::Event& e) {
                                onStage.push_back(e.type());
                                // Leaving a sends the focus to c instead of b.
                                if (stage->focus() == b.get()) stage->setFocus(c.get());
                            }));
    stage->setFocus(a.get());
    heard.clear();
    stage->setFocus(b.get());
    EXPECT_EQ(stage->focus(), c.get());
    // The nested setFocus runs inside a's focusOut, so b is left before its focusIn is ever sent.
    EXPECT_EQ(heard, (std::vector<std::string>{"a focusOut", "b focusOut", "c focusIn"}));
    EXPECT_EQ(onStage, (std::vector<std::string>{"focusOut", "focusOut"}));
}

}  // namespace
