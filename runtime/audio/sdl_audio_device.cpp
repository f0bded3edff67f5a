/*
 * Plays the mixer through SDL: a clock poller fills the feed, and SDL's audio thread drains it in
 * the callback. open starts the subsystem, the device and the poller in that order and unpauses
 * last. The destructor takes them down in reverse and also copes with an open that failed partway.
 */
#include "runtime/audio/sdl_audio_device.h"

#include <SDL.h>

#include <string>

#include "runtime/audio/audio_feed_internal.h"
#include "runtime/core/log.h"

namespace runtime {
namespace {

class SdlAudioDevice final : public AudioDevice {
  public:
    explicit SdlAudioDevice(Mixer& mixer) : _mixer(mixer), _feed(mixer, AudioFeed::Settings{}) {}

    ~SdlAudioDevice() override {
        _mixer.clock().removePoller(_poller);
        // Has to come before _feed is destroyed, because the callback reads from it.
        if (_device) SDL_CloseAudioDevice(_device);  // waits for a running callback
        if (_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log(std::string("audio: SDL: cannot start audio: ") + SDL_GetError() + "; playing silently");
            return false;
        }
        _started = true;
        SDL_AudioSpec want{};
        want.freq = SAMPLE_RATE;
        // Native-endian floats, as the cast in callback expects.
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &SdlAudioDevice::callback;
        // SDL keeps this address, and the poller below captures this, so the object must not move
        // while the device is open.
        want.userdata = &_feed;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts our mono float to whatever the hardware takes.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!_device) {
            log(std::string("audio: SDL: cannot open the audio device: ") + SDL_GetError() +
                "; playing silently");
            return false;
        }
        _poller = _mixer.clock().addPoller([this] { pump(); });
        // SDL opens a device paused; the callback starts drawing from the feed here.
        SDL_PauseAudioDevice(_device, 0);
        return true;
    }

    void pump() override { _feed.pump(); }

  private:
    // The audio thread: touches nothing but the feed's ring.
    static void callback(void* userdata, Uint8* stream, int len) {
        auto* feed = static_cast<AudioFeed*>(userdata);
        // len counts bytes: 4096 of them are 1024 mono samples.
        feed->read(reinterpret_cast<float*>(stream), static_cast<std::size_t>(len) / sizeof(float));
    }

    Mixer& _mixer;
    AudioFeed _feed;
    bool _started = false;
    SDL_AudioDeviceID _device = 0;
    Clock::PollerId _poller = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer) {
    auto device = std::make_unique<SdlAudioDevice>(mixer);
    // Dropping the device here runs its destructor, which shuts down whatever had started.
    if (!device->open()) return nullptr;
    return device;
}

}  // namespace runtime
