/*
 * Checks how a MovieClip moves its playhead, builds and kills children from timeline spans, and
 * orders frame scripts. A test source builds clips by symbol name, and their scripts write to one
 * shared trace, so most tests clear the trace, act, and compare it with an exact list. The
 * fixture's Main holds Kid clips, and both hold Leaf clips, which shows nesting in the trace.
 * Control enters in two ways: a direct goto, which runs the entered frame before it returns, and a
 * stage tick, which advances clips first and runs scripts afterwards. Later tests cover scripts
 * that jump, remove or kill clips while a tick is under way.
 */
#include "runtime/timeline/movie_clip.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/scope.h"
#include "runtime_fixture.h"

namespace {

using runtime::MovieClip;
using runtime::Span;
using runtime::SpanKey;
using runtime::Timeline;

using Trace = std::vector<std::string>;

// Makes clips of hand-built timelines; every clip records each frame script it runs as "<symbol> <frame>".
class TestSource : public runtime::InstanceSource, public std::enable_shared_from_this<TestSource> {
  public:
    std::map<std::string, std::shared_ptr<Timeline>> symbols;
    std::map<std::string, std::function<void(MovieClip&)>> extra;  // more scripts, as a class would add
    // Must be set before a clip is created, because the pointer is copied into each script. The
    // vector has to outlive the clips.
    Trace* trace = nullptr;

    std::shared_ptr<MovieClip> create(const std::string& symbol) const {
        auto clip = std::make_shared<MovieClip>();
        auto it = symbols.find(symbol);
        // An unknown symbol gives an empty clip with no timeline or scripts, not null.
        if (it == symbols.end()) return clip;
        for (int f = 1; f <= it->second->totalFrames; ++f) {
            Trace* t = trace;
            clip->addFrameScript(f, [t, symbol, f] { t->push_back(symbol + " " + std::to_string(f)); });
        }
        // Runs after the recorders are in place, and a script added for a frame replaces the one
        // already there. An extra script on Kid's frame 2 therefore means "Kid 2" is no longer
        // traced.
        if (auto e = extra.find(symbol); e != extra.end()) e->second(*clip);
        // The clip gets the source so that its spans can be turned into children through
        // makeInstance. shared_from_this() requires the source itself to be owned by a shared_ptr,
        // as the fixture does.
        clip->attachTimeline(it->second, shared_from_this());
        return clip;
    }
    std::shared_ptr<runtime::DisplayObject> makeInstance(const Span& span) const override {
        return create(span.symbol);
    }
};

Span span(int first, int last, std::string name, std::string symbol, std::vector<SpanKey> keys = {}) {
    Span s;
    s.first = first;
    s.last = last;
    s.name = std::move(name);
    s.symbol = std::move(symbol);
    // Without keys, the span gets a single default key on its first frame, so span(5, 10, ...) is
    // keyed at 5.
    s.keys = keys.empty() ? std::vector<SpanKey>{SpanKey{.frame = first}} : std::move(keys);
    return s;
}

class MovieClipTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        source = std::make_shared<TestSource>();
        source->trace = &trace;
        // Main: 10 frames; "bg" over all of them, "one" on 1-4, "two" on 5-10; labels a (3) and b (6).
        auto main = std::make_shared<Timeline>();
        // Between them the two Kid spans cover every frame without overlap. Crossing from 4 to 5
        // or back always ends one Kid and builds another, which appears in the trace as "Leaf 1",
        // "Kid 1".
        main->totalFrames = 10;
        main->labels = {{"a", 3}, {"b", 6}};
        main->spans = {span(1, 10, "bg", "Leaf"), span(1, 4, "one", "Kid"), span(5, 10, "two", "Kid")};
        source->symbols["Main"] = main;
        auto kid = std::make_shared<Timeline>();
        kid->totalFrames = 3;
        kid->spans = {span(1, 3, "inner", "Leaf")};
        source->symbols["Kid"] = kid;
        auto leaf = std::make_shared<Timeline>();
        // With a single frame, a Leaf traces only when it is built. Later ticks add no "Leaf 1",
        // so that entry marks a new instance.
        leaf->totalFrames = 1;
        source->symbols["Leaf"] = leaf;
    }
    // A clip made by code: frame 1's scripts have run when this returns.
    std::shared_ptr<MovieClip> make(const std::string& symbol) {
        // The clip is not on the stage yet, so ticks don't reach it until a test adds it. Its
        // trace already holds the frame 1 entries, which is why most tests clear the trace after
        // this.
        auto clip = source->create(symbol);
        clip->runInitialScripts();
        return clip;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) stage->frameTick();
    }
    static MovieClip* kid(MovieClip& clip, const char* name) { return clip.getChild<MovieClip>(name); }

    std::shared_ptr<TestSource> source;
    Trace trace;
};

