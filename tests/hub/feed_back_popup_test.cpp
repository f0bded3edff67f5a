/*
 * Runs the feedback form against a local test server, with scripted choice boxes and analytics in
 * place of the platform's. The fixture points the config_server setting at that server, loads the
 * shipped art and puts a bare sprite on the stage as the form's parent. Tests open the form, press
 * its parts through the stage, pick a gender in the scripted box and call settle() so that a
 * request can finish. They then look at the form's frame, the submissions the server received and
 * the recorded events. Each test also ends with a comparison of the captured log.
 */
#include "hub/feedback/feed_back_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/language_file.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "runtime/core/clock.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "testing/scripted_services.h"
#include "testing/test_server.h"
#include "tests/platform/platform_test_support.h"

namespace {

using hub::FeedBackPopup;
using runtime::TextField;
using Fields = std::vector<std::pair<std::string, std::string>>;

const std::string ASSETS = std::string(RUMBLETON_SOURCE_DIR) + "/assets";
constexpr const char* DEFAULT_TEXT = "Tell us what you think!";

// Record 1 with a distinct text per letter, so a text in the wrong place shows.
hub::LanguageFile languageFile() {
    std::string row = "<Row";
    for (char letter = 'A'; letter <= 'P'; ++letter) {
        std::string value = letter == 'I' ? DEFAULT_TEXT : std::string("text ") + letter;
        if (letter == 'K') value = "Girl";
        if (letter == 'L') value = "Boy";
        row += std::string(" ") + letter + "=\"" + value + "\"";
    }
    row += "/>";
    return hub::LanguageFile::fromBytes(R"(<?xml version="1.0" encoding="UTF-8"?><Records>)"
                                        "<Record><Row A=\"hub\"/></Record><Record>" +
                                            row + "</Record></Records>",
                                        "test.xml");
}

// The fields of a form body in order, names and values decoded.
Fields decodeForm(const std::string& body) {
    return platform_test::decodePairs(body, true);
}

class FeedBackPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        ASSERT_TRUE(server.start());
        // Settings are shared by the whole process, so the old address is kept before it is
        // replaced and TearDown() puts it back for later tests.
        _previousServer = platform::Settings::current().configServer();
        ASSERT_TRUE(platform::Settings::current().set("config_server", server.url(), "test"));
        library =
            runtime::Library::fromBytes(platform_test::TempDir::readFile(ASSETS + "/hub.rlib"), "hub.rlib");
        ASSERT_TRUE(library);
        // Done before a test calls open(), which builds the form from this library.
        FeedBackPopup::bindClass(*library);
        stage = std::make_shared<runtime::Stage>();
        stage->start();
        hubRoot = std::make_shared<runtime::Sprite>();
        stage->addChild(hubRoot);
    }
    void TearDown() override {
        // Requests still under way are cancelled before the stage and the clock go, so a late
        // answer finds no half-dismantled test.
        platform::Http::cancelAll();
        stage->removeChildren();
        stage.reset();
        runtime::clock().reset();
        platform::Settings::current().set("config_server", _previousServer, "test");
        // expectedLog is empty unless a test fills it, so an unexpected log line fails the test
        // that caused it.
        EXPECT_EQ(log.all(), expectedLog);
    }

    hub::FeedBackDef def() {
        return {.texts = languageFile(),
                .analytics = services.analytics,
                .makeChoiceBox = services.services().makeChoiceBox,
                .deviceModel = [this] { return model; },
                .gameVersion = "1.2"};
    }
    // Expects exactly two boxes in the list. A test that opens the form more than once therefore
    // clears services.choiceBoxes first, or the count would be 4 on the second opening.
    void open() {
        form = FeedBackPopup::open(*library, *hubRoot, true, def(), [this] { ++alerts; });
        ASSERT_TRUE(form);
        ASSERT_EQ(services.choiceBoxes.size(), 2u);
    }
    // The boxes are told apart by the order in which the form creates them: gender first, then
    // age.
    testing::ScriptedChoiceBox& gender() { return *services.choiceBoxes[0]; }
    testing::ScriptedChoiceBox& age() { return *services.choiceBoxes[1]; }
    TextField* field() const { return form->getChild<TextField>("feedBack_txt"); }
    int submitFrame() const { return form->getChild<runtime::MovieClip>("submitBtn")->currentFrame(); }
    std::string textOf(std::string_view path) const {
        auto* t = dynamic_cast<TextField*>(form->findByPath(path));
        return t ? t->text() : "<missing>";
    }
    // Presses and releases at the centre of the object, through the stage, so hit testing decides.
    void tap(std::string_view path) {
        auto* target = form->findByPath(path);
        ASSERT_TRUE(target) << path;
        runtime::Rect r = target->getBounds(nullptr);
        double x = r.x + r.width / 2, y = r.y + r.height / 2;
        ASSERT_EQ(stage->hitTarget(x, y), target) << path << " is covered";
        stage->press(x, y);
        stage->release(x, y);
    }
    void tapBeside() {  // on the form's sheet, away from everything
        stage->press(20, 20);
        stage->release(20, 20);
    }
    // Typing needs the focus, so a tap on the field has to come first.
    void type(std::string_view text) {
        ASSERT_TRUE(field()->hasFocus());
        field()->typeText(text);
    }
    void clear() {
        // Backspace removes what is in front of the caret, so the caret goes to the end first. The
        // loop takes the length once and then counts down, one backspace per character.
        field()->setCaretIndex(field()->length());
        for (int n = field()->length(); n > 0; --n) field()->backspace();
    }
    // Fills the form as a player would: the text, then the gender.
    void fill(std::string_view text, int genderIndex) {
        tap("feedBack_txt");
        type(text);
        ASSERT_TRUE(gender().choose(genderIndex));
    }
    // Waits up to ten seconds for the requests to finish, then runs what is due on the clock, so
    // effects of the answer are in place before a test checks them.
    void settle() {
        ASSERT_TRUE(platform::Http::waitIdle(10000));
        runtime::clock().runDue();
    }

    testing::TestServer server;
    testing::ScriptedServices services;
    std::optional<runtime::Library> library;
    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<runtime::Sprite> hubRoot;
    std::shared_ptr<FeedBackPopup> form;
    std::string model = "Pixel 7";
    int alerts = 0;
    platform_test::LogCapture log;
    std::string expectedLog;

  private:
    std::string _previousServer;
};

