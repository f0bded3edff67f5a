// A clip whose frame scripts are rows: each step kind on a small scene, the steps of a frame in their
// order, frames reached twice, a clip without a level, and gotos past the last frame.
#include "games/common/script_clip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/utils/sound_manager.h"
#include "tests/games/common/library_scene_test.h"

namespace {

using common::ClipScript;
using namespace common::scripts;
namespace steps = common::steps;
using namespace common::steps;

// A level as the clips see it: it records the callbacks and the walker's steps (with the clip that ran
// them), answers the walker's guards with `guardsHold`, and finds its instances by path.
class ProbeLevel : public runtime::MovieClip, public common::ScriptedLevel {
  public:
    // Callbacks and walker steps share one list, so a test can compare the order between the two
    // kinds.
    std::vector<std::string> calls;
    bool guardsHold = true;
    void callback(std::string_view name) override { calls.emplace_back(name); }
    // Names are looked up below this level; one that is not found is what the clip reports as
    // missing.
    runtime::DisplayObject* instance(std::string_view name) const override { return findByPath(name); }
    // The result tells the clip whether to go on with the frame's steps. Only OnlyIfFlag can
    // answer false here, and only while guardsHold is false.
    bool walkerStep(const ClipScript& s, runtime::MovieClip& from) override {
        calls.push_back("walker " + std::to_string(static_cast<int>(s.op)) + " from " + from.name());
        return s.op != ClipScript::Op::OnlyIfFlag || guardsHold;
    }
};

// Scene: prank_mc (Prank, 10 frames), door_mc (Door, 5 frames, labels "open" 3 and "shut" 5), lamp_mc.
// Holder (4 frames, label "lit" 4) holds a Prank, inner_mc.
constexpr const char* LIBRARY = R"({"symbols": {
    "Box": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}],
    "Prank": {"frames": 10, "layers": [[{"place": {"use": "Box"}}]]},
    "Door": {"frames": 5, "labels": {"open": 3, "shut": 5}, "layers": [[{"place": {"use": "Box"}}]]},
    "Scene": {"frames": 1, "layers": [[{"place": [{"use": "Prank", "name": "prank_mc"},
        {"use": "Door", "name": "door_mc"}, {"use": "Box", "name": "lamp_mc"}]}]]},
    "Holder": {"frames": 4, "labels": {"lit": 4}, "layers": [[{"place": {"use": "Prank", "name": "inner_mc"}}]]}},
    "sounds": {"pop": {"parts": [{"kind": "tone", "pitch": 440, "durationMs": 2000}]}}})";

// The scene's clips get their rows from `prank` and `door` at the moment they are created, so a
// test fills both first and then calls buildScene(). After that, playTo() moves the clock and the
// rows run as the frames pass.
class ScriptClipTest : public LibrarySceneTest {
  public:
    void SetUp() override {
        loadLibrary(LIBRARY);
        // The library exists only after loadLibrary(), and the classes must be bound before the
        // first create(), so the bindings belong between the two.
        library->classes().bind<ProbeLevel>("Scene");
        library->classes().bind("Prank", [this] { return std::make_shared<common::ScriptClip>(prank); });
        library->classes().bind("Door", [this] { return std::make_shared<common::ScriptClip>(door); });
    }
    // The level holds the clips, so letting it go releases the whole scene while the stage and
    // scope still exist.
    void dropScene() override { level.reset(); }
    // Builds the scene on the stage with the rows set so far; the prank clip stands on frame 1, playing.
    void buildScene() {
        level = library->create<ProbeLevel>("Scene");
        ASSERT_NE(level, nullptr);
        stage->addChild(level);
    }
    // The prank clip plays on to frame n (the frames between run their scripts).
    void playTo(int n) { frames(n - 1); }
    // Looks among the level's own children, so buildScene() must have run; the clip belongs to the
    // level.
    runtime::MovieClip* clip(const char* name) const { return level->getChild<runtime::MovieClip>(name); }

