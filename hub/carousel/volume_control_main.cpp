#include "hub/carousel/volume_control_main.h"

#include "hub/level_data.h"
#include "hub/package_class.h"
#include "runtime/audio/mixer.h"

namespace hub {

void VolumeControl_Main::timelineReady() {
    gotoAndStop(PackageClass::muteStatus ? SOUND_ON : SOUND_OFF);
    addEventListener(runtime::TouchEvent::TOUCH_TAP, listen(this, &VolumeControl_Main::onTap));
    addEventListener(runtime::TouchEvent::TOUCH_BEGIN, listen(this, &VolumeControl_Main::stopTouch));
}

void VolumeControl_Main::onTap() {
    const bool soundOn = currentFrame() != SOUND_ON;
    runtime::mixer().setVolume(soundOn ? 1 : 0);
    gotoAndStop(soundOn ? SOUND_ON : SOUND_OFF);
    PackageClass::muteStatus = soundOn;
    // The hub holds the store open, so this is the same store and the change is flushed at once.
    LevelData().setSoundEnabled(soundOn);
}

void VolumeControl_Main::stopTouch(runtime::TouchEvent& event) {
    event.stopPropagation();
}

}  // namespace hub
