/*
 * Renders due audio into a ring on one thread while another drains it. The constructor puts a
 * cushion of silence in first, and pump skips what has no room before it mixes the rest.
 */
#include "runtime/audio/audio_feed_internal.h"

#include <algorithm>

namespace runtime {

AudioFeed::AudioFeed(Mixer& mixer, Settings settings)
    : _mixer(mixer), _settings(settings), _ring(std::max(settings.maxFrames, settings.targetFrames)) {
    _ring.write(nullptr, _settings.targetFrames);
}

void AudioFeed::pump() {
    auto due = static_cast<std::size_t>(_mixer.framesDue());
    std::size_t room = _ring.capacity() - _ring.size();
    if (due > room) {
        // The oldest frames go: with 1500 due and room for 1000, the first 500 are skipped.
        _mixer.skip(due - room);
        due = room;
    }
    while (due > 0) {
        std::size_t n = std::min(due, CHUNK);
        _mixer.mix(_scratch.data(), n);
        _ring.write(_scratch.data(), n);
        due -= n;
    }
    std::size_t buffered = _ring.size();
    if (buffered < _settings.targetFrames / 2) _ring.write(nullptr, _settings.targetFrames - buffered);
}

void AudioFeed::read(float* out, std::size_t frames) {
    std::size_t got = _ring.read(out, frames);
    std::fill(out + got, out + frames, 0.0f);
}

}  // namespace runtime
