#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace runtime {

// Every sound and the mixer's output run at this rate.
inline constexpr int SAMPLE_RATE = 44100;

// A rendered sound: mono 16-bit samples, about 86 KiB a second.
//
// A sound made from a recipe knows its length at once and renders its samples the first time they are read,
// so a chapter's first frame waits for none of them and a run without sound output renders none.
struct PcmSound {
    std::vector<std::int16_t> samples;

    PcmSound() = default;
    explicit PcmSound(std::vector<std::int16_t> s) : samples(std::move(s)) {}
    // `frames` long; `render` fills the samples when they are first read.
    PcmSound(std::size_t frames, std::function<std::vector<std::int16_t>()> render)
        : _frames(frames), _render(std::move(render)) {}

    std::size_t frames() const { return _render ? _frames : samples.size(); }
    double durationMs() const { return static_cast<double>(frames()) * 1000.0 / SAMPLE_RATE; }
    // The samples, frames() of them, rendered now if they were not yet. One thread only, as the mixer is.
    const std::int16_t* data() const {
        if (_render) {
            auto& self = const_cast<PcmSound&>(*this);
            self.samples = _render();
            self.samples.resize(_frames);
            self._render = nullptr;
        }
        return samples.data();
    }

  private:
    std::size_t _frames = 0;
    std::function<std::vector<std::int16_t>()> _render;
};

}  // namespace runtime
