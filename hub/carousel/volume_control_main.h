#pragma once

#include <string_view>

#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace hub {

// The hub's sound switch: frame 1 sound on, frame 2 sound off. A tap flips the player-wide volume, the
// hub's mute flag and the saved switch. Its presses stop at the switch, so they start no drag of the strip.
class VolumeControl_Main : public runtime::MovieClip {
  public:
    static constexpr std::string_view SYMBOL = "VolumeControl_Main";
    static constexpr int SOUND_ON = 1;
    static constexpr int SOUND_OFF = 2;

  protected:
    void timelineReady() override;

  private:
    void onTap();
    void stopTouch(runtime::TouchEvent& event);
};

}  // namespace hub
