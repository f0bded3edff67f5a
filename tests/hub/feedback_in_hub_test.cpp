/*
 * Checks the feedback form inside the running hub, where the back key, the device model and the
 * game version come from the hub and not from the test. Each test boots to the carousel, opens the
 * form with its button and sends to a local test server. The form is looked up among the hub's
 * children, so a null result means that it is closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/feedback/feed_back_popup.h"
#include "hub_fixture.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "testing/test_server.h"

namespace {

using hub::FeedBackPopup;

// The form as the hub opens it from the carousel, with the shipped art and language file.
class FeedbackInHubTest : public hub_test::HubFixture {
  protected:
    void SetUp() override {
        // The server has to run before its address can be put into the settings, and both come
        // before the hub is booted in openForm().
        ASSERT_TRUE(server.start());
        _previousServer = platform::Settings::current().configServer();
        ASSERT_TRUE(platform::Settings::current().set("config_server", server.url(), "test"));
    }
    void TearDown() override {
        platform::Http::cancelAll();
        platform::Settings::current().set("config_server", _previousServer, "test");
    }
    // Searches by type and returns null when no form is open. The pointer does not keep the form
    // alive, so it must not be used after the form has closed.
    FeedBackPopup* form() const {
        for (const auto& child : hub->children())
            if (auto* f = dynamic_cast<FeedBackPopup*>(child.get())) return f;
        return nullptr;
    }
    void openForm() {
        bootToCarousel();
        tap("help_snd.start_btn");  // the first visit's panel
        ASSERT_TRUE(tap("feedback_btn"));
        ASSERT_TRUE(form());
    }

    testing::TestServer server;

  private:
    std::string _previousServer;
};

// One press of the key does one thing: the first closes the form and leaves the hub on
// LevelSelect, the second goes on to IntroPage.
TEST_F(FeedbackInHubTest, BackKeyClosesOnlyTheFormThenLeavesTheCarousel) {
    openForm();
    EXPECT_TRUE(hub->isFeedbackFormOpen());
    EXPECT_EQ(hub->getChildAt(hub->numChildren() - 1), form());  // on top of the hub
    EXPECT_EQ(hub->getChildByName("FeedBackPopup"), form());     // named, so scripts can reach it
    EXPECT_TRUE(analyticsHas("Open Feedback"));
    EXPECT_FALSE(tap("feedback_btn"));  // the form covers the carousel

    EXPECT_TRUE(back());
    EXPECT_FALSE(hub->isFeedbackFormOpen());
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(label(), "LevelSelect");

    EXPECT_TRUE(back());
    EXPECT_EQ(label(), "IntroPage");
}

TEST_F(FeedbackInHubTest, SubmitFromTheHubSendsTheDeviceModelAndVersion) {
    openForm();
    // The model becomes known after the form has opened, yet "Pixel 9" is in the body below, so it
    // has to be read when submitting and not when opening.
    doubles.deviceInfo->fireProperties("Pixel 9");  // answers while the form is open
    auto* f = form();
    auto* field = f->getChild<runtime::TextField>("feedBack_txt");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Please do give us your feedback to make the game better!");
    runtime::Rect r = field->getBounds(nullptr);
    stage->press(r.x + 10, r.y + 10);
    stage->release(r.x + 10, r.y + 10);
    ASSERT_TRUE(field->hasFocus());
    field->typeText("More chapters please");
    ASSERT_EQ(doubles.choiceBoxes.size(), 2u);
    // Box 0 is the gender box, and its index 1 is sent as gender=M.
    doubles.choiceBoxes[0]->choose(1);

    runtime::Rect s = f->getChildByName("submitBtn")->getBounds(nullptr);
    stage->press(s.x + s.width / 2, s.y + s.height / 2);
    stage->release(s.x + s.width / 2, s.y + s.height / 2);
    ASSERT_TRUE(platform::Http::waitIdle(10000));
    runtime::clock().runDue();

    auto sent = server.feedbackSubmissions();
    ASSERT_EQ(sent.size(), 1u);
    // Compares the raw body, which also fixes the encoding: a blank is sent as %20, not as a plus
    // sign.
    EXPECT_EQ(
        sent[0].body,
        "feedback=More%20chapters%20please&game_id=rumbleton_android&email_id=-&age_group=NONE&gender=M&"
        "device=Pixel%209&osv=android&v=1.2");
    EXPECT_EQ(f->currentFrame(), 2);
    EXPECT_TRUE(back());  // the thank-you frame closes too
    EXPECT_FALSE(hub->isFeedbackFormOpen());
    EXPECT_EQ(label(), "LevelSelect");
}

}  // namespace
