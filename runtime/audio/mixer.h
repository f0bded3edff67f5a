#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/audio/pcm_sound.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"

namespace runtime {

class Mixer;

// One playing pass of a sound. Its position and completion follow the mixer's clock, whether or not any
// device renders the audio.
class SoundChannel {
    struct Token {
        explicit Token() = default;
    };

  public:
    SoundChannel(Token, Mixer* mixer, std::shared_ptr<const PcmSound> sound, double startMs, double volume);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Ms into the sound; after stop() it stays where it stopped, after completion it is the sound's length.
    double position() const;
    bool isPlaying() const { return _playing; }
    // Ends the pass; the completion callback is dropped and never runs.
    void stop();
    // Runs once, as a clock task at the instant the sound ends (in the scope that played it). Replaces an
    // earlier callback.
    void onComplete(std::function<void()> callback);
    void setVolume(double volume);  // 0..1
    double volume() const { return _volume; }
    ScopeId scope() const { return _scope; }

  private:
    friend class Mixer;
    Mixer* _mixer;
    std::shared_ptr<const PcmSound> _sound;
    double _startMs;
    double _volume;
    std::int64_t _startUs = 0;
    double _stoppedAtMs = 0;
    bool _playing = true;
    ScopeId _scope;
    TaskId _completionTask = 0;
    int _voice = -1;
    std::function<void()> _onComplete;
};

// Plays sounds on a clock and renders them on request. Rendering follows the clock's timeline: the output
// frame for a clock instant is fixed, so a device that renders what is due (framesDue, then mix) hears each
// sound from the instant it was played, and work done at one clock instant never races the audio.
// Everything runs on the clock's thread; an audio thread gets samples only through a device's buffer.
class Mixer {
  public:
    static constexpr int MAX_CHANNELS = 32;

    explicit Mixer(Clock& clock = runtime::clock());
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Null when MAX_CHANNELS are already playing or the sound is null. startMs is clamped to the sound; a
    // pass that starts at the end completes at once (still as a clock task).
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const PcmSound> sound, double startMs = 0,
                                       double volume = 1);
    // Player-wide, 0..1; 0 silences every channel.
    void setVolume(double volume);
    double volume() const { return _volume; }
    int playingCount() const { return static_cast<int>(_playing.size()); }
    void stopScope(ScopeId scope);
    Clock& clock() const { return _clock; }

    // Output frames between what has been rendered and the clock's now.
    std::int64_t framesDue() const;
    // Renders the next frames, mono at SAMPLE_RATE, samples within -1..1. Allocates nothing.
    void mix(float* out, std::size_t frames);
    // Moves on as mix would, rendering nothing (a device that cannot keep up, or none at all).
    void skip(std::size_t frames);

  private:
    friend class SoundChannel;
    // A voice renders one pass into the output timeline. It outlives its channel until the output has
    // passed its end, since rendering runs behind the clock.
    struct Voice {
        std::shared_ptr<const PcmSound> sound;
        std::int64_t originFrame = 0;  // output frame of the sound's sample 0
        std::int64_t beginFrame = 0;
        std::int64_t endFrame = 0;
        float gain = 1;
        bool owned = false;  // its channel still plays
    };
    static constexpr int MAX_VOICES = 2 * MAX_CHANNELS;

    static std::int64_t frameAt(std::int64_t us);
    int takeVoice();
    void finish(SoundChannel& channel, std::int64_t endFrame);
    void complete(const std::shared_ptr<SoundChannel>& channel);
    void releaseEndedVoices();

    Clock& _clock;
    double _volume = 1;
    std::int64_t _cursor;  // next output frame to render
    std::vector<std::shared_ptr<SoundChannel>> _playing;
    std::array<Voice, MAX_VOICES> _voices;
};

// The app's mixer, on runtime::clock().
Mixer& mixer();

}  // namespace runtime
