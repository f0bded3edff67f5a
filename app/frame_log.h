#pragma once

#include <chrono>
#include <cstdint>

namespace app {

// Frame times on the standard error, for finding stalls: each presented frame that took at least the
// threshold, with its update (clock events, frame ticks), drawing and showing in ms. Off unless
// RUMBLETON_FRAME_LOG is set; its value is the threshold in ms (empty or 0: every frame).
class FrameLog {
  public:
    using Clock = std::chrono::steady_clock;

    // Reads the setting from the environment.
    FrameLog();
    bool isOn() const { return _on; }
    // The threshold in ms from the setting's value; negative when the value is not a number.
    static double thresholdOf(const char* value);

    void updateStarted() { mark(_updateStart); }
    void drawStarted() { mark(_drawStart); }
    void showStarted() { mark(_showStart); }
    // After a frame was presented.
    void shown();

  private:
    void mark(Clock::time_point& at) {
        if (_on) at = Clock::now();
    }

    bool _on = false;
    double _thresholdMs = 0;
    std::uint64_t _frames = 0;
    Clock::time_point _start = Clock::now(), _updateStart, _drawStart, _showStart;
};

}  // namespace app
