/*
 * Plays the third level from its start to the win on generated art. The level's story runs in
 * chains: a character moves to a labelled state, and the clip inside that state carries the action
 * on. stageLibrary reads chainOfState to learn which clip belongs to which state and nests it
 * there as "mc", so the real Level2 finds the structure it works with. SetUp opens the level, and
 * the single test goes through the five pranks in order, since each one starts from what the last
 * left behind.
 */
#include <gtest/gtest.h>

#include <map>

#include "fendrak_fixture.h"
#include "games/fendrak/stage_level.h"
#include "stage_chains.h"

namespace fendraktest {
namespace {

// Plain art of the stage: each character a clip with one frame per state, a state with a chain clip
// holding it as "mc", every other state a still "mc"; chain clips a little longer than their last
// script, with their end marks.
struct Character {
    // Also the instance name on the stage, the tail of the symbol name after Char_ and the first
    // half of the chainOfState key.
    const char* name;
    std::vector<std::string> labels;  // frame 2 on; frame 1 is the entrance or rest
};

// The order fixes each character's place in the grid, and the order of the labels fixes their
// frames: the bucket's glow is frame 2 and its top frame 3.
const std::vector<Character> CHARACTERS = {
    {"girl1",
     {"tripevent1", "zoopEvent2", "tripevent2", "zoopEvent3", "idleevent3", "tripevent3", "zoopEvent4",
      "idleevent4", "reactevent4", "zoopEvent5", "idleevent5"}},
    {"girl2",
     {"reactevent1", "zoopEvent2", "idleevent2", "idleevent1", "reactevent3", "idleevent4", "tripevent4",
      "zoopEvent5", "idleevent5"}},
    {"girl3",
     {"pickglue", "applyglue", "idleevent1", "reactevent1", "reactevent2", "reactevent3", "zoopEvent4",
      "raisevolume", "idleevent4", "reactevent4", "pickcracker", "placecracker"}},
    {"boy",
     {"reactevent1", "zoopEvent2", "idleevent2", "reactevent2", "zoopEvent4", "idleevent4", "idleevent1"}},
    {"principal", {"enter", "idleevent4", "reactevent4"}},
    {"cameraman", {"enter", "moveout", "idle1", "enter1"}},
    {"bird", {"glow", "fly"}},
    {"bucket", {"glow", "top"}},
    {"speaker1", {"x2", "normal"}},
    {"speaker2", {"x2", "normal"}},
    {"mc_stage", {"broke"}},
};

// Length and labels of each chain clip.
const std::map<std::string, std::pair<int, std::string>> CHAIN_ART = {
    {"level2_girl01_sits_on_chair_pp_313", {250, "\"event1over\": 246"}},
    {"level2_girl01_cloths_transparent_pp_316", {145, ""}},
    {"Level2BirdFly_259", {110, "\"rotate\": 2"}},
    {"girl01_Talkin_mobile_look_up_Bird_322", {185, "\"event3over\": 180"}},
    {"Girl02_reaction_before_jump_268", {70, "\"event4over\": 60"}},
    {"girl03_blurpikup_placecraker_301", {175, "\"event5over\": 172"}},
};

std::string box(const std::string& name, int x, int y, const std::string& use = "Box", bool noInput = false) {
    return "{\"use\": \"" + use + "\", \"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + (noInput ? ", \"noInput\": true" : "") + "}";
}

std::string stageLibrary() {
    std::string s = placeholder::libraryText();
    // Removes the three bare levels but keeps the brace that closes the symbols, where the new
    // ones go in.
    s.erase(s.find(", \"Level0\""), s.find("}, \"sounds\"") - s.find(", \"Level0\""));
    std::string y = ", \"Box\": [{\"rect\": [0, 0, 90, 90], \"fill\": \"#888888\"}]";
    y += ", \"Still\": [{\"rect\": [0, 0, 4, 4], \"fill\": \"#000000\"}]";
    y += ", \"TwoFrames\": {\"frames\": 2, \"layers\": [[{\"place\": {\"rect\": [0, 0, 90, 90], \"fill\": "
         "\"#00ff00\"}}]]}";
    // Rests on frame 1 until played, then passes the event2over mark at frame 10 before it stops
    // at 12.
    y += ", \"mcPhotoNm_art\": {\"frames\": 12, \"stops\": [1, 12], \"labels\": {\"event2over\": 10}, "
         "\"layers\": "
         "[[{\"place\": {\"rect\": [0, 0, 4, 4], \"fill\": \"#000000\"}}]]}";
    for (const auto& [state, clip] : chainOfState()) {
        // Clips without an entry get 130 frames and no labels. The listed ones need an end mark a
        // little before their last frame, such as event1over at 246 of 250.
        auto art = CHAIN_ART.find(clip);
        int frames = art == CHAIN_ART.end() ? 130 : art->second.first;
        std::string labels = art == CHAIN_ART.end() ? "" : art->second.second;
        y += ", \"" + clip + "\": {\"frames\": " + std::to_string(frames) + ", \"labels\": {" + labels +
             "}, \"layers\": [[{\"place\": {\"rect\": [0, 0, 4, 4], \"fill\": \"#000000\"}}]]}";
    }
    int i = 0;
    std::string places;
    for (const auto& c : CHARACTERS) {
        std::string sym = std::string("Char_") + c.name;
        // Frame 1 holds just the body, with no "mc" inside.
        std::string labels,
            keys = "{\"frame\": 1, \"place\": [{\"rect\": [0, 0, 90, 90], \"fill\": \"#aa5500\"}]}";
        for (std::size_t f = 0; f < c.labels.size(); ++f) {
            int frame = static_cast<int>(f) + 2;
            labels += std::string(f ? ", " : "") + "\"" + c.labels[f] + "\": " + std::to_string(frame);
            // The key is character and state, such as girl3/pickglue. A state with no chain still
            // gets an "mc", a one-frame one, so the child is there in every labelled frame.
            auto chain = chainOfState().find(std::string(c.name) + "/" + c.labels[f]);
            keys += ", {\"frame\": " + std::to_string(frame) +
                    ", \"place\": [{\"rect\": [0, 0, 90, 90], \"fill\": \"#aa5500\"}, " +
                    box("mc", 0, 0, chain == chainOfState().end() ? "Still" : chain->second) + "]}";
        }
        // One frame more than there are labels, for the unlabelled first: the bird with its two
        // labels gets three. The stop on frame 1 keeps a character there until it is sent to a
        // state.
        y += ", \"" + sym + "\": {\"frames\": " + std::to_string(c.labels.size() + 1) +
             ", \"stops\": [1], \"labels\": {" + labels + "}, \"layers\": [[" + keys + "]]}";
        places += box(c.name, 130 + (i % 10) * 110, 200 + (i / 10) * 110, sym) + ", ";
        ++i;
    }
    // The grid goes on counting after the eleven characters, so glue has index 11 and lands at
    // (240, 310). The second frame is the one the test finds on the glue once it is tapped.
    for (const char* o : {"glue", "chair", "camera", "sound", "cracker", "chair2"})
        places += box(o, 130 + (i % 10) * 110, 200 + (i / 10) * 110, "TwoFrames") + ", ", ++i;
    places += box("bench_mc", 130 + 10, 200 + 110 * 1 + 10, "Box", true) + ", ";  // over the bench
    places += box("mcPhotoNm", 600, 650, "mcPhotoNm_art") + ", ";
    y += ", \"GoOverlay\": [" + box("goButton", 500, 600) + "]";
    y += ", \"Clock\": [" + placeholder::text("timer_txt", 0, 0, 100, 40) + "]";
    y += ", \"Effect\": {\"frames\": 4, \"stops\": [1, 4], \"layers\": [[{\"place\": {\"circle\": [0, 0, 5], "
         "\"fill\": \"#ffff00\"}}]]}";
    y += ", \"HintLabel\": [" + placeholder::text("hint_txt", 0, 0, 100, 40) + "]";
    y += ", \"Panel\": {\"frames\": 15, \"layers\": [[{\"place\": [" +
         placeholder::text("hint_txt", 0, 0, 300, 60) + ", {\"use\": \"Still\", \"name\": \"mc\"}]}]]}";
    y += ", \"HintButton\": [{\"use\": \"HintLabel\", \"name\": \"mc\"}, {\"use\": \"Panel\", \"name\": "
         "\"panel\", "
         "\"x\": 300, \"y\": 70}]";
    // The cut took these two names away as well. They come back empty, since only the third level
    // is played here.
    y += ", \"Level0\": [], \"Level1\": []";
    // One set of objects lies over all five event frames, so the same instances stay when the
    // level moves from prank to prank.
    y += ", \"Level2\": {\"frames\": 5, \"labels\": {\"event1\": 1, \"event2\": 2, \"event3\": 3, "
         "\"event4\": 4, "
         "\"event5\": 5}, \"layers\": [[{\"place\": [" +
         places + box("lets_Start", 0, 0, "GoOverlay") + ", " + box("a_mc", 600, 20, "Clock") + ", " +
         box("lose_pop_mc", 400, 600) + ", " + box("hint_btn", 1100, 20, "HintButton") + ", " +
         box("effect_mc", 0, 0, "Effect") + "]}]]}";
    s.insert(s.find("}, \"sounds\""), y);
    std::string sounds;
    // These names count levels from one, while the level symbol counts from zero: level_3_1
    // belongs to Level2.
    for (const char* n : {"level_3_1", "level_3_2", "level_3_3", "level_3_4", "level_3_5"})
        sounds += ", \"" + std::string(n) +
                  "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": 100}]}";
    s.insert(s.size() - 2, sounds);
    return s;
}

