#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/http.h"
#include "tests/hub/hub_fixture.h"

namespace {

// Every text of the hub's own screens and popups, in each shipped language, is read whole: it fits its
// field.
class HubTextsFitTest : public hub_test::HubFixture {
  protected:
    static void collect(runtime::DisplayObject& o, std::vector<runtime::TextField*>& out) {
        if (!o.visible()) return;
        if (auto* t = dynamic_cast<runtime::TextField*>(&o); t && !t->text().empty()) out.push_back(t);
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o))
            for (auto& child : c->children()) collect(*child, out);
    }
    void check(const std::string& path) {
        SCOPED_TRACE(path);
        runtime::DisplayObject* root = path.empty() ? hub.get() : find(path);
        ASSERT_TRUE(root);
        std::vector<runtime::TextField*> shown;
        collect(*root, shown);
        EXPECT_FALSE(shown.empty());
        for (auto* field : shown) {
            const runtime::Rect box = field->localBounds();
            EXPECT_LE(field->textWidth(), box.width + 1) << field->path() << " \"" << field->text() << "\"";
            EXPECT_LE(field->textHeight(), box.height + 1) << field->path() << " \"" << field->text() << "\"";
        }
    }
};

TEST_F(HubTextsFitTest, EveryScreenInEveryLanguage) {
    for (const char* locale : {"en", "in-ID"}) {
        SCOPED_TRACE(locale);
        resetSingletons();
        std::filesystem::remove_all(data.path() / "stores");
        doubles.choiceBoxes.clear();
        doubles.application->setLanguages("en", {locale});
        boot();
        advance(hub::PackageClass::INTRO_DELAY_MS);
        check("");  // the intro page
        back();
        check("exitPopup");
        back();
        setOnline(true);
        ASSERT_TRUE(tap("tap_click"));
        tap("help_snd.start_btn");
        tap("levelSelect.firstScreen.game_5");
        check("RatePopup");
        tap("RatePopup.close_btn");
        ASSERT_TRUE(tap("feedback_btn"));
        check("FeedBackPopup");
        ASSERT_TRUE(tap("FeedBackPopup.feedBack_txt"));
        dynamic_cast<runtime::TextField*>(find("FeedBackPopup.feedBack_txt"))->typeText("Fun");
        ASSERT_FALSE(doubles.choiceBoxes.empty());
        doubles.choiceBoxes.front()->choose(0);
        ASSERT_TRUE(tap("FeedBackPopup.submitBtn"));
        check("FeedBackPopup");  // the thank-you frame
        platform::Http::cancelAll();
        stage->removeChildren();
        hub.reset();
        platform::Files::cancelAll();
    }
}

}  // namespace