    std::shared_ptr<ProbeLevel> level;
    std::vector<ClipScript> prank;
    std::vector<ClipScript> door;
};

TEST_F(ScriptClipTest, EachStepDoesItsOneThingAtItsFrame) {
    // Every step sits on frame 3, so one run serves all cases: nothing may have happened at frame
    // 2, and the effect must show at frame 3.
    const struct {
        const char* name;
        ClipScript step;
        std::function<void(ScriptClipTest&)> expect;
    } cases[] = {
        {"stop", stopAt(3),
         [](ScriptClipTest& t) {
             EXPECT_EQ(t.clip("prank_mc")->currentFrame(), 3);
             EXPECT_FALSE(t.clip("prank_mc")->isPlaying());
         }},
        {"sound", sound(3, "pop"), [](ScriptClipTest&) { EXPECT_TRUE(listed("pop")); }},
        {"go to and stop", backTo(3, 7),
         [](ScriptClipTest& t) {
             // The jump happens within frame 3's own turn, so the clip already stands on 7 when
             // checked.
             EXPECT_EQ(t.clip("prank_mc")->currentFrame(), 7);
             EXPECT_FALSE(t.clip("prank_mc")->isPlaying());
         }},
        {"go to and play", jumpTo(3, 7),
         [](ScriptClipTest& t) {
             // Also 7, although the clip plays: no further frame has passed since the jump.
             EXPECT_EQ(t.clip("prank_mc")->currentFrame(), 7);
             EXPECT_TRUE(t.clip("prank_mc")->isPlaying());
         }},
        {"call", call(3, "doorbell"),
         [](ScriptClipTest& t) { EXPECT_EQ(t.level->calls, std::vector<std::string>{"doorbell"}); }},
        {"hide", hide(3, "lamp_mc"),
         [](ScriptClipTest& t) { EXPECT_FALSE(t.level->getChildByName("lamp_mc")->visible()); }},
        {"show", show(3, "lamp_mc"),
         [](ScriptClipTest& t) { EXPECT_TRUE(t.level->getChildByName("lamp_mc")->visible()); }},
        {"to state", toState(3, "door_mc", "shut"),
         [](ScriptClipTest& t) {
             // "shut" is the label of frame 5 in the library above.
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 5);
             EXPECT_FALSE(t.clip("door_mc")->isPlaying());
         }},
        {"to frame", toFrame(3, "door_mc", 2),
         [](ScriptClipTest& t) {
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 2);
             EXPECT_FALSE(t.clip("door_mc")->isPlaying());
         }},
        {"play from a label", at(3, steps::playFrom("door_mc", "open")),
         [](ScriptClipTest& t) {
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 3);
             EXPECT_TRUE(t.clip("door_mc")->isPlaying());
         }},
        {"play from a frame", at(3, steps::playFrom("door_mc", 2)),
         [](ScriptClipTest& t) {
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 2);
             EXPECT_TRUE(t.clip("door_mc")->isPlaying());
         }},
        {"play on", playOn(3, "door_mc"),
         [](ScriptClipTest& t) {
             // The door's own script stopped it on 1. It is playing again, but has had no frame in
             // which to move.
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 1);
             EXPECT_TRUE(t.clip("door_mc")->isPlaying());
         }},
        {"step back", at(3, steps::stepBack("prank_mc")),
         [](ScriptClipTest& t) {
             // One back from frame 3, where the step ran; the clip acts on itself here through its
             // name in the level.
             EXPECT_EQ(t.clip("prank_mc")->currentFrame(), 2);
             EXPECT_FALSE(t.clip("prank_mc")->isPlaying());
         }},
        {"halt", at(3, halt("door_mc")),
         [](ScriptClipTest& t) {
             // For this case the door's stop is set at 99, past its 5 frames, so it has played
             // along with the prank to frame 3.
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 3) << "where the playing door stood";
             EXPECT_FALSE(t.clip("door_mc")->isPlaying());
         }},
        {"step on", at(3, stepOn("door_mc")),
         [](ScriptClipTest& t) {
             // One on from frame 1, where the door was standing.
             EXPECT_EQ(t.clip("door_mc")->currentFrame(), 2);
             EXPECT_FALSE(t.clip("door_mc")->isPlaying());
         }},
        {"vanish", at(3, vanish("lamp_mc")),
         [](ScriptClipTest& t) {
             auto* lamp = t.level->getChildByName("lamp_mc");
             EXPECT_TRUE(lamp->visible()) << "its picture stays in place";
             EXPECT_EQ(lamp->alpha(), 0);
             EXPECT_FALSE(lamp->takesInput());
         }},
        {"let taps through", at(3, letTapsThrough("door_mc")),
         [](ScriptClipTest& t) {
             EXPECT_FALSE(t.clip("door_mc")->mouseEnabled());
             EXPECT_FALSE(t.clip("door_mc")->mouseChildren());
         }},
        {"move under", at(3, moveUnder("lamp_mc", "prank_mc")),
         [](ScriptClipTest& t) {
             // The scene places prank, door and lamp in that order, so the lamp starts above the
             // prank and has to change places.
             EXPECT_LT(t.level->getChildIndex(t.level->getChildByName("lamp_mc")),
                       t.level->getChildIndex(t.clip("prank_mc")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before buildScene(), which creates the clip from these rows.
        prank = {c.step};
        // The door stands at frame 1, but plays on through its frames for "halt".
        door = {stopAt(c.step.op == ClipScript::Op::Halt ? 99 : 1)};
        buildScene();
        // "show" must find the lamp hidden, the others shown.
        level->getChildByName("lamp_mc")->setVisible(c.step.op != ClipScript::Op::Show);
        // From frame 1 to frame 2, one short of the step.
        playTo(2);
        EXPECT_TRUE(level->calls.empty()) << "nothing before its frame";
        EXPECT_FALSE(listed("pop"));
        playTo(2);  // one more frame: frame 3
        c.expect(*this);
        stage->removeChild(level.get());
        // The tone lasts 2000 ms and a case takes only two frames, so without this the sound case
        // would still be heard in the cases after it.
        kit::SoundManager::callBack().removeAllSounds();
    }
}

TEST_F(ScriptClipTest, OnlyIfEndsItsFramesStepsWhileTheLabelDoesNotShow) {
    // A guard that let the rest run, or that stopped later frames too, would move a scene out of turn.
    prank = {call(3, "before"),
             at(3, steps::onlyIf("door_mc", "open")),
             call(3, "skipped"),
             toState(4, "door_mc", "open"),
             at(5, steps::onlyIf("door_mc", "open")),
             call(5, "ran"),
             at(6, steps::onlyIf("ghost_mc", "open")),
             call(6, "never")};
    // The door waits on frame 1, before the label "open" begins at 3, so the first guard fails.
    door = {stopAt(1)};
    buildScene();
    playTo(6);
    // At 3 the guard fails after "before" and holds back "skipped". At 4 the door is sent to
    // "open", so at 5 the same guard passes and "ran" is called. At 6 the guarded clip does not
    // exist, which counts as not showing the label.
    EXPECT_EQ(level->calls, (std::vector<std::string>{"before", "ran"}));
    EXPECT_TRUE(log.contains("no ghost_mc in its level; step skipped")) << "a missing instance shows nothing";
}

TEST_F(ScriptClipTest, ParentToSendsTheHoldingClipToItsLabelAndTheClipGoesOn) {
    prank = {parentTo(3, "lit")};
    auto holder = library->create("Holder");
    ASSERT_NE(holder, nullptr);
    // Stopped, so that only the step in the inner clip can move it; the inner clip plays on by
    // itself. No scripted level is in this scene, so the step must work through the parent alone.
    holder->stop();
    stage->addChild(holder);
    playTo(3);
    EXPECT_EQ(holder->currentLabel(), "lit");
    EXPECT_FALSE(holder->isPlaying());
    EXPECT_NE(holder->getChildByName("inner_mc"), nullptr) << "its placement spans the label";
}

TEST_F(ScriptClipTest, TellParentDispatchesOnTheClipsParentAlone) {
    prank = {tellParent(3, "eventFinished")};
    buildScene();
    int onLevel = 0;
    int onStage = 0;
    // The level is the prank's direct parent; the stage is one above it and would hear a bubbling
    // event.
    level->addEventListener("eventFinished", runtime::Listener([&](runtime::Event&) { ++onLevel; }));
    stage->addEventListener("eventFinished", runtime::Listener([&](runtime::Event&) { ++onStage; }));
    playTo(3);
    EXPECT_EQ(onLevel, 1);
    EXPECT_EQ(onStage, 0) << "the event does not bubble";
}

TEST_F(ScriptClipTest, AFramesStepsRunInTableOrderWhereverTheyStandInTheTable) {
    // The rows of frame 3 are split by one for frame 5, so a walker that stopped at the first row
    // of another frame would miss "second".
    prank = {call(3, "first"), call(5, "later"), sound(3, "pop"), call(3, "second")};
    buildScene();
    playTo(3);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(listed("pop"));
    // playTo() counts from frame 1, so from frame 3 this moves two more frames, to 5.
    playTo(3);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"first", "second", "later"}));
}

