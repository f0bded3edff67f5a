#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/script_clip.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// A level walked by rows of common steps: an armed object's tap runs its tap row, a clip's call runs the
// call row of that name, and the walker's own steps (arming, the flags, the tap effect, the clock, the
// prank's turn, the win) come here. What those last four mean is the level's own.
class RowLevel : public runtime::MovieClip, public ScriptedLevel {
  public:
    // Runs the call row `name`; a name without a row is logged.
    void callback(std::string_view name) override;
    // An instance of the level's scene by path; null when there is none.
    runtime::DisplayObject* instance(std::string_view path) const override { return findByPath(path); }
    bool walkerStep(const ClipScript& step, runtime::MovieClip& from) override;

    bool flag(std::string_view name) const;
    // Whether the instance at path waits for its tap now.
    bool armed(std::string_view path) const;

  protected:
    // The rows of the taps that count now, by instance path, and the rows the clips call by name.
    virtual std::span<const LevelCall> tapRows() const { return {}; }
    virtual std::span<const LevelCall> callRows() const { return {}; }
    // What an armed object reacts to unless its Arm step says "press" or "release".
    virtual const char* tapEvent() const { return runtime::TouchEvent::TOUCH_TAP; }
    virtual void playTapEffect() {}
    virtual void stopClock() {}
    virtual void nextPrank() {}
    virtual void levelWon() {}
    // How a log line of this level begins; a missing object is logged through it.
    virtual void complain(std::string_view where, std::string_view what) const;

    // Nothing armed any more.
    void disarmAll();
    void clearFlags() { _flags.clear(); }
    void clearFlag(std::string_view name);
    // Where the finger was at the tap that runs the current row, in stage pixels.
    runtime::Point lastTap() const { return _lastTap; }

  private:
    struct Armed {
        std::weak_ptr<runtime::DisplayObject> object;
        const char* type;
    };
    void arm(runtime::DisplayObject& target, int frame, std::string_view on);
    void disarm(runtime::DisplayObject& target);
    void onPartTap(runtime::TouchEvent& event);

    // The objects waiting for a tap; each lives only as long as its span of the scene.
    std::vector<Armed> _armed;
    std::vector<std::string> _flags;
    runtime::Point _lastTap{};
};

}  // namespace common
