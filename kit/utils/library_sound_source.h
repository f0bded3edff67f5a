#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/utils/sound_source.h"
#include "runtime/library/library.h"

namespace kit {

// The sounds of a loaded library file, for a module's sound manager.
class LibrarySoundSource : public SoundSource {
  public:
    explicit LibrarySoundSource(runtime::Library library) : _library(std::move(library)) {}
    std::shared_ptr<const runtime::PcmSound> findSound(std::string_view linkName) const override {
        return _library.sound(linkName);
    }
    std::string fileName() const override { return _library.fileName(); }

  private:
    runtime::Library _library;
};

}  // namespace kit
