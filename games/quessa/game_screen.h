#pragma once

#include <memory>

#include "games/common/flow_screens.h"
#include "games/common/level_timeline.h"
#include "games/common/play_hud.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"

namespace quessa {

// The play screen: no level class, the screen runs the level. It shows the level's timeline over the
// background, steps it on with every tap on continue_btn, and races it against the clock: "levelOver"
// wins, the clock's end loses, also while the last animation still plays.
class GameScreen : public common::FlowScreen {
  public:
    static const common::PlayHudDef HUD;

    // Null before the screen starts or when the library cannot make the level.
    common::LevelTimeline* levelUI() const { return _levelUI.get(); }
    runtime::MovieClip* hud() const { return _hud.get(); }
    runtime::Timer* gameTimer() const { return _gameTimer.get(); }
    common::HintPanel& hintPanel() { return _playHud.hint(); }

  protected:
    void initialize() override;

  private:
    void onContinue(runtime::TouchEvent& e);
    void onLevelOver();
    void onTimer();
    void onTimerComplete();
    void onHint();

    std::shared_ptr<common::LevelTimeline> _levelUI;
    std::shared_ptr<runtime::MovieClip> _hud;
    std::shared_ptr<runtime::Timer> _gameTimer;
    int _levelTime = 0;
    std::shared_ptr<runtime::MovieClip> tapMc;
    common::PlayHud _playHud{{}, HUD};
};

}  // namespace quessa