class FendrakStageTest : public FendrakTest {
  protected:
    void SetUp() override {
        // The base goes first, before dataDir is used. The store must then be written before load,
        // as the third level is locked in a fresh one. If an ASSERT fails in SetUp, gtest doesn't
        // run the test body.
        FendrakTest::SetUp();
        std::filesystem::create_directories(dataDir / "stores" / "Fendrak");
        std::ofstream(dataDir / "stores" / "Fendrak" / "glombery.json")
            << R"({"unlockData": [true, true, true]})";
        load(true, stageLibrary(), nullptr);
        tap("play_btn");
        tap("level_2");
        ASSERT_TRUE(lvl());
    }
    fendrak::Level2* lvl() const {
        return game() ? dynamic_cast<fendrak::Level2*>(game()->level()) : nullptr;
    }
    std::string label(std::string_view path) const {
        auto* c = clip(path);
        // A missing clip gives a text that matches no state label, so the comparison fails with a
        // readable message.
        return c ? c->currentLabel() : "<none>";
    }
    void tapAndRun(std::string_view name) {
        tap(name);
        frames(1);
    }
    // The limit is higher than in the level tests because a prank here plays several chain clips
    // in turn, up to 250 frames long each.
    void untilNextPrank(int maxFrames = 1500) {
        auto* l = lvl();
        int prank = l ? l->eventID : 0;
        for (int i = 0; i < maxFrames && lvl() == l && l->eventID == prank; ++i) frames(1);
    }
};

