/*
 * Turns random numbers into script lines that suit what the harness shows at the moment. Each call
 * to next() first considers an open alert and a return from the background, then rolls 0 to 99 to
 * choose the kind of step. It returns text and doesn't act on the harness, so the caller has to
 * run the lines before asking again. Otherwise the remembered network and background states drift
 * from the app's.
 */
#include "testing/random_script.h"

#include <algorithm>

#include "runtime/display/display_object_container.h"
#include "testing/scripted_native_alert.h"

namespace testing {
namespace {

constexpr int STAGE_WIDTH = 1280, STAGE_HEIGHT = 720;

// A point inside each visible object that takes input and shows on the stage; what lies on top decides
// who gets the tap, as for a finger.
void collectSpots(const runtime::DisplayObject& object, std::vector<runtime::Rect>& out) {
    // A hidden object hides its children as well, so the whole branch is skipped.
    if (!object.visible()) return;
    auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object);
    if (object.mouseEnabled()) {
        runtime::Rect b = object.getBounds(nullptr);
        // Clips the bounds to the stage, so an object at x -50 with width 200 leaves a spot from 0
        // to 150.
        double left = std::max(b.x, 0.0), top = std::max(b.y, 0.0);
        double right = std::min(b.x + b.width, double(STAGE_WIDTH)),
               bottom = std::min(b.y + b.height, double(STAGE_HEIGHT));
        // The minimum of one pixel each way keeps low from exceeding high when next() draws a
        // point near the edge.
        if (right - left >= 1 && bottom - top >= 1) out.push_back({left, top, right - left, bottom - top});
    }
    if (!container || !container->mouseChildren()) return;
    for (int i = 0; i < container->numChildren(); ++i) collectSpots(*container->getChildAt(i), out);
}

}  // namespace

std::vector<std::string> RandomScript::tapAt(int x, int y) {
    std::string at = std::to_string(x) + " " + std::to_string(y);
    std::vector<std::string> lines = {"press " + at};
    // One tap in four is held for one to three frames, so that code running between press and
    // release gets its turn.
    if (uniform(0, 3) == 0) lines.push_back("frames " + std::to_string(uniform(1, 3)));
    lines.push_back("release " + at);
    return lines;
}

std::vector<std::string> RandomScript::next(Harness& harness) {
    auto& alert = *harness.services().nativeAlert;
    // An open alert is answered half the time; otherwise play goes on around it.
    if (alert.isOpen() && uniform(0, 1) == 0) {
        auto labels = alert.buttonLabels();
        if (!labels.empty()) return {"alert " + labels[std::size_t(uniform(0, int(labels.size()) - 1))]};
    }
    // Two times in three the app comes back at once; otherwise further steps run while it is
    // deactivated.
    if (_away && uniform(0, 2) != 0) {
        _away = false;
        return {"activate"};
    }
    // One roll decides by rising limits, so each branch covers the gap from the limit before:
    // below 55 means 45 to 54, a drag in ten of a hundred rolls.
    int roll = uniform(0, 99);
    if (roll < 35) {
        std::vector<runtime::Rect> spots;
        collectSpots(harness.stage(), spots);
        if (!spots.empty()) {
            const runtime::Rect& r = spots[std::size_t(uniform(0, int(spots.size()) - 1))];
            // Mostly the middle, as a player aims; sometimes the edge of the art.
            bool middle = uniform(0, 3) != 0;
            int x = middle ? int(r.x + r.width / 2) : uniform(int(r.x), int(r.x + r.width - 1));
            int y = middle ? int(r.y + r.height / 2) : uniform(int(r.y), int(r.y + r.height - 1));
            return tapAt(x, y);
        }
    }
    // Also takes the rolls below 35 when no spot was found.
    if (roll < 45) return tapAt(uniform(0, STAGE_WIDTH - 1), uniform(0, STAGE_HEIGHT - 1));
    if (roll < 55) {
        int x = uniform(0, STAGE_WIDTH - 1), y = uniform(0, STAGE_HEIGHT - 1);
        std::vector<std::string> lines = {"press " + std::to_string(x) + " " + std::to_string(y)};
        for (int moves = uniform(2, 12); moves > 0; --moves) {
            // A drag may go up to 20 pixels beyond the stage, which tries moves and releases
            // outside it.
            x = std::clamp(x + uniform(-120, 120), -20, STAGE_WIDTH + 20);
            y = std::clamp(y + uniform(-60, 60), -20, STAGE_HEIGHT + 20);
            lines.push_back("move " + std::to_string(x) + " " + std::to_string(y));
            lines.push_back("frames 1");
        }
        lines.push_back("release " + std::to_string(x) + " " + std::to_string(y));
        return lines;
    }
    if (roll < 60) return {"back"};
    if (roll < 63) {
        _away = true;
        return {"deactivate"};
    }
    if (roll < 67) {
        // Flipped first, so the line names the new state.
        _online = !_online;
        return {_online ? "network on" : "network off"};
    }
    if (roll < 69) {
        // What a notification or a link may hand over: good, odd and broken arguments.
        static constexpr const char* ARGUMENTS[] = {
            R"({"badge":"3","open_url":"https://example.org/promo?x=1"})",
            R"({"badge":7})",
            R"x({"open_url":"javascript:alert(1)"})x",
            R"({"badge":"","open_url":""})",
            "[1,2,3]",
            R"({"badge":)",
            "not json",
        };
        const char* reason = uniform(0, 4) == 0 ? "somethingElse" : "openUrl";
        return {std::string("invoke ") + reason + " " + ARGUMENTS[uniform(0, int(std::size(ARGUMENTS)) - 1)]};
    }
    if (roll < 93) return {"frames " + std::to_string(uniform(1, 40))};
    return {"wait " + std::to_string(uniform(1000, 60000))};
}

}  // namespace testing
