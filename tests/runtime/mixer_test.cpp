/*
 * Drives a Mixer from a hand-advanced Clock and checks both sides of it: channel state (position,
 * playing, completion) and the samples it renders. The two sides move separately: advancing the
 * clock changes positions and fires completions at once, while sound comes out only when a test
 * mixes the frames that have become due. Tests therefore play, advance, then render, and read a
 * sample at a given millisecond. Constant and ramp sounds make the expected value plain arithmetic
 * on 16-bit levels divided by 32768. The last tests cover scopes, partial rendering and a channel
 * that outlives its mixer.
 */
#include "runtime/audio/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace runtime {
namespace {

// The cast rounds down. With 441 frames to 10 ms, 50 ms gives exactly 2205, while 49 ms gives
// 2160.9 and so 2160.
std::size_t framesIn(double ms) {
    return static_cast<std::size_t>(ms * SAMPLE_RATE / 1000.0);
}

// A sound whose every sample is the same, so the output shows how many channels play and how loud.
std::shared_ptr<const PcmSound> flat(double ms, std::int16_t level = 8192) {
    // The default level 8192 is a quarter of full scale, 8192 / 32768 = 0.25, which leaves room to
    // add channels before the output clips.
    auto s = std::make_shared<PcmSound>();
    s->samples.assign(framesIn(ms), level);
    return s;
}

// A sound whose sample i is i, so the output shows which part of it plays.
std::shared_ptr<const PcmSound> ramp(double ms) {
    auto s = std::make_shared<PcmSound>();
    // The index has to fit in 16 bits, so a ramp stays exact up to 32768 samples, about 743 ms.
    // The 500 ms used below needs 22050.
    for (std::size_t i = 0; i < framesIn(ms); ++i) s->samples.push_back(static_cast<std::int16_t>(i));
    return s;
}

class MixerTest : public ::testing::Test {
  protected:
    // Renders what the clock has made due, as a device would.
    std::vector<float> render() {
        // Mixing uses up the due frames, so consecutive renders join without overlap, and index 0
        // of a result is the moment where the previous render ended.
        std::vector<float> out(static_cast<std::size_t>(mixer.framesDue()));
        mixer.mix(out.data(), out.size());
        return out;
    }
    // Milliseconds count from the start of this render, not from the clock's zero. The checked
    // at() throws if a test asks for a time it has not rendered.
    static float at(const std::vector<float>& out, double ms) { return out.at(framesIn(ms)); }

