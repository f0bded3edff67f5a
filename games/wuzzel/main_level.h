#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "games/common/level_env.h"
#include "games/common/play_hud.h"
#include "games/common/row_level.h"
#include "games/wuzzel/perfect_timer.h"
#include "runtime/events/input_events.h"

namespace wuzzel {

// An animation of the scene that ends a step of a prank: while `flag` is set and the clip shows `label` and
// `frame` (where set; neither: its last frame), the flag is cleared and the call row `row` runs.
struct AnimationEnd {
    std::string_view clip;
    std::string_view flag;
    std::string_view label;
    std::string_view row;
    int frame = 0;
};

// What a level is made of: its first prank's number in the hint list, what it sets up as it starts, the
// rows of its taps and calls, the sounds its animations play at their frames, and the ends it waits for.
struct LevelRows {
    int firstPrank = 0;
    std::span<const common::ClipScript> start = {};
    std::span<const common::LevelCall> taps = {};
    std::span<const common::LevelCall> calls = {};
    std::span<const common::LevelCall> sceneScripts = {};  // by clip: that clip's frame scripts
    std::span<const AnimationEnd> ends = {};
};

// The base of both levels: the level is its own art, walked by its rows. It starts itself when it reaches
// the stage (the clock, the hint panel, then the level's start row), counts the clock down from 2:00, and
// reports its end once with the non-bubbling "gameWin" or "gameLose" on itself. Only the final prank stops
// the clock (STOP_CLOCK pauses it), so the last animation always ends in a win.
class MainLevel : public common::RowLevel {
  public:
    static constexpr int TIME = 120;

    MainLevel(const LevelRows& rows, common::LevelEnv env);

    // Runs the level's code of that name, or else its call row; nothing once the level has ended.
    void callback(std::string_view name) override;

    // initMain, initValues, resetItems, gameLogic; once, when the level reaches the stage.
    void startGame();
    void youWin();
    void youLose();
    // Drops the hint button's, the clock's and the per-frame listeners, and disarms every object.
    virtual void removeListen();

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
    virtual void enterFrame();
    // Every clock tick that did not end the level.
    virtual void timerHandler() {}

    std::span<const common::LevelCall> tapRows() const override { return _rows.taps; }
    std::span<const common::LevelCall> callRows() const override { return _rows.calls; }
    void playTapEffect() override { tapEffectAt(lastTap()); }
    void stopClock() override;
    void nextPrank() override;
    void levelWon() override { youWin(); }
    // A call row's name that the level answers in code; false when it has none of that name.
    virtual bool runCode(std::string_view) { return false; }

    // A child by instance path; logged once per path when it is missing.
    runtime::DisplayObject* part(std::string_view path) const;
    runtime::MovieClip* clip(std::string_view path) const;
    void playSound(std::string_view name) const;
    // Moves the tap effect to the stage point (plus 10 on both axes) and plays it.
    void tapEffectAt(runtime::Point stagePoint);
    // Closes the hint panel when it stands open; a sliding panel stays as it is.
    void closeHint();
    const common::LevelEnv& env() const { return _env; }

  private:
    void onAdded();
    void onFrame();
    void onTick();
    void onHint();

    const LevelRows& _rows;
    common::LevelEnv _env;
    common::PlayHud _hud;
    bool _started = false;
    bool _ended = false;
};

}  // namespace wuzzel