TEST_F(ScriptClipTest, AFrameReachedTwiceRunsTwiceButALabelAlreadyShownRunsNothing) {
    // The prank loops 2..6 once a pass, calling at 4 each pass; twice it sends the door to "open", whose
    // frame calls back. A second call for the door would move a chain on twice.
    prank = {call(4, "pass"), toState(5, "door_mc", "open"), jumpTo(6, 2)};
    door = {stopAt(1), call(3, "doorOpen")};
    buildScene();
    // Five frames on, the clip reaches 6 and is sent back to 2 at once; "pass" was called at 4 and
    // "doorOpen" when the door was sent off at 5.
    playTo(6);
    playTo(5);  // 2, 3, 4, 5 again
    // The second pass calls "pass" again because frame 4 was reached again. The door already shows
    // "open", so sending it there once more does not run its frame's script.
    EXPECT_EQ(level->calls, (std::vector<std::string>{"pass", "doorOpen", "pass"}));
    EXPECT_EQ(clip("door_mc")->currentFrame(), 3);
}

TEST_F(ScriptClipTest, WithoutALevelTheLevelStepsDoNothingAndTheClipsOwnStepsStillRun) {
    // The stop comes last on purpose: the clip can only end on frame 2 if the steps before it,
    // which have no level to act on, let the frame go on.
    prank = {call(2, "nobody"), hide(2, "lamp_mc"), toState(2, "door_mc", "shut"), sound(2, "pop"),
             stopAt(2)};
    // Created by itself and put straight on the stage, so no level stands above it.
    auto alone = library->create("Prank");
    ASSERT_NE(alone, nullptr);
    stage->addChild(alone);
    playTo(4);
    EXPECT_EQ(alone->currentFrame(), 2);
    EXPECT_FALSE(alone->isPlaying());
    EXPECT_TRUE(listed("pop"));
    EXPECT_FALSE(log.contains("step skipped")) << "no level is not a fault of the level";
}