TEST_F(MovieClipTest, MovesThePlayheadAndRunsOnlyTheEnteredFrame) {
    enum Op { StopAt, PlayAt, StopAtLabel, PlayAtLabel, Next, Prev };
    // A trace with "Leaf 1", "Kid 1" marks a move across the 4 to 5 border. From 1 to 4 the same
    // "one" stays, so only "Main 4" runs; from 5 back to 4 a new "one" is built. Frames jumped
    // over run nothing, and 99 is held at 10.
    const struct {
        const char* name;
        int start;  // reached with gotoAndStop before the call
        Op op;
        int frame;
        const char* label;
        int expectFrame;
        bool expectPlaying;
        Trace expectTrace;
    } cases[] = {
        {"label", 1, StopAtLabel, 0, "b", 6, false, {"Leaf 1", "Kid 1", "Main 6"}},
        {"number", 1, StopAt, 4, "", 4, false, {"Main 4"}},
        {"play to label", 1, PlayAtLabel, 0, "a", 3, true, {"Main 3"}},
        {"current frame stop", 4, StopAt, 4, "", 4, false, {}},
        {"current frame play", 4, PlayAt, 4, "", 4, true, {}},
        {"past the end", 1, StopAt, 99, "", 10, false, {"Leaf 1", "Kid 1", "Main 10"}},
        {"next", 4, Next, 0, "", 5, false, {"Leaf 1", "Kid 1", "Main 5"}},
        {"next at the end", 10, Next, 0, "", 10, false, {}},
        {"prev", 5, Prev, 0, "", 4, false, {"Leaf 1", "Kid 1", "Main 4"}},
        {"prev at frame 1", 1, Prev, 0, "", 1, false, {}},
        {"unknown label", 4, StopAtLabel, 0, "nope", 4, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = make("Main");
        clip->gotoAndStop(c.start);
        // Starts every case in the playing state, so a false expectPlaying proves that the call
        // stopped the clip. The unknown label leaves it playing.
        clip->play();
        trace.clear();
        logLines.clear();
        switch (c.op) {
            case StopAt:
                clip->gotoAndStop(c.frame);
                break;
            case PlayAt:
                clip->gotoAndPlay(c.frame);
                break;
            case StopAtLabel:
                clip->gotoAndStop(std::string_view(c.label));
                break;
            case PlayAtLabel:
                clip->gotoAndPlay(std::string_view(c.label));
                break;
            case Next:
                clip->nextFrame();
                break;
            case Prev:
                clip->prevFrame();
                break;
        }
        EXPECT_EQ(clip->currentFrame(), c.expectFrame);
        EXPECT_EQ(clip->isPlaying(), c.expectPlaying);
        EXPECT_EQ(trace, c.expectTrace);
        // Logs are cleared just before the call. Only the unknown label writes a line; running
        // past either end is silent.
        EXPECT_EQ(logLines.size(), std::string(c.label) == "nope" ? 1u : 0u);
    }
}

TEST_F(MovieClipTest, LabelsReadTheLatestAtOrBeforeTheFrame) {
    auto clip = make("Main");
    const struct {
        int frame;
        const char* label;
        const char* frameLabel;
    } cases[] = {{1, "", ""}, {2, "", ""}, {3, "a", "a"}, {5, "a", ""}, {6, "b", "b"}, {10, "b", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        clip->gotoAndStop(c.frame);
        // At frame 5 the current label is still "a", set at 3, while the frame's own label is
        // empty. Before frame 3 both are empty.
        EXPECT_EQ(clip->currentLabel(), c.label);
        EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel);
    }
}

TEST_F(MovieClipTest, CodeMadeClipRunsFrameOneBeforeCreateReturnsAndPlaysFromTheFirstTick) {
    auto clip = make("Kid");
    EXPECT_EQ(trace, (Trace{"Leaf 1", "Kid 1"}));
    stage->addChild(clip);
    tick();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(trace, (Trace{"Leaf 1", "Kid 1", "Kid 2"}));
}

TEST_F(MovieClipTest, PlayingWrapsToFrameOneAndRunsItAgainButPlayNeverRerunsTheCurrentFrame) {
    auto clip = make("Kid");
    stage->addChild(clip);
    clip->stop();
    trace.clear();
    clip->play();
    EXPECT_TRUE(trace.empty());
    // Three ticks on a three-frame clip go 1 to 2, 3 and back to 1, and the wrap runs frame 1's
    // script again.
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(trace, (Trace{"Kid 2", "Kid 3", "Kid 1"}));
    clip->stop();
    tick();
    clip->play();
    // Still the three entries from before: neither the tick while stopped nor the later play() ran
    // anything.
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, SpanKeepsItsInstanceAndStateUntilLeftThenAFreshOneIsBuilt) {
    auto clip = make("Main");
    stage->addChild(clip);
    auto bg = clip->getChildByName("bg")->self();
    // Holding shared pointers keeps the old instances readable after their span ends. It also
    // means a new clip can't reuse the old address, so comparing pointers below is a true test of
    // identity.
    auto one = std::static_pointer_cast<MovieClip>(clip->getChildByName("one")->self());
    bg->setVisible(false);
    one->stop();
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->getChildByName("one"), one.get());
    EXPECT_FALSE(one->isPlaying());
    clip->gotoAndStop(7);
    EXPECT_EQ(clip->getChildByName("bg"), bg.get());
    EXPECT_FALSE(bg->visible());
    EXPECT_EQ(clip->getChildByName("one"), nullptr);
    EXPECT_TRUE(one->isDead());
    // Death reaches down the tree, yet the dead clip keeps its children, so "inner" can still be
    // found by name.
    auto* inner = kid(*one, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->isDead());
    clip->gotoAndStop(2);
    auto* fresh = kid(*clip, "one");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, one.get());
    // The stop() made on the old instance is not carried over: the new one starts out playing.
    EXPECT_TRUE(fresh->isPlaying());
    // Depth order holds: bg below one.
    EXPECT_LT(clip->getChildIndex(bg.get()), clip->getChildIndex(fresh));
}

