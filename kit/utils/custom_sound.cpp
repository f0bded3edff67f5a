#include "kit/utils/custom_sound.h"

#include "kit/utils/sound_manager.h"

namespace kit {

CustomSound::CustomSound(std::string linkName, std::shared_ptr<const runtime::PcmSound> sound,
                         std::weak_ptr<SoundManager> manager)
    : _soundObj(std::move(sound)), _linkName(std::move(linkName)), _manager(std::move(manager)) {}

CustomSound::~CustomSound() = default;

void CustomSound::playSound() {
    auto manager = _manager.lock();
    if (!manager) return;
    stopSound();
    _lastPos = static_cast<int>(channelPosition());
    _soundChannel = manager->mixer().play(_soundObj, _lastPos, 1);
    if (_soundChannel) listen();
}

void CustomSound::stopSound() {
    if (!_soundChannel) return;
    _lastPos = static_cast<int>(_soundChannel->position());
    _soundChannel->stop();  // drops the completion callback too
}

void CustomSound::listen() {
    _soundChannel->onComplete([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->onCompleteSound();
    });
}

void CustomSound::onCompleteSound() {
    if (!_soundChannel) return;
    auto keep = shared_from_this();  // leaving the list may drop the last reference
    _soundChannel->stop();
    auto manager = _manager.lock();
    if (!manager) return;
    if (_loop) {
        // A new single pass each time, so a loop always restarts from 0 whatever the last stop was.
        _soundChannel = manager->mixer().play(_soundObj, 0, 1);
        if (_soundChannel) listen();
        return;
    }
    manager->removeFromArray(*this);
}

}  // namespace kit
