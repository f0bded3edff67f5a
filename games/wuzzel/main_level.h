#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/common/hint_panel.h"
#include "games/common/level_env.h"
#include "games/wuzzel/perfect_timer.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace wuzzel {

// The base of both levels: the level is its own art. It starts itself when it reaches the stage (the
// clock, the hint panel, then the level's own arming), counts the clock down from 2:00, and reports its
// end once with the non-bubbling "gameWin" or "gameLose" on itself. Only the final prank pauses the clock,
// so the last animation always ends in a win.
class MainLevel : public runtime::MovieClip {
  public:
    static constexpr int TIME = 120;

    explicit MainLevel(common::LevelEnv env);

    // initMain, initValues, resetItems, gameLogic; once, when the level reaches the stage.
    void startGame();
    void youWin();
    void youLose();
    // Drops the hint button's, the clock's and the per-frame listeners.
    virtual void removeListen();

    // "2:00", "1:05", "0:09"; negative counts as 0.
    static std::string clockText(int secondsLeft);

    std::shared_ptr<PerfectTimer> timer2;
    int currentPrank = 0;
    // Clock ticks counted while the teacher of level 1 sits.
    double teacher_count = 0;
    bool started() const { return _started; }
    bool ended() const { return _ended; }

  protected:
    void timelineReady() override;
    virtual void initMain();
    virtual void initValues();
    virtual void resetItems() {}
    virtual void gameLogic() {}
    // Every frame while the level is on the stage.
    virtual void enterFrame() {}
    // Every clock tick that did not end the level.
    virtual void timerHandler() {}

    // A child by instance path; logged once per path when it is missing.
    runtime::DisplayObject* part(std::string_view path) const;
    runtime::MovieClip* clip(std::string_view path) const;
    // Listens on the part for press, release or tap; the listener is dropped by unlisten.
    void listen(std::string_view path, const char* type, runtime::Listener listener);
    void unlisten(std::string_view path, const char* type, const runtime::Listener& listener);
    void playSound(std::string_view name) const;
    // Moves the tap effect to the touch point (plus 10 on both axes) and plays it.
    void tapEffect(const runtime::TouchEvent& e);
    // Closes the hint panel when it stands open; a sliding panel stays as it is.
    void closeHint();
    const common::LevelEnv& env() const { return _env; }

  private:
    void onAdded();
    void onFrame();
    void onTick();
    void onHint();

    common::LevelEnv _env;
    common::HintPanel _hint{{}};
    bool _started = false;
    bool _ended = false;
};

}  // namespace wuzzel