    // Declared before the mixer, which is built from it. Members are destroyed in reverse order,
    // so the clock also outlives the mixer.
    Clock clock;
    Mixer mixer{clock};
};

TEST_F(MixerTest, PositionAndCompletionFollowTheClock) {
    auto channel = mixer.play(flat(1000));
    ASSERT_TRUE(channel);
    std::vector<double> completedAt;
    channel->onComplete([&] { completedAt.push_back(clock.nowMs()); });
    clock.advance(250);
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    // 250 + 749 = 999 ms, one short of the end, so the next single millisecond must complete the
    // sound.
    clock.advance(749);
    EXPECT_TRUE(completedAt.empty());
    EXPECT_TRUE(channel->isPlaying());
    clock.advance(1);
    EXPECT_EQ(completedAt, std::vector<double>{1000});
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(mixer.playingCount(), 0);
    // Time beyond the end neither moves the position past the sound's length nor fires the
    // callback again.
    clock.advance(500);
    EXPECT_DOUBLE_EQ(channel->position(), 1000);
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(MixerTest, PlaysFromAStartPosition) {
    clock.advance(50);
    auto channel = mixer.play(ramp(500), 100);
    bool completed = false;
    channel->onComplete([&] { completed = true; });
    clock.advance(100);
    EXPECT_DOUBLE_EQ(channel->position(), 200);
    auto out = render();
    EXPECT_EQ(at(out, 0), 0);  // before the play
    EXPECT_EQ(at(out, 49), 0);
    EXPECT_FLOAT_EQ(at(out, 50), framesIn(100) / 32768.0f);  // the sound's 100 ms mark, when it was played
    // Started at 100 of 500 ms, the sound has 400 ms to run: 100 + 299 leaves one.
    clock.advance(299);
    EXPECT_FALSE(completed);
    clock.advance(1);
    EXPECT_TRUE(completed);
}

TEST_F(MixerTest, StartPositionsOutsideTheSound) {
    auto before = mixer.play(flat(300), -40);
    EXPECT_DOUBLE_EQ(before->position(), 0);

    // Past the end: completes, but on the clock, so a callback set after play still hears it.
    auto past = mixer.play(flat(300), 900);
    bool completed = false;
    past->onComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    // No time passes here. Running what is already due is enough to complete the sound, and its
    // position reads 300, the length, rather than 900.
    clock.runDue();
    EXPECT_TRUE(completed);
    EXPECT_DOUBLE_EQ(past->position(), 300);
    EXPECT_TRUE(before->isPlaying());
}

TEST_F(MixerTest, StopKeepsThePositionAndDropsTheCompletion) {
    auto channel = mixer.play(flat(1000));
    bool completed = false;
    channel->onComplete([&] { completed = true; });
    clock.advance(400);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(mixer.playingCount(), 0);
    clock.advance(1000);
    EXPECT_DOUBLE_EQ(channel->position(), 400);
    EXPECT_FALSE(completed);
    channel->stop();  // twice is harmless

    // Rendering runs behind the clock: the 400 ms before the stop are still heard, nothing after.
    auto out = render();
    EXPECT_GT(at(out, 399), 0);
    EXPECT_EQ(at(out, 400), 0);
    EXPECT_EQ(at(out, 900), 0);
}

TEST_F(MixerTest, ChannelsAddUpAndClipAtFullScale) {
    mixer.play(flat(100, 8192));
    mixer.play(flat(100, 8192));
    clock.advance(100);
    auto out = render();
    EXPECT_FLOAT_EQ(at(out, 50), 0.5f);

    // The first pair lasted exactly 100 ms and is over, so only this pair sounds: 60000 / 32768 is
    // about 1.83 and is held at 1.
    mixer.play(flat(100, 30000));
    mixer.play(flat(100, 30000));
    clock.advance(100);
    out = render();
    EXPECT_FLOAT_EQ(at(out, 50), 1.0f);
}

TEST_F(MixerTest, VolumeZeroSilencesEverythingButTimeGoesOn) {
    auto music = mixer.play(flat(1000));
    mixer.play(flat(1000, -8192));
    // The three levels add up to 8192 - 8192 + 12000 = 12000, so silence can't come from channels
    // cancelling out.
    mixer.play(flat(1000, 12000));
    mixer.setVolume(0);
    clock.advance(200);
    for (float v : render()) ASSERT_EQ(v, 0.0f);
    EXPECT_DOUBLE_EQ(music->position(), 200);

    mixer.setVolume(1);
    music->setVolume(0.5);
    clock.advance(100);
    auto out = render();
    EXPECT_FLOAT_EQ(at(out, 50), (4096 - 8192 + 12000) / 32768.0f);

    // The mixer's volume multiplies the channel's own: halving the whole sum is the same as
    // dividing by 65536.
    mixer.setVolume(0.5);
    clock.advance(100);
    out = render();
    EXPECT_FLOAT_EQ(at(out, 50), (4096 - 8192 + 12000) / 65536.0f);
}

TEST_F(MixerTest, ChannelLimit) {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < Mixer::MAX_CHANNELS; ++i) {
        channels.push_back(mixer.play(flat(1000, 100)));
        ASSERT_TRUE(channels.back()) << i;
    }
    EXPECT_FALSE(mixer.play(flat(1000)));
    // Stopping frees the place at once, with no clock step or render between. Exactly one new
    // sound fits, and the next is refused.
    channels[5]->stop();
    channels[5] = mixer.play(flat(1000, 100));
    EXPECT_TRUE(channels[5]);
    EXPECT_FALSE(mixer.play(flat(1000)));
    EXPECT_FALSE(mixer.play(nullptr));

    // Stop and replay far more often than there are channels before anything renders: the stopped passes
    // still owe their first 10 ms to the output.
    clock.advance(10);
    for (int i = 0; i < 100; ++i) {
        auto& c = channels[static_cast<std::size_t>(i % 10)];
        c->stop();
        c = mixer.play(flat(1000, 100));
        ASSERT_TRUE(c) << i;
    }
    clock.advance(10);
    auto out = render();
    // At 5 ms the 32 passes begun at time 0 sound, though ten were stopped later. At 15 ms their
    // replacements do. Replays stopped at the instant they began add nothing.
    EXPECT_FLOAT_EQ(at(out, 5), 32 * 100 / 32768.0f);
    EXPECT_FLOAT_EQ(at(out, 15), 32 * 100 / 32768.0f);
}

TEST_F(MixerTest, CompletionThatPlaysAgainLoopsWithoutAGap) {
    auto sound = flat(250, 1000);
    std::shared_ptr<SoundChannel> current;
    int passes = 0;
    // Captured by reference because the function hands itself on as the next callback, so it must
    // stay alive while the clock advances.
    std::function<void()> loop = [&] {
        ++passes;
        current = mixer.play(sound);
        current->onComplete(loop);
    };
    for (int i = 0; i < Mixer::MAX_CHANNELS - 1; ++i) mixer.play(flat(5000, 100));
    loop();  // takes the last free channel, so each pass must find the one its predecessor freed
    clock.advance(1000);
    // Passes start at 0, 250, 500, 750 and 1000 ms. Each begins at its own due time inside the
    // single advance, otherwise the position at 1000 would not be 0.
    EXPECT_EQ(passes, 5);
    EXPECT_DOUBLE_EQ(current->position(), 0);
    clock.advance(100);
    EXPECT_DOUBLE_EQ(current->position(), 100);

    auto out = render();
    ASSERT_EQ(out.size(), framesIn(1100));
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], (31 * 100 + 1000) / 32768.0f) << i;
}

