#pragma once

#include <memory>

#include "games/common/flow_screens.h"
#include "games/common/play_hud.h"
#include "games/hobnix/scene.h"
#include "runtime/anim/timer.h"
#include "runtime/timeline/movie_clip.h"

namespace hobnix {

// The play screen hosts the level's scene (its taps, see Scene) with the head-up display HUDUI (the clock
// and the hint panel) and runs the teacher's patrol across the room. "GAME_WIN" wins; the clock's end
// loses, also while the last prank still plays.
class GameScreen : public common::FlowScreen {
  public:
    static const common::PlayHudDef HUD;
    static constexpr double PATROL_MS = 33;
    static constexpr double TEACHER_SPEED = 0.1;  // pixels per millisecond
    // Beyond these the teacher stops, turns and walks back.
    static constexpr double BAND_LEFT = 180;
    static constexpr double BAND_RIGHT = 900;
    static constexpr double BOARD_X = 536;
    static constexpr double END_PAUSE_MS = 3000;
    static constexpr double OUT_PAUSE_MS = 2000;
    static constexpr double BOARD_PAUSE_MS = 3000;

    Scene* levelUI() const { return _levelUI.get(); }
    runtime::MovieClip* hud() const { return _hud.get(); }
    runtime::MovieClip* teacher() const;
    runtime::MovieClip* tapMc() const { return _tapMc.get(); }
    const runtime::Timer* gameTimer() const { return _gameTimer.get(); }
    int currentEvent() const { return _currentEvent; }
    bool teacherWalking() const { return _teacherWalk; }

  protected:
    void initialize() override;

  private:
    void onEventFinished();
    void onTeacherOut();
    void onTeacherBB();
    void onGameWin();
    void onTimer();
    void onTimerComplete();
    void onHint();
    void onUpdate();
    void showHint();
    void showTime();
    // The teacher's walk again after a pause; runs on the level clip even once the screen is gone.
    void scheduleReset(double delayMs);
    static void resetTeacher(runtime::MovieClip& levelUI);
    static runtime::MovieClip* teacherOf(runtime::MovieClip& levelUI);
    static runtime::MovieClip* walkCycleOf(runtime::MovieClip& teacher);

    std::shared_ptr<Scene> _levelUI;
    std::shared_ptr<runtime::MovieClip> _hud;
    unsigned _level = 0;
    unsigned _levelTime = 0;
    std::shared_ptr<runtime::Timer> _gameTimer;
    std::shared_ptr<runtime::Timer> _updateTimer;
    double _lastUpdate = 0;
    double _teachSpeed = TEACHER_SPEED;
    bool _teacherWalk = false;
    bool _boardHeard = false;
    int _currentEvent = 0;
    std::shared_ptr<runtime::MovieClip> _tapMc;
    common::PlayHud _playHud{{}, HUD};
};

}  // namespace hobnix
