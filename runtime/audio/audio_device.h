#pragma once

namespace runtime {

// Where the mixer's output goes. A device lives on the clock's thread, must not outlive its mixer, and
// renders what is due from a clock poller, so the audio follows the clock without being called.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Renders what is due now; for callers that move the clock without a clock step.
    virtual void pump() = 0;
};

}  // namespace runtime