TEST_F(MixerTest, EndingAScopeStopsItsChannels) {
    ScopeId module = newScope();
    std::shared_ptr<SoundChannel> music, effect;
    bool moduleCompleted = false;
    {
        ScopeGuard guard(module);
        music = mixer.play(flat(1000));
        effect = mixer.play(flat(300));
        effect->onComplete([&] { moduleCompleted = true; });
    }
    auto hub = mixer.play(flat(1000));
    EXPECT_EQ(music->scope(), module);
    clock.advance(100);
    // A channel belongs to the scope that was current at play. Ending it stops both module
    // channels at 100 ms, and the hub's, played outside the guard, goes on.
    endScope(module);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(hub->isPlaying());
    EXPECT_EQ(mixer.playingCount(), 1);
    clock.advance(1000);
    EXPECT_FALSE(moduleCompleted);
    EXPECT_DOUBLE_EQ(music->position(), 100);
}

TEST_F(MixerTest, CompletionRunsInThePlayingScope) {
    ScopeId module = newScope();
    ScopeId seen = 0;
    {
        ScopeGuard guard(module);
        // The returned channel is dropped straight away, so the completion must not depend on the
        // caller keeping it. The guard has also ended before the clock fires it.
        mixer.play(flat(100))->onComplete([&] { seen = currentScope(); });
    }
    clock.advance(100);
    EXPECT_EQ(seen, module);
}

TEST_F(MixerTest, RendersOnlyWhatTheClockMadeDue) {
    clock.advance(10);
    EXPECT_EQ(mixer.framesDue(), 441);
    std::vector<float> out(441);
    mixer.mix(out.data(), 200);
    EXPECT_EQ(mixer.framesDue(), 241);
    // Skipping uses up due frames without output: 441 - 200 - 241 = 0.
    mixer.skip(241);
    EXPECT_EQ(mixer.framesDue(), 0);
}

TEST(MixerLifetimeTest, ChannelOutlivesItsMixer) {
    Clock clock;
    std::shared_ptr<SoundChannel> channel;
    bool completed = false;
    {
        Mixer mixer(clock);
        channel = mixer.play(flat(1000));
        channel->onComplete([&] { completed = true; });
        clock.advance(300);
    }
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), 300);
    channel->stop();
    channel->setVolume(0.5);
    // The clock is still alive and passes the sound's 1000 ms end, so a completion left behind by
    // the mixer would fire here.
    clock.advance(2000);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace runtime
