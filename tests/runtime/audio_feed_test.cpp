/*
 * Plays sounds of one constant level into a mixer whose clock is moved by hand, then checks the
 * samples the feed hands on and the frames left due under two audio devices. At 44100 frames a
 * second, 10 ms is 441 frames. In the feed tests pump() moves the frames due into a ring and
 * read() takes them out, behind the 1000 frames of silence it starts with.
 */
#include "runtime/audio/audio_feed_internal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/audio/sdl_audio_device.h"
#include "runtime/audio/silent_audio_device.h"
#include "runtime/core/log.h"

namespace runtime {
namespace {

// The default level comes out as 8192 / 32768 = 0.25, which a float holds exactly, so the tests
// can compare with EXPECT_EQ.
std::shared_ptr<const PcmSound> flat(std::size_t frames, std::int16_t level = 8192) {
    auto s = std::make_shared<PcmSound>();
    s->samples.assign(frames, level);
    return s;
}

class AudioFeedTest : public ::testing::Test {
  protected:
    std::vector<float> drain(std::size_t frames) {
        // No sample is -2, so a place that read() left unwritten cannot pass for silence.
        std::vector<float> out(frames, -2.0f);
        feed.read(out.data(), out.size());
        return out;
    }

    Clock clock;
    Mixer mixer{clock};
    AudioFeed feed{mixer, AudioFeed::Settings{.targetFrames = 1000, .maxFrames = 4000}};
};

TEST_F(AudioFeedTest, SoundsReachTheDeviceAfterTheTargetDelay) {
    clock.advance(10);  // 441 frames of silence before the play
    mixer.play(flat(882));
    clock.advance(20);
    feed.pump();
    auto out = drain(1000 + 441 + 882 + 100);
    EXPECT_EQ(out[1000 + 440], 0.0f);
    EXPECT_EQ(out[1000 + 441], 0.25f);
    EXPECT_EQ(out[1000 + 441 + 881], 0.25f);
    EXPECT_EQ(out[1000 + 441 + 882], 0.0f);  // ran dry: silence, not stale samples
}

TEST_F(AudioFeedTest, AStalledDeviceStaysOnTheClock) {
    // That is 220500 frames, far more than the 4000 the ring may hold.
    clock.advance(5000);  // nobody drained the ring meanwhile
    mixer.play(flat(441));
    clock.advance(10);
    feed.pump();
    EXPECT_EQ(feed.buffered(), 4000u);
    EXPECT_EQ(mixer.framesDue(), 0);
    // What stayed is the newest audio, so the sound just played is the last thing queued.
    auto out = drain(4000);
    EXPECT_EQ(out[4000 - 442], 0.0f);
    EXPECT_EQ(out[4000 - 441], 0.25f);
    EXPECT_EQ(out[3999], 0.25f);
}

TEST_F(AudioFeedTest, AnEmptiedRingIsToppedUpWithSilence) {
    drain(1000);
    feed.pump();
    EXPECT_EQ(feed.buffered(), 1000u);
    clock.advance(10);
    feed.pump();
    EXPECT_EQ(feed.buffered(), 1441u);
    // 441 is below 500, so pump() adds 559 frames of silence; the 1441 before needed none.
    drain(1000);  // 441 left: under half the target
    feed.pump();
    EXPECT_EQ(feed.buffered(), 1000u);
}

TEST(AudioDeviceTest, SilentDeviceKeepsTheMixerCurrent) {
    Clock clock;
    Mixer mixer(clock);
    auto device = makeSilentAudioDevice(mixer);
    auto channel = mixer.play(flat(44100));
    clock.advance(500);
    clock.runDue();  // the device renders from a clock poller
    EXPECT_EQ(mixer.framesDue(), 0);
    EXPECT_DOUBLE_EQ(channel->position(), 500);
    device.reset();
    clock.advance(10);
    EXPECT_EQ(mixer.framesDue(), 441);
}

TEST(AudioDeviceTest, SdlDeviceOpensAndClosesOnTheDummyDriver) {
    Clock clock;
    Mixer mixer(clock);
    std::vector<std::string> lines;
    auto previous = setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    auto device = openSdlAudioDevice(mixer);
    // The sink writes to a local vector, so it is put back before the test can return, also by the
    // skip below.
    setLogSink(previous);
    if (!device) GTEST_SKIP() << (lines.empty() ? "no audio device" : lines.front());
    mixer.play(flat(44100));
    clock.advance(100);
    clock.runDue();
    EXPECT_EQ(mixer.framesDue(), 0);
    device.reset();
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace runtime
