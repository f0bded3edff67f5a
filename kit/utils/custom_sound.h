#pragma once

#include <memory>
#include <string>

#include "runtime/audio/mixer.h"
#include "runtime/audio/pcm_sound.h"

namespace kit {

class SoundManager;

// One library sound as its manager plays it: one pass on one channel at a time. Two instances with the same
// linkage name are the same sound. A looping sound plays a new single pass from the start each time one
// completes; a one-shot sound leaves its manager's list when it completes.
class CustomSound : public std::enable_shared_from_this<CustomSound> {
  public:
    CustomSound(std::string linkName, std::shared_ptr<const runtime::PcmSound> sound,
                std::weak_ptr<SoundManager> manager);
    virtual ~CustomSound();
    CustomSound(const CustomSound&) = delete;
    CustomSound& operator=(const CustomSound&) = delete;

    const std::string& linkName() const { return _linkName; }
    bool isSameSound(const CustomSound& other) const { return _linkName == other._linkName; }

    // Starts a pass from where the last one was stopped (0 at first). Without a free channel the sound
    // stays silent.
    void playSound();
    void setLoopStatus(bool loop) { _loop = loop; }
    void stopSound();

    // The channel of the current pass; null before the first pass and when the mixer had no channel.
    const std::shared_ptr<runtime::SoundChannel>& soundChannel() const { return _soundChannel; }
    int lastPos() const { return _lastPos; }

  protected:
    void onCompleteSound();

    std::shared_ptr<const runtime::PcmSound> _soundObj;
    int _lastPos = 0;  // ms
    bool _loop = false;
    std::shared_ptr<runtime::SoundChannel> _soundChannel;

  private:
    void listen();
    double channelPosition() const { return _soundChannel ? _soundChannel->position() : 0; }

    std::string _linkName;
    std::weak_ptr<SoundManager> _manager;
};

// The hub's sounds are the same class; only their manager differs.
using CustomSound_Main = CustomSound;

}  // namespace kit
