#pragma once

#include <memory>

#include "runtime/audio/audio_device.h"
#include "runtime/audio/mixer.h"

namespace runtime {

// Discards the output, for tests and headless runs; needs no SDL.
std::unique_ptr<AudioDevice> makeSilentAudioDevice(Mixer& mixer);

}  // namespace runtime
