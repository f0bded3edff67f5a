#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio/pcm_sound.h"

namespace kit {

// Where a sound manager finds its module's sounds: the module's library, which renders them at load.
class SoundSource {
  public:
    virtual ~SoundSource() = default;
    // Null when there is no sound of that linkage name. The sound stays valid while anyone holds it.
    virtual std::shared_ptr<const runtime::PcmSound> findSound(std::string_view linkName) const = 0;
    // For messages; empty when the sounds come from no file.
    virtual std::string fileName() const { return {}; }
};

}  // namespace kit
