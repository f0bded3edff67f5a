// A whole level as one timeline stepped by taps: the stops hold it, the sound and event frames fire as it
// passes them, and a tap while it plays changes nothing.
#include "games/common/level_timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/sprite.h"
#include "tests/games/common/library_scene_test.h"

namespace {

// Frames count from 1. The stop on 1 makes the clip wait for its first tap, and the stop on 10 is
// also its last frame.
constexpr int STOPS[] = {1, 4, 10};
constexpr common::TimelineSound SOUNDS[] = {{6, "pop"}};
// Two events on one frame, and one on a stop frame.
constexpr common::TimelineEvent EVENTS[] = {{7, "first"}, {7, "second"}, {10, "levelOver"}};

class LevelTimelineTest : public LibrarySceneTest {
  protected:
    void SetUp() override {
        loadLibrary(
            R"({"symbols": {"LevelUI_0": {"frames": 10, "layers": [[{"place": {"rect": [0, 0, 10, 10],
                "fill": "#ffffff"}}]]}}, "sounds": {"pop": {"parts": [{"kind": "tone", "pitch": 440,
                "durationMs": 2000}]}}})");
        // Bound before create() below, which finds the class by the symbol's name.
        library->classes().bind(common::LevelTimeline::className(0), [] {
            return std::make_shared<common::LevelTimeline>(common::LevelTimelineDef{STOPS, SOUNDS, EVENTS});
        });
        holder = std::make_shared<runtime::Sprite>();
        stage->addChild(holder);
        clip = library->create<common::LevelTimeline>("LevelUI_0");
        ASSERT_NE(clip, nullptr);
        holder->addChild(clip);
        for (const char* type : {"first", "second", "levelOver"}) {
            // One entry joins type, frame and playing state, so a single comparison checks the
            // order, the place and whether the clip had stopped.
            clip->addEventListener(type, runtime::Listener([this](runtime::Event& e) {
                                       heard.push_back(e.type() + "@" + std::to_string(clip->currentFrame()) +
                                                       (clip->isPlaying() ? " playing" : " stopped"));
                                   }));
            // The holder is the clip's parent, the first to hear an event that bubbled.
            holder->addEventListener(
                type, runtime::Listener([this](runtime::Event& e) { heardAbove.push_back(e.type()); }));
        }
    }
    void dropScene() override {
        clip.reset();
        holder.reset();
    }

    std::shared_ptr<runtime::Sprite> holder;
    std::shared_ptr<common::LevelTimeline> clip;
    std::vector<std::string> heard;
    std::vector<std::string> heardAbove;
};

TEST_F(LevelTimelineTest, EachTapPlaysOnToTheNextStopAndTheFramesFireOnTheWay) {
    EXPECT_EQ(common::LevelTimeline::className(6), "LevelUI_6");
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 1) << "waits for the first tap";
    EXPECT_FALSE(clip->isPlaying());

    clip->playOn();
    frames(1);
    // 1 + 2 frames lead from frame 1 to 4. A second tap that added a step or dropped the stop
    // would carry the clip past it.
    clip->playOn();  // while playing: the same pace, and no skipped stop
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 4);
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 4);
    // The sound belongs to frame 6, which has not been reached.
    EXPECT_FALSE(listed("pop"));

    clip->playOn();
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 6);
    // The tone lasts 2000 ms, so it is still listed here.
    EXPECT_TRUE(listed("pop"));
    frames(4);
    EXPECT_EQ(clip->currentFrame(), 10);
    frames(10);
    EXPECT_EQ(clip->currentFrame(), 10) << "the last frame holds; it never wraps";
    // Events on the same frame come in table order. On frame 10 the stop has already taken hold
    // when levelOver is heard, so a listener finds the clip standing still.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first@7 playing", "second@7 playing", "levelOver@10 stopped"}));
    EXPECT_TRUE(heardAbove.empty()) << "the events do not bubble";
}

}  // namespace
