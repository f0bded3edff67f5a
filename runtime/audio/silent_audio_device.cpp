/*
 * Skips every due frame at each clock poll, so the mixer's cursor keeps up and ended voices are
 * released with nothing rendered. The poller captures this, hence its removal in the destructor.
 */
#include "runtime/audio/silent_audio_device.h"

namespace runtime {
namespace {

class SilentAudioDevice final : public AudioDevice {
  public:
    explicit SilentAudioDevice(Mixer& mixer)
        : _mixer(mixer), _poller(mixer.clock().addPoller([this] { pump(); })) {}
    ~SilentAudioDevice() override { _mixer.clock().removePoller(_poller); }

    void pump() override { _mixer.skip(static_cast<std::size_t>(_mixer.framesDue())); }

  private:
    Mixer& _mixer;
    Clock::PollerId _poller;
};

}  // namespace

std::unique_ptr<AudioDevice> makeSilentAudioDevice(Mixer& mixer) {
    return std::make_unique<SilentAudioDevice>(mixer);
}

}  // namespace runtime