// Programmer mistakes are refused, and in the builds the tests run each is one error line naming the
// object by its path.
TEST_F(MovieClipTest, ProgrammerMistakesAreRefusedWithOneErrorLineNamingTheObject) {
    allowedErrors.push_back("contract: ");
    auto clip = make("Main");
    // Error lines name an object by its path, so the name set here gives "main" and, for the
    // child, "main.two".
    clip->setName("main");
    stage->addChild(clip);
    auto one = std::static_pointer_cast<MovieClip>(clip->getChildByName("one")->self());
    clip->gotoAndStop(5);  // "one" dies with its span
    ASSERT_TRUE(one->isDead());
    // Each case pairs the wrong call with a check that the state did not change. Frame 0 is
    // refused outright and the clip stays at 5, unlike a frame past the end, which is held at the
    // last one.
    const struct {
        const char* name;
        std::function<void()> mistake;
        std::function<bool()> refused;
        const char* names;  // in the error line
    } cases[] = {
        {"a child added to itself", [&] { clip->addChild(clip); },
         [&] { return clip->parent() == stage.get(); }, "main added to itself"},
        {"a clip added to its own descendant", [&] { kid(*clip, "two")->addChild(clip); },
         [&] { return clip->parent() == stage.get(); }, "main.two"},
        {"a goto to frame 0", [&] { clip->gotoAndStop(0); }, [&] { return clip->currentFrame() == 5; },
         "main: goto frame 0"},
        {"a listener on a dead clip",
         [&] { one->addEventListener("custom", runtime::Listener([](runtime::Event&) {})); },
         [&] { return !one->hasEventListener("custom"); }, "on a dead object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errorLines.clear();
        c.mistake();
        EXPECT_TRUE(c.refused());
#ifdef RUMBLETON_CONTRACTS
        // The error line is checked only when the contract macro is defined. The refusal above is
        // checked in every build.
        ASSERT_EQ(errorLines.size(), 1u);
        EXPECT_NE(errorLines[0].find(c.names), std::string::npos) << errorLines[0];
#endif
    }
}

TEST_F(MovieClipTest, DeadClipNeverRunsScriptsEvenWhenCodeAddsItAgain) {
    auto clip = make("Main");
    stage->addChild(clip);
    auto one = std::static_pointer_cast<MovieClip>(clip->getChildByName("one")->self());
    // Added while the clip is alive, on all three of its frames, so whichever frame it might run
    // after death would leave a mark.
    for (int f = 1; f <= 3; ++f) one->addFrameScript(f, [this] { trace.push_back("dead ran"); });
    clip->gotoAndStop(5);
    ASSERT_TRUE(one->isDead());
    trace.clear();
    stage->addChild(one);
    one->play();
    one->gotoAndStop(3);
    tick(2);
    EXPECT_EQ(one->currentFrame(), 1);
    // Looks for one entry instead of comparing the whole trace, because Main's living child "two"
    // keeps playing and adds its own lines.
    for (auto& line : trace) EXPECT_NE(line, "dead ran");
}

TEST_F(MovieClipTest, GotoBuildsNewChildrenChildFirstBeforeTheEnteredFrameScript) {
    auto clip = make("Main");
    trace.clear();
    clip->gotoAndStop(5);
    // Kid's own child "inner" (a Leaf) runs frame 1 before Kid, and Kid before Main's frame 5.
    EXPECT_EQ(trace, (Trace{"Leaf 1", "Kid 1", "Main 5"}));
    auto* two = kid(*clip, "two");
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two->getChildByName("inner"), nullptr);
}

