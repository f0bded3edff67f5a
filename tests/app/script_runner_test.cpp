/*
 * Plays short scripts against a Scene booted in the harness and checks the returned line, error
 * and exit flag as well as the effect on the app. The runner takes one line at a time and ends at
 * the first failing line or at the step on which the app exits, so earlier steps have already
 * taken effect. Within one test all runs share the harness, the tap counter and the collected
 * output, which lets a later script go on from the state an earlier one left.
 */
#include "testing/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/local_store.h"
#include "platform/store_space.h"
#include "runtime/events/input_events.h"
#include "runtime/render/png_file.h"
#include "scene_internal.h"
#include "testing/harness_fixture.h"

namespace {

// Width and height from a PNG's header; 0, 0 when the file is not a PNG.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    // A PNG opens with an 8-byte signature and the length and type of its header chunk, so the
    // width starts at byte 16 and the height at byte 20. A file shorter than 24 bytes fails the
    // read and also gives 0, 0.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G')
        return {0, 0};
    // PNG numbers have their highest byte first: the bytes 0, 0, 5, 0 give 5 * 256 = 1280.
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

class ScriptRunnerTest : public testing::HarnessFixture {
  protected:
    void SetUp() override {
        testing::HarnessDef def;
        // Hands out the fixture's own tree, so a test can reach an object by pointer while the
        // script finds it by path.
        def.document = [this](const platform::Services&) { return scene.root; };
        boot(def);
        scene.button->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                       runtime::Listener([this](runtime::Event&) { ++taps; }));
    }
    testing::ScriptResult run(std::string_view script) {
        // Appends, so the output of several steps, and of several runs in one test, collects in
        // order.
        return testing::runScript(harness(), script, [this](std::string_view s) { printed += s; });
    }

    Scene scene;
    int taps = 0;
    std::string printed;
};

TEST_F(ScriptRunnerTest, StopsAtTheFirstBadLineWithItsNumber) {
    struct Case {
        const char* script;
        int line;
        const char* error;
    };
    const Case cases[] = {
        {"# a comment\n\nfrobnicate\ntap menu.play_btn\n", 3, "unknown step \"frobnicate\""},
        {"frames 1\ntap menu.nothing_here\n", 2, "no object at \"menu.nothing_here\""},
        {"expect-text menu.title_txt TAP TO STOP\n", 1,
         "holds \"TAP TO CONTINUE...\", expected \"TAP TO STOP\""},
        {"expect-text menu.play_btn x\n", 1, "is not a text field"},
        {"expect-text nowhere x\n", 1, "no object at \"nowhere\""},
        {"wait 10\r\ntap covered_btn\r\n", 2, "is covered by \"root1.cover\""},
        {"tap hidden_btn\n", 1, "is hidden"},
        {"tap far_btn\n", 1, "lies outside the stage"},
        {"press 10\n", 1, "expected two numbers"},
        {"release 10 20 30\n", 1, "expected two numbers"},
        {"wait -5\n", 1, "wait: expected milliseconds"},
        {"frames 1.5\n", 1, "whole number"},
        {"back now\n", 1, "takes nothing"},
        {"network maybe\n", 1, "expected on or off"},
        {"type hello\n", 1, "no input text field has the focus"},
        {"dump-store ../etc\n", 1, "not a store name"},
        {"tap\n", 1, "needs an instance path"},
        {"move 10\n", 1, "expected two numbers"},
        {"alert Yes\n", 1, "no alert is open"},
        {"choose menu.play_btn 0\n", 1, "no choice box at \"menu.play_btn\""},
        {"choose menu.play_btn\n", 1, "expected an instance path and an item number"},
        {"settle now\n", 1, "takes nothing"},
        {"invoke openUrl\n", 1, "invoke: expected a reason and its argument"},
        {"dump-analytics\n", 1, "this run writes no analytics file"},
        {"dump-analytics now\n", 1, "takes nothing"},
    };
    for (const auto& c : cases) {
        testing::ScriptResult r = run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.script << " gave: " << r.error;
    }
    EXPECT_EQ(taps, 0) << "a failing script must not run the steps after the bad line";
}