TEST_F(FeedBackPopupTest, OpensWithItsTextsTheDefaultTextAndTheGenderBox) {
    open();
    EXPECT_TRUE(form->isOpen());
    // The form must be the last child, which is the one drawn on top.
    EXPECT_EQ(hubRoot->getChildAt(hubRoot->numChildren() - 1), form.get());
    const std::pair<const char*, const char*> texts[] = {
        {"title_txt", "text A"},         {"gender_txt", "text B"},         {"age_txt", "text C"},
        {"submitBtn.sub_txt", "text D"}, {"laterBtn.later_txt", "text E"}, {"feedBack_txt", DEFAULT_TEXT}};
    for (const auto& [path, text] : texts) EXPECT_EQ(textOf(path), text) << path;
    // The age group is created but kept hidden, both label and box, and the submitted form reports
    // it as "NONE".
    EXPECT_FALSE(form->getChildByName("age_txt")->visible());
    EXPECT_EQ(submitFrame(), 1);

    EXPECT_EQ(gender().prompt(), "text J");
    EXPECT_EQ(gender().items(), (std::vector<std::string>{"Girl", "Boy"}));
    // An index of -1 means that nothing is chosen yet, which keeps the submit button on frame 1.
    EXPECT_EQ(gender().selectedIndex(), -1);
    EXPECT_TRUE(gender().visible());
    EXPECT_EQ(age().prompt(), "text J");
    EXPECT_EQ(age().items(), (std::vector<std::string>{"text M", "text N", "text O", "text P"}));
    EXPECT_FALSE(age().visible());
    EXPECT_EQ(services.analytics->eventNames(), std::vector<std::string>{"Open Feedback"});

    // Staying on the stage for a while changes nothing: both frames stop.
    runtime::clock().advance(1000);
    EXPECT_EQ(form->currentFrame(), 1);
    EXPECT_EQ(submitFrame(), 1);
}