TEST_F(MovieClipTest, TickAdvancesFirstThenRunsScriptsParentBeforeChild) {
    auto clip = make("Main");
    stage->addChild(clip);
    clip->gotoAndPlay(4);
    std::vector<std::string> seen;
    clip->addEventListener(
        runtime::Event::ENTER_FRAME, runtime::Listener([&](runtime::Event&) {
            // The listener sees the state between advancing and scripts: "two" already exists at
            // frame 1 although the trace is still empty. A 0 would mean the child was not built
            // yet.
            auto* two = kid(*clip, "two");
            seen.push_back("enterFrame two at " + std::to_string(two ? two->currentFrame() : 0));
        }));
    trace.clear();
    tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"enterFrame two at 1"}));
    EXPECT_EQ(trace, (Trace{"Main 5", "Kid 1", "Leaf 1"}));
    // The child made by that tick did not advance in it; it does in the next one.
    tick();
    EXPECT_EQ(kid(*clip, "two")->currentFrame(), 2);
}

TEST_F(MovieClipTest, ScriptThatJumpsItsOwnerRunsTheNewFrameAtOnceAndSkipsThePending) {
    auto clip = make("Main");
    stage->addChild(clip);
    // Replaces the recorder on frame 2, so the trace has "jump" where "Main 2" would be.
    clip->addFrameScript(2, [&] {
        trace.push_back("jump");
        clip->gotoAndStop("b");
        trace.push_back("after jump at " + std::to_string(clip->currentFrame()));
    });
    trace.clear();
    tick();
    // The goto runs frame 6 and its new children inside the call, before "after jump". "Kid 2" is
    // absent: the old "one" had entered frame 2 in this tick, but its span ended before its
    // script's turn.
    EXPECT_EQ(trace, (Trace{"jump", "Leaf 1", "Kid 1", "Main 6", "after jump at 6"}));
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, ParentScriptMovingAChildEarlierInTheTickSkipsTheChildsPendingScript) {
    auto clip = make("Main");
    stage->addChild(clip);
    auto* one = kid(*clip, "one");
    clip->addFrameScript(2, [&] { kid(*clip, "one")->gotoAndStop(3); });
    trace.clear();
    tick();  // Main enters 2, Kid enters 2; Main's script sends Kid to 3 first
    // "Kid 3" ran inside the parent's goto. The pending "Kid 2" is dropped because the child has
    // left that frame, and frame 3 does not run a second time.
    EXPECT_EQ(trace, (Trace{"Kid 3"}));
    EXPECT_EQ(one->currentFrame(), 3);
}