TEST_F(ScriptRunnerTest, PlaysStepsInOrderOnTheVirtualClock) {
    std::vector<std::string> keys;
    // Listens on the stage, so it sees the key even though the application's listener below
    // prevents the default.
    harness().stage().addEventListener(
        runtime::KeyboardEvent::KEY_DOWN, runtime::Listener([&](runtime::Event& e) {
            keys.push_back(std::to_string(static_cast<runtime::KeyboardEvent&>(e).keyCode));
        }));
    int activations = 0, deactivations = 0;
    auto& application = *harness().services().application;
    // Without this the "back" step would end the app, and the script would stop there.
    application.addEventListener(runtime::KeyboardEvent::KEY_DOWN,
                                 runtime::Listener([](runtime::Event& e) { e.preventDefault(); }));
    application.addEventListener(runtime::Event::ACTIVATE,
                                 runtime::Listener([&](runtime::Event&) { ++activations; }));
    application.addEventListener(runtime::Event::DEACTIVATE,
                                 runtime::Listener([&](runtime::Event&) { ++deactivations; }));

    // Measured from here, because the assertions are about the script alone and not about what
    // booting took.
    double startMs = runtime::clock().nowMs();
    auto startFrames = harness().stage().frameCount();
    testing::ScriptResult r =
        run("tap menu.play_btn\n"
            "tap root1.menu.play_btn\n"
            "press 150 130\n"
            "release 150 130\n"
            "wait 1000\n"
            "frames 5\n"
            "back\n"
            "deactivate\n"
            "activate\n"
            "tap name_txt\n"  // the taps before took the focus away from any field
            "type Ann\\tB\n"
            "expect-text name_txt Ann\\tB\n"
            "expect-text menu.title_txt TAP TO CONTINUE...\n"
            "dump-tree\n");
    ASSERT_TRUE(r.ok) << r.line << ": " << r.error;
    // Two taps name the same button, with and without the root's name; the third is the press and
    // release at 150,130, inside the box that spans 100 to 200 by 100 to 160.
    EXPECT_EQ(taps, 3);
    // "wait 1000" plays 24 frames and "frames 5" plays five more; the taps, the key and the
    // activation steps add none.
    EXPECT_EQ(harness().stage().frameCount() - startFrames, 24u + 5u);
    EXPECT_GE(runtime::clock().nowMs() - startMs, 1000.0);
    EXPECT_EQ(keys, std::vector<std::string>{std::to_string(runtime::Keyboard::BACK)});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);
    // The script holds a backslash and a t, which the runner turns into a real tab for "type" and
    // "expect-text" alike.
    EXPECT_EQ(scene.input->text(), "Ann\tB");
    // Indentation shows the depth: root1 sits under the stage, and the two unnamed shapes share
    // one line.
    EXPECT_NE(printed.find("  root1 [Sprite] at 0,0\n    ? [Shape] x2\n    menu [Sprite]"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("      play_btn [Sprite] at 100,100\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("hidden_btn [Sprite] at 700,100 hidden"), std::string::npos) << printed;
    EXPECT_NE(printed.find("title_txt [TextField] at 0,0 text=\"TAP TO CONTINUE...\""), std::string::npos);
}

TEST_F(ScriptRunnerTest, DragsAnswersAlertsAndChoosesAsThePlayerWould) {
    std::vector<double> moves;
    harness().stage().addEventListener(runtime::TouchEvent::TOUCH_MOVE,
                                       runtime::Listener([&](runtime::Event& e) {
                                           moves.push_back(static_cast<runtime::TouchEvent&>(e).stageX);
                                       }));
    std::vector<std::string> answers;
    // The alert is opened before the script starts and stays open through the first run, whose
    // answer "Maybe" matches no button; the second run then answers it.
    harness().services().nativeAlert->show(
        "", "Leave?", {{"Yes", [&] { answers.push_back("Yes"); }}, {"No", [&] { answers.push_back("No"); }}});
    auto box = std::make_shared<testing::ScriptedChoiceBox>();
    box->setName("gender_box");
    // Items are numbered from 0, so "Boy" is item 1 and there is no item 2.
    box->setItems({"Girl", "Boy"});
    scene.menu->addChild(box);
    int changes = 0;
    box->addEventListener(runtime::Event::CHANGE, runtime::Listener([&](runtime::Event&) { ++changes; }));

    testing::ScriptResult r =
        run("press 150 130\nmove 120 130\nframes 1\nmove 90 130\nrelease 90 130\n"
            "alert Maybe\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no button \"Maybe\"; the alert has \"Yes\", \"No\""), std::string::npos)
        << r.error;
    // The drag took effect although the script failed on its last line. The press at 150 and the
    // release at 90 are no moves, so just the two "move" steps are listed.
    EXPECT_EQ(moves, (std::vector<double>{120, 90}));

    r = run("alert No\nchoose menu.gender_box 1\nchoose menu.gender_box 2\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_NE(r.error.find("has 2 items, no item 2"), std::string::npos) << r.error;
    EXPECT_EQ(answers, std::vector<std::string>{"No"}) << "the answer runs within its step";
    EXPECT_FALSE(harness().services().nativeAlert->isOpen());
    EXPECT_EQ(box->selectedIndex(), 1);
    // The refused choice of item 2 leaves item 1 selected and sends no further change event.
    EXPECT_EQ(changes, 1);

    box->setVisible(false);
    r = run("choose menu.gender_box 0\n");
    EXPECT_NE(r.error.find("is hidden"), std::string::npos) << r.error;
    EXPECT_TRUE(run("settle\n").ok);
}

TEST_F(ScriptRunnerTest, EndsAfterTheStepOnWhichTheAppExits) {
    testing::ScriptResult r = run("frames 1\nback\ntap menu.play_btn\nfly\n");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(taps, 0);
}

TEST_F(ScriptRunnerTest, ScreenshotWritesThePngOfTheStageAsItStands) {
    auto file = harness().dataDir() / "shot.png";
    testing::ScriptResult r = run("frames 2\nscreenshot " + file.string() + "\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(pngSize(file), (std::pair<int, int>{runtime::Stage::WIDTH, runtime::Stage::HEIGHT}));
    auto image = runtime::readPng(file.string());
    ASSERT_TRUE(image);
    // Pixels lie row by row: in an image 1280 wide, 150,130 is at 130 * 1280 + 150 = 166550.
    auto at = [&](int x, int y) { return image->pixels[static_cast<std::size_t>(y * image->width + x)]; };
    // The button's fill 0x3366CC, with full alpha in the top byte.
    EXPECT_EQ(at(150, 130), 0xFF3366CCu);  // inside play_btn
    EXPECT_EQ(at(5, 5), 0xFFFFFFFFu);      // the stage
    EXPECT_EQ(at(750, 130), 0xFFFFFFFFu);  // where the hidden button would be

    // The folder does not exist, so the write fails and has to come back as a script error.
    r = run("screenshot " + (harness().dataDir() / "no_such_folder" / "shot.png").string() + "\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot write"), std::string::npos) << r.error;
    // Empties the log, so that nothing logged by the deliberate failure above is left in it after
    // the test.
    harness().log().clear();
}

TEST_F(ScriptRunnerTest, DumpStoreShowsWhatWasSaved) {
    auto store = platform::LocalStore::open(platform::StoreSpace::folderOf("app"), "LevelData");
    store->data()["muteStatus"] = true;
    ASSERT_TRUE(store->flush());
    // Lets go of the store, so the test holds no handle on it while the script reads what was
    // flushed.
    store.reset();
    testing::ScriptResult r = run("dump-store LevelData\ndump-store app/Missing\n");
    ASSERT_TRUE(r.ok) << r.error;
    // A bare name finds the store in the "app" space. A store that was never saved prints as an
    // empty object and does not fail the step.
    EXPECT_EQ(printed, "{\"muteStatus\":true}\n{}\n");
}

TEST(ScriptFileTest, AMissingFileFailsAtLineZero) {
    testing::Harness h;
    testing::ScriptResult r = testing::runScriptFile(h, h.dataDir() / "absent.txt", [](std::string_view) {});
    EXPECT_FALSE(r.ok);
    // Script lines count from 1, so 0 marks a failure of the file itself, before any step was
    // read.
    EXPECT_EQ(r.line, 0);
    EXPECT_NE(r.error.find("absent.txt"), std::string::npos);
}

}  // namespace