// The button shows frame 2 when a gender is chosen and the text is neither empty nor equal to the
// default; otherwise it shows frame 1. Tapping the field removes the default text, and leaving the
// field empty restores it. The button is checked after each step, so it has to follow the changes
// at once and not merely at the end.
TEST_F(FeedBackPopupTest, SubmitIsEnabledOnlyWithATextOfItsOwnAndAGender) {
    enum class Do { TapField, TapBeside, Type, Clear, Girl, Boy };
    struct Step {
        Do action;
        std::string text;  // typed, or the field's text expected after the step
        int frame;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"text without gender keeps it disabled, Girl enables it",
         {{Do::TapField, "", 1}, {Do::Type, "Fun", 1}, {Do::Girl, "Fun", 2}}},
        {"gender first, then text", {{Do::Boy, DEFAULT_TEXT, 1}, {Do::TapField, "", 1}, {Do::Type, "ok", 2}}},
        {"clearing disables, leaving empty brings the default back",
         {{Do::Girl, DEFAULT_TEXT, 1},
          {Do::TapField, "", 1},
          {Do::Type, "x", 2},
          {Do::Clear, "", 1},
          {Do::TapBeside, DEFAULT_TEXT, 1}}},
        {"the default text typed in never enables",
         {{Do::Girl, DEFAULT_TEXT, 1},
          {Do::TapField, "", 1},
          {Do::Type, DEFAULT_TEXT, 1},
          {Do::TapBeside, DEFAULT_TEXT, 1}}},
        {"a text kept over focus changes stays enabled",
         {{Do::TapField, "", 1},
          {Do::Type, "hi", 1},
          {Do::Girl, "hi", 2},
          {Do::TapBeside, "hi", 2},
          {Do::TapField, "hi", 2}}},
        {"a blank is a text", {{Do::TapField, "", 1}, {Do::Type, " ", 1}, {Do::Boy, " ", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the previous case's form off the stage, where it would otherwise lie under the new
        // one.
        hubRoot->removeChildren();
        services.choiceBoxes.clear();
        open();
        for (const auto& s : c.steps) {
            switch (s.action) {
                case Do::TapField:
                    tap("feedBack_txt");
                    break;
                case Do::TapBeside:
                    tapBeside();
                    break;
                case Do::Type:
                    type(s.text);
                    break;
                case Do::Clear:
                    clear();
                    break;
                case Do::Girl:
                    // The platform draws the box, so the choice is made on the scripted double and
                    // not by a press on the stage.
                    gender().choose(0);
                    break;
                case Do::Boy:
                    gender().choose(1);
                    break;
            }
            // For a Type step the text is the input, so only the button's frame is checked after
            // it.
            if (s.action != Do::Type) {
                EXPECT_EQ(field()->text(), s.text);
            }
            EXPECT_EQ(submitFrame(), s.frame);
        }
        // A tap on a disabled button sends nothing and stays on the form.
        if (submitFrame() == 1) {
            tap("submitBtn");
            settle();
            // The list covers the whole test, and it stays empty because no case taps an enabled
            // button.
            EXPECT_TRUE(server.feedbackSubmissions().empty());
            EXPECT_EQ(form->currentFrame(), 1);
        }
    }
}

// The gender goes out as a code, not as the label the player sees: index 0 ("Girl") sends F and
// index 1 ("Boy") sends M. The field order is part of the comparison.
TEST_F(FeedBackPopupTest, SubmitPostsTheFormAndShowsTheThankYouFrame) {
    const struct {
        int genderIndex;
        const char* gender;
    } cases[] = {{0, "F"}, {1, "M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gender);
        hubRoot->removeChildren();
        services.choiceBoxes.clear();
        // The server keeps its submissions over both rounds, so each round checks for one more
        // than before.
        std::size_t before = server.feedbackSubmissions().size();
        open();
        fill("Great game", c.genderIndex);
        tap("submitBtn");
        settle();

        auto sent = server.feedbackSubmissions();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().method, "POST");
        EXPECT_EQ(sent.back().contentType, "application/x-www-form-urlencoded");
        const Fields expected = {{"feedback", "Great game"}, {"game_id", "rumbleton_android"},
                                 {"email_id", "-"},          {"age_group", "NONE"},
                                 {"gender", c.gender},       {"device", "Pixel 7"},
                                 {"osv", "android"},         {"v", "1.2"}};
        EXPECT_EQ(decodeForm(sent.back().body), expected);

        EXPECT_EQ(form->currentFrame(), 2);
        EXPECT_EQ(textOf("ty_txt"), "text F");
        EXPECT_EQ(textOf("ty2_txt"), "text G");
        EXPECT_EQ(textOf("cool_btn.cool_txt"), "text H");
        // The boxes leave the display tree together with the form's first frame, while the
        // scripted services still hold them for this check.
        EXPECT_EQ(gender().parent(), nullptr);
        EXPECT_EQ(age().parent(), nullptr);
        runtime::clock().advance(1000);
        EXPECT_EQ(form->currentFrame(), 2);

        tap("cool_btn");
        EXPECT_FALSE(form->isOpen());
        EXPECT_EQ(hubRoot->numChildren(), 0);
    }
    EXPECT_EQ(services.analytics->eventNames(),
              (std::vector<std::string>{"Open Feedback", "Feedback - Submit", "Open Feedback",
                                        "Feedback - Submit"}));
}

TEST_F(FeedBackPopupTest, FeedbackTextArrivesIntact) {
    // The first text imitates extra form fields, the second holds characters with a meaning in
    // URLs and the last contains a line break. The third literal is split in two because a hex
    // escape takes in all hex digits that follow, so the "e" would become part of "\x9F".
    const char* texts[] = {
        "a&b=c&gender=M",
        "100% fun + more; ?x=1#top",
        "Gr\xC3\xBC\xC3\x9F"
        "e, \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
        "line one\rline two",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        hubRoot->removeChildren();
        services.choiceBoxes.clear();
        std::size_t before = server.feedbackSubmissions().size();
        open();
        fill(text, 0);
        tap("submitBtn");
        settle();
        auto sent = server.feedbackSubmissions();
        ASSERT_EQ(sent.size(), before + 1);
        Fields fields = decodeForm(sent.back().body);
        ASSERT_EQ(fields.size(), 8u);  // nothing in the text made a field of its own
        EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"feedback", text}));
        // The first text contains "gender=M" while index 0 is chosen, so an M here would mean that
        // the text had leaked into another field.
        EXPECT_EQ(fields[4], (std::pair<std::string, std::string>{"gender", "F"}));
    }
}

