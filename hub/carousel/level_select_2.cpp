/*
 * Holds the clip on its first frame and walks up its parents to the nearest CarouselHost, which
 * does the set-up; without one, nothing happens.
 */
#include "hub/carousel/level_select_2.h"

#include "hub/carousel/carousel_host.h"

namespace hub {

LevelSelect_2::LevelSelect_2() {
    addFrameScript(1, [this] { frame1(); });
}

void LevelSelect_2::frame1() {
    stop();
    for (auto* above = parent(); above; above = above->parent()) {
        if (auto* host = dynamic_cast<CarouselHost*>(above)) {
            host->addButtonEvents();
            return;
        }
    }
}

}  // namespace hub
