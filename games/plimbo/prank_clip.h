#pragma once

#include "runtime/timeline/movie_clip.h"

namespace plimbo {

struct PrankClipDef;
class mc_game_1;

// A prank animation in the scene (characters.mc): rests at its first stop, plays its first part to its
// second stop, its second part from NEXT, and at its last frame ends the prank on the game timeline.
class PrankClip : public runtime::MovieClip {
  public:
    // def must outlive the clip (the tables are constants).
    explicit PrankClip(const PrankClipDef& def);

  private:
    // Null when the clip is no longer inside the scene of a game timeline.
    mc_game_1* gameTimeline() const;
    void onFrame(int frame);

    const PrankClipDef& _def;
};

}  // namespace plimbo
