#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace runtime {

// Single producer, single consumer, lock-free: the clock's thread writes, the audio thread reads, and
// neither ever waits for the other.
class SampleRing {
  public:
    explicit SampleRing(std::size_t capacity) : _buffer(capacity) {}
    SampleRing(const SampleRing&) = delete;
    SampleRing& operator=(const SampleRing&) = delete;

    std::size_t capacity() const { return _buffer.size(); }
    // Frames waiting; exact on either side's own thread, a lower (reader) or upper (writer) bound elsewhere.
    std::size_t size() const {
        return _written.load(std::memory_order_acquire) - _read.load(std::memory_order_acquire);
    }

    // Producer side. Returns how many fit.
    std::size_t write(const float* in, std::size_t n) {
        std::size_t w = _written.load(std::memory_order_relaxed);
        std::size_t r = _read.load(std::memory_order_acquire);
        n = std::min(n, capacity() - (w - r));
        for (std::size_t i = 0; i < n; ++i) _buffer[(w + i) % capacity()] = in ? in[i] : 0.0f;
        _written.store(w + n, std::memory_order_release);
        return n;
    }

    // Consumer side. Returns how many were there.
    std::size_t read(float* out, std::size_t n) {
        std::size_t r = _read.load(std::memory_order_relaxed);
        std::size_t w = _written.load(std::memory_order_acquire);
        n = std::min(n, w - r);
        for (std::size_t i = 0; i < n; ++i) out[i] = _buffer[(r + i) % capacity()];
        _read.store(r + n, std::memory_order_release);
        return n;
    }

  private:
    std::vector<float> _buffer;
    std::atomic<std::size_t> _written{0};
    std::atomic<std::size_t> _read{0};
};

}  // namespace runtime
