#pragma once

#include <memory>
#include <string>

#include "games/common/props.h"
#include "games/common/row_level.h"
#include "runtime/anim/timer.h"
#include "runtime/events/event.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// The base of a level clip: the level clock, a poll on every frame, and the one armed prop. The clock is
// made by initMain and started by the level. A level calls initMain from its set-up (timelineReady), where
// its timeline children exist. As a RowLevel it runs the common steps' walker steps too.
class MainLevel : public RowLevel {
  public:
    static constexpr const char* LEVEL_WON = "LevelWon";
    static constexpr const char* LEVEL_LOOSE = "LevelLoose";

    // timeSeconds: the level's length, one clock tick a second.
    explicit MainLevel(int timeSeconds = 220);

    // "3:40" for 220, "1:05" for 65, "0:09" for 9; negative counts as 0.
    static std::string formatTime(int totalSecondsLeft);

    const int TIME;
    std::shared_ptr<runtime::Timer> timer1;
    int timerem;
    // The armed prop; the latest addProps replaces it.
    std::shared_ptr<Props> prop1;

  protected:
    virtual void initMain();
    // Every frame while the level is on the stage.
    virtual void onLoop(runtime::Event& e);
    // Loses at the last tick, then counts down timerem. Overrides call the base first.
    virtual void onTimer1(runtime::Event& e);
    // Arms mc: its first tap calls onitem1Clicked, with prop1->_mc naming it.
    void addProps(runtime::DisplayObject* mc);
    virtual void onitem1Clicked() {}
    // Drops the tick and frame listeners; the clock keeps running.
    virtual void removeListens();
    void doLevelWin();
    void doLevelLose();
};

}  // namespace common