TEST_F(MovieClipTest, ScriptThatRemovesItsOwnParentGoesOnSafely) {
    source->extra["Kid"] = [this](MovieClip& self) {
        // The script keeps a plain pointer. A shared one, stored in the clip's own script, would
        // form a cycle and keep the clip alive for good.
        MovieClip* me = &self;
        self.addFrameScript(2, [this, me] {
            auto* main = me->parent();
            stage->removeChild(main);  // the stage held main's last reference
            me->stop();
            trace.push_back(me->stage() ? "on stage" : "off stage");
        });
    };
    auto clip = make("Main");
    stage->addChild(clip);
    std::weak_ptr<MovieClip> weak = clip;
    // From here only the stage owns Main, so the removal in the script gives up its last lasting
    // reference while a tick is running. Kid must stay usable until its script returns.
    clip.reset();
    tick();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(trace.back(), "off stage");
    // One more tick shows that the stage holds on to nothing of the removed clips.
    tick();
}

TEST_F(MovieClipTest, ScriptWhoseCallSendsItsParentAwayEndsInADeadClipThatDoesNothingMore) {
    // Applies to each Kid made from now on, "two" included, not only to the instance that gets
    // killed.
    source->extra["Kid"] = [this](MovieClip& self) {
        MovieClip* me = &self;
        self.addFrameScript(2, [this, me] {
            static_cast<MovieClip*>(me->parent())->gotoAndStop(5);  // the owner's call ends this span
            // By now the clip is dead, so neither this goto nor play() has any effect: it stays on
            // frame 2 and is not playing, though it was before the call.
            me->gotoAndStop(3);
            me->play();
            trace.push_back(me->isDead() && me->currentFrame() == 2 && !me->isPlaying() ? "dead and still"
                                                                                        : "still alive");
        });
    };
    auto clip = make("Main");
    stage->addChild(clip);
    trace.clear();
    tick();
    // Must be read before the ticks below. There the living "two" reaches its own frame 2 and runs
    // the same script, which adds "still alive".
    EXPECT_EQ(trace.back(), "dead and still");
    EXPECT_EQ(clip->currentFrame(), 5);
    tick(3);
}