// The thank-you frame appears at the tap, before settle() lets the request fail, so the player
// neither waits for the server nor sees the failure.
TEST_F(FeedBackPopupTest, ThankYouFrameShowsWhenTheServerIsDown) {
    server.stop();
    open();
    fill("Anyone there?", 1);
    tap("submitBtn");
    EXPECT_EQ(form->currentFrame(), 2);
    settle();
    EXPECT_EQ(form->currentFrame(), 2);
    EXPECT_EQ(log.lines().size(), 1u);  // Http's own line about the failure
    EXPECT_TRUE(log.contains("/feedback/submit")) << log.all();
    // Accepts the failure line just checked, so that the comparison in TearDown() passes.
    expectedLog = log.all();
    tap("cool_btn");
    EXPECT_FALSE(form->isOpen());
}

TEST_F(FeedBackPopupTest, LaterClosesTheFormWithoutSending) {
    open();
    // The form is complete and could be submitted, so the empty list below is due to the Later
    // button and not to a disabled submit.
    fill("never mind", 0);
    tap("laterBtn");
    EXPECT_FALSE(form->isOpen());
    settle();
    EXPECT_TRUE(server.feedbackSubmissions().empty());
    EXPECT_EQ(services.analytics->eventNames(),
              (std::vector<std::string>{"Open Feedback", "Feedback - Later"}));
}

