/*
 * Loads art libraries from JSON text and checks what comes out: clips, text fields and sounds or,
 * for faulty input, an empty result and a log line that names the fault. Library::fromBytes takes
 * the text, a name for messages, an optional list for errors and an optional reader for included
 * files. A loaded library then makes clips by symbol name through create, using a class bound
 * through classes() where there is one. The last tests compare art with lists of required symbols,
 * frames and instances.
 */
#include "runtime/library/library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/display/shape.h"
#include "runtime/library/art_check.h"
#include "runtime/text/text_field.h"
#include "runtime_fixture.h"

namespace {

using runtime::Library;
using runtime::MovieClip;

// Binary mode keeps the bytes as stored. A path that cannot be opened gives an empty string, not
// an error, so the trouble shows only in what is done with the bytes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The source directory comes from a macro that the build has to define.
const std::string ASSETS = std::string(RUMBLETON_SOURCE_DIR) + "/assets";

class LibraryTest : public RuntimeTest {
  protected:
    // A failed load is recorded as a test failure with the first log line. An empty library is
    // returned then, so that the test can go on without reading an empty optional.
    Library load(const std::string& json) {
        auto lib = Library::fromBytes(json, "test.rlib");
        EXPECT_TRUE(lib.has_value()) << (logLines.empty() ? "" : logLines.front());
        return lib ? *lib : *Library::fromBytes("{}", "empty.rlib");
    }
    Library sample() {
        auto lib = Library::fromBytes(readFile(ASSETS + "/sample.rlib"), "sample.rlib");
        EXPECT_TRUE(lib.has_value()) << (logLines.empty() ? "" : logLines.front());
        return lib ? *lib : *Library::fromBytes("{}", "empty.rlib");
    }
};

// Shared art comes from files beside the library: a reader over a small in-memory folder.
runtime::Library::IncludeReader folderOf(std::map<std::string, std::string> files) {
    // The reader owns the moved map, so it stays usable after folderOf returns. A file that is not
    // in the map gives nullopt, which keeps it apart from an empty file.
    return [files = std::move(files)](std::string_view path) -> std::optional<std::string> {
        auto it = files.find(std::string(path));
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

TEST_F(LibraryTest, IncludedArtIsLoadedOnceAndMayBeUsedAcrossFiles) {
    const std::map<std::string, std::string> folder = {
        {"shared/shell.json", R"({"symbols": {"Btn": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
                                 "sounds": {"tap": {"parts": [{"kind": "tone", "pitch": 440, "durationMs": 50}]}}})"}};
    auto lib = Library::fromBytes(
        R"({"include": ["shared/shell.json"], "symbols": {"Screen": [{"use": "Btn", "name": "play_btn"}]}})",
        "game.rlib", nullptr, folderOf(folder));
    ASSERT_TRUE(lib.has_value()) << (logLines.empty() ? "" : logLines.front());
    EXPECT_TRUE(lib->hasSymbol("Btn"));
    EXPECT_NE(lib->sound("tap"), nullptr);
    // Screen is written in the main file and Btn in the included one, so building it shows that
    // names resolve across the two.
    auto screen = lib->create("Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getChildByName("play_btn"), nullptr);
}

TEST_F(LibraryTest, ABadIncludeFailsTheLoadNamingIt) {
    // One good file and three that fail in different ways: broken.json is cut off, nested.json has
    // an include of its own and odd.json has a colour of four digits.
    const std::map<std::string, std::string> folder = {
        {"shell.json", R"({"symbols": {"Btn": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]}})"},
        {"broken.json", R"({"symbols": {"Btn": [)"},
        {"nested.json", R"({"include": ["shell.json"]})"},
        {"odd.json", R"({"symbols": {"Odd": [{"rect": [0, 0, 1, 1], "fill": "#ff00"}]}})"},
    };
    // The two path cases name files that the folder does not hold. Their message is about the path
    // and not about reading, so the path is judged before a missing file is reported.
    const struct {
        const char* name;
        const char* json;
        std::vector<std::string> mentions;
    } cases[] = {
        {"missing file", R"({"include": ["gone.json"]})", {"include \"gone.json\"", "cannot be read"}},
        {"outside the folder",
         R"({"include": ["../secret.json"]})",
         {"not a path inside the library's folder"}},
        {"absolute path", R"({"include": ["/etc/passwd"]})", {"not a path inside the library's folder"}},
        {"not a list", R"({"include": "shell.json"})", {"field \"include\"", "list of file paths"}},
        {"not JSON", R"({"include": ["broken.json"]})", {"include \"broken.json\"", "not JSON"}},
        {"nested", R"({"include": ["nested.json"]})", {"include \"nested.json\"", "do not nest"}},
        {"a fault inside",
         R"({"include": ["odd.json"]})",
         {"include \"odd.json\": symbol \"Odd\"", "field \"fill\""}},
        {"defined twice",
         R"({"include": ["shell.json"], "symbols": {"Btn": [{"rect": [0, 0, 1, 1], "fill": "#000000"}]}})",
         {"symbol \"Btn\"", "defined twice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks read the first line, so lines from the case before must go.
        logLines.clear();
        EXPECT_FALSE(Library::fromBytes(c.json, "game.rlib", nullptr, folderOf(folder)).has_value());
        ASSERT_FALSE(logLines.empty());
        for (const auto& m : c.mentions)
            EXPECT_NE(logLines.front().find(m), std::string::npos) << logLines.front();
    }
    logLines.clear();
    // The same include loads nothing here because no reader is passed, and the message says so.
    EXPECT_FALSE(Library::fromBytes(R"({"include": ["shell.json"]})", "game.rlib").has_value());
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.front().find("no folder to read it from"), std::string::npos);
}

TEST_F(LibraryTest, MalformedEntriesFailTheLoadNamingFileSymbolAndField) {
    // A row should hold a single fault, since the loop expects exactly one log line and one error.
    // Positions in the messages count from 1, and a symbol written as a plain list reads as layer
    // 1, keyframe 1. In the tween row the keyframe at frame 5 places nothing, so the tween from
    // frame 1 has no end to move to. In the label row frame 5 lies past the 3 frames.
    const struct {
        const char* name;
        const char* json;
        std::vector<std::string> mentions;  // each must appear in the one log line of the fault
    } cases[] = {
        {"not json", R"({"symbols": {"A": [)", {"not JSON at byte"}},
        {"unknown top field", R"({"symbol": {}})", {"unknown field \"symbol\""}},
        {"number as text",
         R"({"symbols": {"A": [{"rect": [0, 0, "w", 1], "fill": "#ff0000"}]}})",
         {"symbol \"A\" layer 1 keyframe 1 placement 1", "field \"rect\""}},
        {"short colour",
         R"({"symbols": {"A": [{"circle": [0, 0, 5], "fill": "#ff00"}]}})",
         {"symbol \"A\"", "field \"fill\"", "#rrggbb"}},
        {"misspelt field",
         R"({"symbols": {"A": [{"circle": [0, 0, 5], "fill": "#ff0000", "rotaton": 4}]}})",
         {"symbol \"A\"", "unknown field \"rotaton\""}},
        {"alpha out of range",
         R"({"symbols": {"A": [{"circle": [0, 0, 5], "fill": "#ff0000", "alpha": 2}]}})",
         {"field \"alpha\""}},
        {"two contents",
         R"({"symbols": {"A": [{"rect": [0, 0, 1, 1], "circle": [0, 0, 1], "fill": "#ff0000"}]}})",
         {"symbol \"A\"", "has both"}},
        {"draws nothing",
         R"({"symbols": {"A": [{"rect": [0, 0, 1, 1]}]}})",
         {"symbol \"A\"", "draws nothing"}},
        {"bad path",
         R"({"symbols": {"A": [{"path": "M 0 0 A 1 1 0 0 0 5 5", "stroke": "#000000"}]}})",
         {"symbol \"A\"", "field \"path\"", "'A'"}},
        {"text without box",
         R"({"symbols": {"A": [{"text": "hi", "name": "t_txt"}]}})",
         {"symbol \"A\"", "(\"t_txt\")", "\"box\""}},
        {"unknown symbol",
         R"({"symbols": {"A": [{"use": "Nope", "name": "x_mc"}]}})",
         {"symbol \"A\"", "(\"x_mc\")", "field \"use\"", "unknown symbol \"Nope\""}},
        {"contains itself",
         R"({"symbols": {"A": [{"use": "B"}], "B": [{"use": "A"}]}})",
         {"contains itself"}},
        {"tween to nothing",
         R"({"symbols": {"A": {"layers": [[{"frame": 1, "place": {"use": "B", "tween": true}}, {"frame": 5}]]},
             "B": [{"circle": [0, 0, 5], "fill": "#ff0000"}]}})",
         {"symbol \"A\" layer 1 keyframe 1", "field \"tween\"", "frame 5"}},
        {"keyframes out of order",
         R"({"symbols": {"A": {"layers": [[{"frame": 4}, {"frame": 2}]]}}})",
         {"symbol \"A\" layer 1 keyframe 2", "field \"frame\""}},
        {"label past the end",
         R"({"symbols": {"A": {"frames": 3, "labels": {"x": 5}}}})",
         {"symbol \"A\"", "field \"frames\""}},
        {"frame zero", R"({"symbols": {"A": {"labels": {"x": 0}}}})", {"symbol \"A\"", "field \"labels.x\""}},
        {"bad sound", R"({"sounds": {"pop": {"parts": []}}})", {"sound \"pop\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        std::vector<std::string> errors;
        EXPECT_FALSE(Library::fromBytes(c.json, "bad.rlib", &errors).has_value());
        ASSERT_EQ(logLines.size(), 1u) << ::testing::PrintToString(logLines);
        const std::string& line = logLines.front();
        // rfind with position 0 can match only at the very start, so this checks the prefix.
        EXPECT_EQ(line.rfind("library: bad.rlib: ", 0), 0u) << line;
        EXPECT_NE(line.find("; library not loaded"), std::string::npos) << line;
        for (auto& m : c.mentions) EXPECT_NE(line.find(m), std::string::npos) << line << "\n  lacks: " << m;
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(LibraryTest, SampleSceneBuildsWithNamesTextsInputFlagsAndSounds) {
    Library lib = sample();
    auto scene = lib.create("Scene");
    ASSERT_NE(scene, nullptr);
    auto* ball = scene->findByPath("ball_mc.ball");
    // The cast gives null for a missing object as well as for one of the wrong kind, so one check
    // covers both.
    ASSERT_NE(dynamic_cast<MovieClip*>(ball), nullptr);
    auto* title = scene->getChild<runtime::TextField>("title_txt");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Sunny Park");
    EXPECT_EQ(title->defaultTextFormat().size, 36);
    EXPECT_TRUE(title->defaultTextFormat().bold);
    EXPECT_EQ(title->defaultTextFormat().align, runtime::TextAlign::Center);
    EXPECT_EQ(title->x(), 440);
    EXPECT_EQ(title->boxWidth(), 400);
    // The sky lets taps through to what lies beneath; the grass does not.
    EXPECT_FALSE(scene->getChildAt(0)->takesInput());
    EXPECT_TRUE(scene->getChildAt(1)->takesInput());
    auto bounce = lib.sound("bounce");
    ASSERT_NE(bounce, nullptr);
    EXPECT_NEAR(bounce->durationMs(), 180, 1);
    EXPECT_EQ(lib.sound("nope"), nullptr);
    // The texts of the art, for getting their fonts ready, are the fields as placed.
    bool listed = false;
    for (const auto& field : lib.textFields()) {
        runtime::prepareFonts(*field);
        // The title is picked out by its text; the other fields have their fonts prepared but are
        // not compared.
        if (field->text() != title->text()) continue;
        listed = true;
        EXPECT_EQ(field->defaultTextFormat().size, 36);
        EXPECT_TRUE(field->defaultTextFormat().bold);
        EXPECT_EQ(field->boxWidth(), title->boxWidth());
    }
    EXPECT_TRUE(listed) << "the title's text is not among the library's texts";
}

TEST_F(LibraryTest, KeyframesOfOnePlacementAreOneInstanceThatTweens) {
    Library lib = sample();
    auto clip = lib.create("RollingBall");
    ASSERT_NE(clip, nullptr);
    // Kept across all the frame jumps below: if a keyframe made a new instance, the pointer
    // comparison would fail.
    auto* ball = clip->getChildByName("ball");
    // The ball goes from x 120 on frame 1 to 780 on frame 24, which is 660 over 23 steps. Frame 12
    // is 11 steps in, so x is 120 + 660 * 11 / 23, about 435.65.
    const struct {
        int frame;
        double x, y;
    } cases[] = {
        {1, 120, 480}, {12, 120 + 660.0 * 11 / 23, 480}, {24, 780, 480}, {28, 710, 430}, {40, 560, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->getChildByName("ball"), ball);
        EXPECT_NEAR(ball->x(), c.x, 1e-9);
        EXPECT_NEAR(ball->y(), c.y, 1e-9);
    }
    EXPECT_EQ(clip->currentLabel(), "rest_over");
    // Its data stop holds it on the last frame when it plays there.
    stage->addChild(clip);
    clip->gotoAndPlay(38);
    // Two ticks lead from frame 38 to 40. The other three would carry the clip further if the stop
    // did not hold it.
    for (int i = 0; i < 5; ++i) stage->frameTick();
    EXPECT_EQ(clip->currentFrame(), 40);
    EXPECT_FALSE(clip->isPlaying());
}

// A bound class as a module would write one: frame scripts in the constructor, set-up in timelineReady.
class Prank : public MovieClip {
  public:
    std::vector<std::string> order;
    // The children do not exist yet while the constructor runs, so the script is only registered
    // here and runs after timelineReady.
    Prank() {
        addFrameScript(1, [this] { order.push_back("frame 1"); });
    }

  protected:
    void timelineReady() override {
        order.push_back(getChildByName("dot") ? "set-up sees dot" : "set-up without dot");
    }
};

// The level places the Prank symbol, so creating the level also builds a Prank through a
// placement. The dots in the level's key are part of the symbol name, not a path through children.
const char* BOUND = R"({"symbols": {
    "Prank": [{"circle": [0, 0, 5], "fill": "#ff0000", "name": "dot"}],
    "com.qlo.snv.levels.Level1": [{"use": "Prank", "name": "prank_mc"}]
}})";

TEST_F(LibraryTest, BoundClassesAreMadeByNameWithFrameOneBuiltBeforeTheirSetUp) {
    Library lib = load(BOUND);
    // The binding has to be in place before create is asked for a Prank. The level symbol needs
    // none and is made without one.
    lib.classes().bind<Prank>("Prank");
    auto prank = lib.create<Prank>("Prank");
    ASSERT_NE(prank, nullptr);
    EXPECT_EQ(prank->order, (std::vector<std::string>{"set-up sees dot", "frame 1"}));
    // A timeline placement of the symbol makes the class too, under a qualified name.
    auto level = lib.create("com.qlo.snv.levels.Level1");
    ASSERT_NE(level, nullptr);
    auto* placed = level->getChild<Prank>("prank_mc");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->order, (std::vector<std::string>{"set-up sees dot", "frame 1"}));
    logLines.clear();
    // An unknown symbol gives null and a single log line with its name.
    EXPECT_EQ(lib.create("Missing"), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines.front().find("\"Missing\""), std::string::npos);
}

// Adds nothing to its base; it is there so that a dynamic_cast can tell it from Prank.
class OtherLevel : public MovieClip {};

TEST_F(LibraryTest, TwoLibrariesWithTheSameClassNameNeverShare) {
    Library first = load(BOUND);
    // Both symbols are called Prank, but this one holds a box where the first holds a dot, so
    // class and art can each be traced to their library.
    Library second =
        load(R"({"symbols": {"Prank": [{"rect": [0, 0, 9, 9], "fill": "#00ff00", "name": "box"}]}})");
    first.classes().bind<Prank>("Prank");
    second.classes().bind<OtherLevel>("Prank");
    auto a = first.create("Prank");
    auto b = second.create("Prank");
    EXPECT_NE(dynamic_cast<Prank*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<OtherLevel*>(b.get()), nullptr);
    EXPECT_NE(a->getChildByName("dot"), nullptr);
    EXPECT_EQ(b->getChildByName("dot"), nullptr);
    EXPECT_NE(b->getChildByName("box"), nullptr);
}

TEST_F(LibraryTest, ArtCheckReportsEachMissingSymbolLabelFrameAndInstance) {
    Library lib = sample();
    const struct {
        runtime::ArtRequirement requirement;
        const char* problem;  // empty: met
    } cases[] = {
        {{"Scene", "", "ball_mc.ball"}, ""},
        {{"RollingBall", "bounce", "ball"}, ""},
        {{"RollingBall", "40", ""}, ""},
        {{"Scene", "", "ball_mc@rest_over.ball"}, ""},
        {{"Nope", "", ""}, "symbol \"Nope\": no such symbol"},
        {{"RollingBall", "event1_over", ""}, "has no label \"event1_over\""},
        {{"RollingBall", "41", ""}, "has no frame 41 (40 frames)"},
        {{"Scene", "", "ball_mc.wheel"}, "no instance \"ball_mc.wheel\" on frame 1"},
        {{"Scene", "", "title_txt.inner"}, "\"title_txt\" is a shape or a text field, not a clip"},
        {{"Scene", "", "ball_mc@jump.ball"}, "has no label \"jump\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requirement.symbol + " " + c.requirement.frame + " " + c.requirement.path);
        // A pointer and a count of 1 make a one-element range, so a row is checked by itself.
        auto problems = runtime::checkArt(lib, {&c.requirement, 1});
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
            EXPECT_EQ(problems.front().rfind("sample.rlib: ", 0), 0u);
        }
    }
}

TEST_F(LibraryTest, EveryLibraryInAssetsLoadsAndMeetsItsTable) {
    // A table pairs a file name in the assets folder with requirements of the same form as in the
    // test above.
    const std::vector<runtime::ArtTable> tables = {
        {"sample.rlib",
         {{"Scene", "", "ball_mc.ball"}, {"Scene", "", "title_txt"}, {"RollingBall", "rest_over", ""}}},
    };
    auto problems = runtime::checkArtFolder(ASSETS, tables);
    // One failure per problem, so that a single run lists them all.
    for (auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
