#pragma once

#include <string_view>

#include "runtime/timeline/movie_clip.h"

namespace hub {

// The carousel clip on the hub's frame "LevelSelect": the chapter title and the strip of tiles. Each new
// clip stops on its first frame and asks the nearest carousel host above it to set it up.
class LevelSelect_2 : public runtime::MovieClip {
  public:
    static constexpr std::string_view SYMBOL = "LevelSelect_2";

    LevelSelect_2();

  private:
    void frame1();
};

}  // namespace hub