TEST_F(ScriptClipTest, AMissingInstanceIsLoggedAndTheFramesOtherStepsStillRun) {
    // An ordinary step that lacks its object skips only itself, unlike a guard, which ends the
    // frame's steps.
    prank = {hide(3, "ghost_mc"), call(3, "after")};
    buildScene();
    playTo(3);
    EXPECT_TRUE(log.contains("no ghost_mc in its level; step skipped"));
    EXPECT_EQ(level->calls, std::vector<std::string>{"after"});
}

TEST_F(ScriptClipTest, AGotoPastTheLastFrameLandsOnItAndRunsItsScript) {
    const struct {
        const char* name;
        ClipScript jump;
        // Where the clip stands one frame after the jump: a stopped one stays on 10, a playing one
        // goes from 10 to 1.
        int frameAfterOneMore;
        bool playing;
    } cases[] = {
        {"and stop", backTo(3, 99), 10, false},
        {"and play", jumpTo(3, 99), 1, true},  // it plays on from the last frame: it wraps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prank = {c.jump, call(10, "last")};
        buildScene();
        playTo(3);
        // Frame 99 does not exist, so the goto is held to the tenth and last.
        EXPECT_EQ(clip("prank_mc")->currentFrame(), 10);
        // Landing on the last frame runs its rows just as playing onto it would, and once only.
        EXPECT_EQ(level->calls, std::vector<std::string>{"last"});
        // One more frame, which tells the stopped clip from the playing one.
        playTo(2);
        EXPECT_EQ(clip("prank_mc")->currentFrame(), c.frameAfterOneMore);
        EXPECT_EQ(clip("prank_mc")->isPlaying(), c.playing);
        stage->removeChild(level.get());
    }
}