// handleBackKey() returns true when it closed the form and false once the form is already closed,
// which leaves the key to the caller. The test's own pointer keeps the closed form alive for the
// checks after that.
TEST_F(FeedBackPopupTest, BackKeyClosesTheFormFromEitherFrame) {
    for (bool thankYou : {false, true}) {
        SCOPED_TRACE(thankYou ? "thank-you frame" : "form");
        hubRoot->removeChildren();
        services.choiceBoxes.clear();
        open();
        fill("hello", 0);
        // No settle() here, so the request may still be under way when the form closes, and its
        // answer has to do no harm at the settle() below.
        if (thankYou) tap("submitBtn");
        ASSERT_EQ(form->currentFrame(), thankYou ? 2 : 1);
        EXPECT_TRUE(form->handleBackKey());
        EXPECT_FALSE(form->isOpen());
        EXPECT_EQ(hubRoot->numChildren(), 0);
        EXPECT_FALSE(form->handleBackKey());  // a second press is the hub's again
        // The closed form no longer reacts to what it listened to.
        gender().choose(1);
        EXPECT_EQ(form->currentFrame(), thankYou ? 2 : 1);
        settle();
    }
    // Both rounds share one server, and only the thank-you round submitted.
    EXPECT_EQ(server.feedbackSubmissions().size(), 1u);
}

// The false argument says there is no connection: open() then calls the alert callback once and
// returns null, before it creates a box, records the opening or adds a child.
TEST_F(FeedBackPopupTest, OfflineOpeningShowsTheNetworkAlertOnly) {
    form = FeedBackPopup::open(*library, *hubRoot, false, def(), [this] { ++alerts; });
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(hubRoot->numChildren(), 0);
    EXPECT_TRUE(services.choiceBoxes.empty());
    EXPECT_TRUE(services.analytics->eventNames().empty());
}

TEST_F(FeedBackPopupTest, ArtHasWhatTheFormNeedsAndFitsTheStage) {
    auto table = FeedBackPopup::artTable();
    for (const auto& problem : runtime::checkArt(*library, table.requirements)) ADD_FAILURE() << problem;

    open();
    const runtime::Rect stageRect{0, 0, runtime::Stage::WIDTH, runtime::Stage::HEIGHT};
    runtime::Rect all = form->getBounds(nullptr);
    EXPECT_GE(all.x, 0);
    EXPECT_GE(all.y, 0);
    EXPECT_LE(all.x + all.width, stageRect.width);
    EXPECT_LE(all.y + all.height, stageRect.height);
    // Everything the player uses on the form is on top where it stands, so a press reaches it.
    for (const char* path : {"feedBack_txt", "submitBtn", "laterBtn"}) {
        auto* target = form->findByPath(path);
        ASSERT_TRUE(target) << path;
        runtime::Rect r = target->getBounds(nullptr);
        runtime::DisplayObject* hit = stage->hitTarget(r.x + r.width / 2, r.y + r.height / 2);
        bool reaches = false;
        // The hit may be a child of the target, so the search climbs through the parents and
        // accepts the target at any level.
        for (auto* o = hit; o; o = o->parent()) reaches = reaches || o == target;
        EXPECT_TRUE(reaches) << path;
    }
    // The gender box (drawn by the platform) sits right of its label, clear of the field and the buttons.
    const testing::Call* size = gender().log.last("setSize");
    ASSERT_TRUE(size);
    double boxWidth = std::stod(size->args[0]), boxHeight = std::stod(size->args[1]);
    runtime::Rect box{gender().x(), gender().y(), boxWidth, boxHeight};
    // Measured in the form's own coordinates, to match the box's x and y.
    runtime::Rect label = form->getChildByName("gender_txt")->getBounds(form.get());
    EXPECT_GE(box.x, label.x + label.width);
    EXPECT_LE(box.x + box.width, runtime::Stage::WIDTH);
    for (const char* other : {"feedBack_txt", "submitBtn", "laterBtn"}) {
        runtime::Rect r = form->getChildByName(other)->getBounds(form.get());
        // Two rectangles are apart when one lies fully to the left of, to the right of, above or
        // below the other. Edges that just touch count as apart.
        bool apart = box.x + box.width <= r.x || r.x + r.width <= box.x || box.y + box.height <= r.y ||
                     r.y + r.height <= box.y;
        EXPECT_TRUE(apart) << other;
    }
    // The sheet takes touches beside the form, so the carousel beneath never hears them.
    runtime::DisplayObject* beside = stage->hitTarget(20, 20);
    EXPECT_TRUE(beside == form.get() || form->contains(beside));
}

}  // namespace