TEST_F(FendrakStageTest, OneTapSetsOffEachChainAndTheFifthEndsInTheWinWithTheStageBroken) {
    EXPECT_EQ(text("a_mc.timer_txt"), "4:00");
    tapAndRun("girl1");  // not armed before go
    EXPECT_FALSE(lvl()->canBirdShit);
    tap("lets_Start.goButton");

    // Tapping the glue arms the prank: it goes to its second frame and the highlight shows over
    // the bench. The tap on the chair hides the highlight and sends girl3 to fetch the glue.
    tapAndRun("glue");
    EXPECT_TRUE(part("bench_mc")->visible());
    EXPECT_EQ(clip("glue")->currentFrame(), 2);
    tapAndRun("chair");  // through the highlight
    EXPECT_FALSE(part("bench_mc")->visible());
    EXPECT_EQ(label("girl3"), "pickglue");
    untilNextPrank();
    ASSERT_EQ(lvl()->eventID, 2);
    EXPECT_FALSE(part("glue")->visible());
    frames(10);
    EXPECT_EQ(label("girl2"), "idleevent2") << "the zoop clip moves her on";
    EXPECT_EQ(label("bucket"), "glow");
    // The two earlier levels use hints 0 to 9, so after the first prank here the index is 11 and
    // the panel frame 12.
    EXPECT_EQ(clip("hint_btn.panel")->currentFrame(), 12);

    tapAndRun("bucket");
    tapAndRun("camera");
    EXPECT_EQ(label("cameraman"), "enter");
    untilNextPrank();
    ASSERT_EQ(lvl()->eventID, 3);
    EXPECT_TRUE(part("girl2")->visible()) << "shown again although the cameraman hid her";
    EXPECT_FALSE(part("bucket")->visible());

    tapAndRun("bird");
    EXPECT_EQ(label("bird"), "fly");
    // Just after the flight's frame 104: the trip waits a whole loop.
    auto* flight = clip("bird.mc");
    ASSERT_TRUE(flight);
    while (flight->currentFrame() != 105) frames(1);
    // The tap only marks the trip as due; canBirdShit stays true until the flight comes round to
    // the right frame.
    tapAndRun("girl1");
    EXPECT_TRUE(lvl()->canBirdShit);
    int waited = 0;
    while (label("girl1") != "tripevent3" && waited < 300) frames(1), ++waited;
    // From frame 105 the 110-frame flight needs about a hundred frames to come round again. The
    // bound of 90 leaves room for the frame already run by tapAndRun, yet rules out a trip that
    // starts at once.
    EXPECT_GT(waited, 90);
    EXPECT_FALSE(lvl()->canBirdShit);
    untilNextPrank();
    ASSERT_EQ(lvl()->eventID, 4);
    // The bird is back at rest on its first frame when the fourth prank begins.
    EXPECT_EQ(clip("bird")->currentFrame(), 1);

    tapAndRun("sound");
    EXPECT_EQ(label("girl3"), "raisevolume");
    tapAndRun("girl2");
    EXPECT_EQ(label("girl2"), "tripevent4");
    // Frame 2 is the speaker's x2 state. Once the prank is over it must be on its normal label.
    EXPECT_EQ(clip("speaker1")->currentFrame(), 2);
    untilNextPrank();
    ASSERT_EQ(lvl()->eventID, 5);
    EXPECT_TRUE(part("boy")->visible());
    EXPECT_EQ(label("speaker1"), "normal");

    tapAndRun("cracker");
    tapAndRun("chair2");
    // The tap that sets off the last prank stops the clock, so the long final chain can't run into
    // the time-out.
    EXPECT_FALSE(lvl()->timer1->running());
    // Kept alive past the win, when the play screen drops it.
    auto keep = std::dynamic_pointer_cast<fendrak::Level2>(lvl()->self());
    auto* level = keep.get();
    // Asks the kept level and not lvl(), which turns null as soon as the win screen comes up.
    for (int i = 0; i < 400 && level->step() != common::PrankLevel::Step::Ended; ++i) frames(1);
    // Looked up from the level itself, because the screen on show may already be the win screen.
    EXPECT_FALSE(level->findByPath("girl1")->visible());
    EXPECT_FALSE(level->findByPath("girl2")->visible());
    EXPECT_EQ(dynamic_cast<runtime::MovieClip*>(level->findByPath("boy"))->currentLabel(), "reactevent1");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip*>(level->findByPath("mc_stage"))->currentLabel(), "broke");
    ASSERT_TRUE(screenIs<common::WinScreen>());
    // Winning the third level with its real class reports the achievement to the host once.
    EXPECT_EQ(host.achievements, (std::vector<std::string>{"ACH_3"}));
}

}  // namespace
}  // namespace fendraktest