TEST_F(ScriptClipTest, PlayOnFromPlaysOnWhereTheLabelAlreadyShowsAndJumpsToItElsewhere) {
    const struct {
        const char* name;
        // The label "open" covers frames 3 and 4, as "shut" begins at 5. From 1 the door jumps to
        // 3 and a frame later is on 4; from 4 it plays on to 5. A jump in the second case too
        // would give 4 again.
        int doorAt;  // where the door stands when the prank's frame 3 sends it on
        int doorAfterOneMore;
    } cases[] = {{"before the label", 1, 4}, {"past the label, still showing it", 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prank = {at(3, playOnFrom("door_mc", "open"))};
        door = {stopAt(1)};
        buildScene();
        // Placed by hand after the scene is built and left standing, so that only the prank's step
        // can set it going.
        clip("door_mc")->gotoAndStop(c.doorAt);
        playTo(3);
        playTo(2);
        EXPECT_EQ(clip("door_mc")->currentFrame(), c.doorAfterOneMore);
        EXPECT_TRUE(clip("door_mc")->isPlaying());
        stage->removeChild(level.get());
    }
}

TEST_F(ScriptClipTest, WalkerStepsGoToTheLevelWithTheClipAndAGuardThatFailsEndsTheFrame) {
    prank = {at(3, TAP_EFFECT), at(3, onlyIfFlag("armed")), call(3, "after")};
    buildScene();
    // Set after buildScene(), which makes the level this belongs to.
    level->guardsHold = false;
    playTo(3);
    // The expected text is built from the enum, as walkerStep() does it, so the test does not
    // depend on the numbers behind the names.
    const std::string tapEffect = std::to_string(static_cast<int>(ClipScript::Op::TapEffect));
    const std::string guard = std::to_string(static_cast<int>(ClipScript::Op::OnlyIfFlag));
    // The tap effect answers true and lets the frame reach the guard; the guard answers false, so
    // "after" is never called.
    EXPECT_EQ(level->calls, (std::vector<std::string>{"walker " + tapEffect + " from prank_mc",
                                                      "walker " + guard + " from prank_mc"}))
        << "nothing after the failed guard";
}

TEST_F(ScriptClipTest, APresenceGuardHoldsBackTheRestQuietly) {
    // At frame 3 the object is absent and "after" is held back; at frame 5 the lamp is there and
    // "lit" is called. The failed guard ends only its own frame's steps.
    prank = {at(3, onlyIfPresent("ghost_mc")), call(3, "after"), at(5, onlyIfPresent("lamp_mc")),
             call(5, "lit")};
    buildScene();
    playTo(5);
    // Neither guard appears in the list, so the clip settles a presence guard itself and does not
    // pass it to the level's walkerStep().
    EXPECT_EQ(level->calls, std::vector<std::string>{"lit"});
    EXPECT_FALSE(log.contains("ghost_mc")) << "a missing object is what the guard asks about, not a fault";
}

}  // namespace
