#pragma once

#include <algorithm>

#include "runtime/display/stage.h"

namespace app {

// Where the stage lies in a window of any size: scaled to fit whole, keeping its proportions, and centred,
// with bars on the two sides that are left over ("showAll").
struct Letterbox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Letterbox fit(double windowWidth, double windowHeight) {
        double scale = std::max(
            0.0, std::min(windowWidth / runtime::Stage::WIDTH, windowHeight / runtime::Stage::HEIGHT));
        double w = runtime::Stage::WIDTH * scale, h = runtime::Stage::HEIGHT * scale;
        return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
    }

    // A window point in stage coordinates, clamped to the stage; false when it lies on a bar.
    bool toStage(double wx, double wy, double& sx, double& sy) const {
        sx = sy = 0;
        if (!(width > 0) || !(height > 0)) return false;
        sx = (wx - x) * runtime::Stage::WIDTH / width;
        sy = (wy - y) * runtime::Stage::HEIGHT / height;
        bool inside = sx >= 0 && sy >= 0 && sx < runtime::Stage::WIDTH && sy < runtime::Stage::HEIGHT;
        sx = std::clamp(sx, 0.0, runtime::Stage::WIDTH - 1.0);
        sy = std::clamp(sy, 0.0, runtime::Stage::HEIGHT - 1.0);
        return inside;
    }
};

}  // namespace app
