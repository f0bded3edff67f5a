#pragma once

#include "runtime/timeline/movie_clip.h"

namespace timeline_shell {

// The base of a module's game timeline (its class mc_game_1), placed in the document as game_mc. The shell
// writes `level` and then jumps to "game" (or "instruction"), whose frame script starts that level.
class GameTimeline : public runtime::MovieClip {
  public:
    int level = 1;
};

}  // namespace timeline_shell
