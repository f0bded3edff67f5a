/*
 * Drags the strip in up to ten passes, measuring the tile's centre afresh before each, and takes a
 * centre less than 300 from x 640 as in view.
 */
#include "testing/carousel_drag.h"

#include <cmath>
#include <string>

namespace testing {

StepResult bringIntoView(Harness& h, std::string_view tilePath) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        auto* tile = h.find(tilePath);
        if (!tile) return StepResult::fail("no tile at \"" + std::string(tilePath) + "\"");
        auto b = tile->getBounds(nullptr);
        double offset = 640 - (b.x + b.width / 2);
        if (std::abs(offset) < 300) return {};
        double x = 640, step = offset > 0 ? 20 : -20;
        h.press(x, 400);
        // A tile centred at x 1140 gives offset -500: 25 moves of 20 to the left.
        for (double moved = 0; std::abs(moved) < std::abs(offset); moved += step) {
            x += step;
            h.move(x, 400);
            h.advance(1000.0 / 60);
        }
        for (int i = 0; i < 10; ++i) h.advance(1000.0 / 60);
        h.release(x, 400);
        h.advance(1000);
    }
    return {};
}

}  // namespace testing
