#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace runtime {

// Every sound and the mixer's output run at this rate.
inline constexpr int SAMPLE_RATE = 44100;

// A rendered sound: mono 16-bit samples, about 86 KiB a second.
struct PcmSound {
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size(); }
    double durationMs() const { return static_cast<double>(samples.size()) * 1000.0 / SAMPLE_RATE; }
};

}  // namespace runtime