TEST_F(MovieClipTest, ClipsOffTheStageDoNotAdvanceAndResumeWhenAddedAgain) {
    auto clip = make("Kid");
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    stage->addChild(clip);
    tick();
    EXPECT_EQ(clip->currentFrame(), 2);
    // Only the stage's hold ends; the test's own pointer keeps the clip. It waits on frame 2 and
    // goes on to 3 after it is added again.
    stage->removeChild(clip.get());
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    stage->addChild(clip);
    tick();
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(MovieClipTest, CodeAddedChildrenAreNeverTouchedAndTimelineInstancesStayBelowThem) {
    auto clip = make("Main");
    auto mine = sprite("mine");
    clip->addChild(mine);
    // Going to 5 and back builds a new "two" and then a new "one". Both are placed under the
    // code-added sprite, which keeps the last index.
    clip->gotoAndStop(5);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->getChildByName("mine"), mine.get());
    EXPECT_EQ(clip->getChildIndex(mine.get()), clip->numChildren() - 1);
    // A timeline instance that code takes away is not replaced while its span lasts, nor killed at its end.
    auto one = std::static_pointer_cast<MovieClip>(clip->getChildByName("one")->self());
    // Adding it to the stage takes it out of Main. The timeline then gives it up: frame 3, inside
    // the span, builds no substitute, and frame 6, past its end, leaves it alive on the stage.
    stage->addChild(one);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->getChildByName("one"), nullptr);
    clip->gotoAndStop(6);
    EXPECT_FALSE(one->isDead());
    EXPECT_EQ(one->parent(), stage.get());
}

TEST_F(MovieClipTest, EndingAScopeDropsItsFrameScripts) {
    auto clip = make("Kid");
    stage->addChild(clip);
    runtime::ScopeId module = runtime::newScope();
    {
        runtime::ScopeGuard guard(module);
        // The script belongs to the scope that is current when it is added. It also takes the
        // place of the "Kid 2" recorder, so once the scope ends, frame 2 has nothing to run and
        // the trace stays empty.
        clip->addFrameScript(2, [&] { trace.push_back("module script"); });
    }
    runtime::endScope(module);
    trace.clear();
    tick();
    EXPECT_TRUE(trace.empty());
}

TEST_F(MovieClipTest, TweensInterpolateAndTheTimelineWritesOnlyWhatItChanges) {
    auto t = std::make_shared<Timeline>();
    t->totalFrames = 6;
    // Makes the playhead halt on frame 6 instead of wrapping to 1.
    t->stops = {6};
    t->spans = {span(1, 6, "ball", "Leaf",
                     {SpanKey{.frame = 1, .x = 0, .alpha = 0, .tween = true},
                      SpanKey{.frame = 5, .x = 100, .rotation = 90, .alpha = 1}}),
                span(1, 6, "wall", "Leaf", {SpanKey{.frame = 1, .x = 7}})};
    source->symbols["Tweened"] = t;
    auto clip = make("Tweened");
    stage->addChild(clip);
    auto* wall = clip->getChildByName("wall");
    // Overrides the 7 from the wall's only key. As no later key changes the wall, the 300 must
    // survive every goto, and since its span covers all six frames the pointer stays valid.
    wall->setX(300);
    // Keys at 1 and 5 lie four frames apart, so frame 2 is a quarter of the way: x 25, rotation
    // 22.5, alpha 0.25. Key 5 does not tween, so frame 6 holds its values.
    const struct {
        int frame;
        double x, rotation, alpha;
    } cases[] = {{1, 0, 0, 0}, {2, 25, 22.5, 0.25}, {3, 50, 45, 0.5}, {5, 100, 90, 1}, {6, 100, 90, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        clip->gotoAndStop(c.frame);
        auto* ball = clip->getChildByName("ball");
        EXPECT_DOUBLE_EQ(ball->x(), c.x);
        EXPECT_DOUBLE_EQ(ball->rotation(), c.rotation);
        EXPECT_DOUBLE_EQ(ball->alpha(), c.alpha);
        EXPECT_EQ(wall->x(), 300);
    }
    clip->gotoAndPlay(1);
    // Five ticks reach frame 6. The sixth would wrap to 1 if the stop had not taken effect.
    tick(6);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
}

}  // namespace
