#pragma once

#include <memory>

#include "runtime/audio/audio_device.h"
#include "runtime/audio/mixer.h"

namespace runtime {

// The speakers, through SDL. Null when no audio device opens (logged); the caller then falls back to
// makeSilentAudioDevice.
std::unique_ptr<AudioDevice> openSdlAudioDevice(Mixer& mixer);

}  // namespace runtime
