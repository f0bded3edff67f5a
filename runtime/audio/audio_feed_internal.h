#pragma once

#include <array>
#include <cstddef>

#include "runtime/audio/mixer.h"
#include "runtime/audio/sample_ring_internal.h"

namespace runtime {

// Moves the mixer's output into a ring that an audio thread drains. The delay between the clock and the
// speakers stays between about half the target and the maximum: an emptied ring (the app stalled) is
// topped up with silence, and audio the device has no room for is skipped, so sounds stay on the clock.
class AudioFeed {
  public:
    struct Settings {
        std::size_t targetFrames = 3072;  // about 70 ms
        std::size_t maxFrames = 8192;
    };

    AudioFeed(Mixer& mixer, Settings settings);

    // On the clock's thread: renders what is due.
    void pump();
    // On the audio thread: fills out, with silence past what is there. Never blocks.
    void read(float* out, std::size_t frames);
    std::size_t buffered() const { return _ring.size(); }

  private:
    static constexpr std::size_t CHUNK = 512;
    Mixer& _mixer;
    Settings _settings;
    SampleRing _ring;
    std::array<float, CHUNK> _scratch{};
};

}  // namespace runtime
