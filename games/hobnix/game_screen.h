#pragma once

#include <memory>

#include "games/common/flow_screens.h"
#include "games/common/level_timeline.h"
#include "games/common/play_hud.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace hobnix {

// The play screen runs the level itself: the classroom timeline LevelUI_<level>, stepped to its next stop by
// every tap on hit_mc (and on the teacher while the timeline asks for her), the head-up display HUDUI with
// the clock and the hint panel, and the teacher's patrol across the room. "GAME_WIN" wins; the clock's end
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

    common::LevelTimeline* levelUI() const { return _levelUI.get(); }
    runtime::MovieClip* hud() const { return _hud.get(); }
    runtime::MovieClip* teacher() const;
    runtime::MovieClip* tapMc() const { return _tapMc.get(); }
    const runtime::Timer* gameTimer() const { return _gameTimer.get(); }
    int currentEvent() const { return _currentEvent; }
    bool teacherWalking() const { return _teacherWalk; }
    bool teacherIsTarget() const { return _teacherTarget; }
    bool featherWindowOpen() const { return _featherDrop; }

  protected:
    void initialize() override;

  private:
    void onHitMc(runtime::TouchEvent& e);
    void onEventFinished();
    void onFollowTeacher();
    void onTeacherOut();
    void onTeacherBB();
    void onFeatherDrop();
    void onGameWin();
    void onTimer();
    void onTimerComplete();
    void onHint();
    void onUpdate();
    void showHint();
    void showTime();
    void setTeacherTarget(bool target);
    // The teacher's walk again after a pause; runs on the level clip even once the screen is gone.
    void scheduleReset(double delayMs);
    static void resetTeacher(runtime::MovieClip& levelUI);
    static runtime::MovieClip* teacherOf(runtime::MovieClip& levelUI);
    static runtime::MovieClip* walkCycleOf(runtime::MovieClip& teacher);

    std::shared_ptr<common::LevelTimeline> _levelUI;
    std::shared_ptr<runtime::MovieClip> _hud;
    unsigned _level = 0;
    unsigned _levelTime = 0;
    std::shared_ptr<runtime::Timer> _gameTimer;
    std::shared_ptr<runtime::Timer> _updateTimer;
    double _lastUpdate = 0;
    double _teachSpeed = TEACHER_SPEED;
    bool _teacherWalk = false;
    bool _featherDrop = false;
    bool _teacherTarget = false;
    bool _boardHeard = false;
    int _currentEvent = 0;
    std::shared_ptr<runtime::MovieClip> _tapMc;
    runtime::Listener _tap;
    common::PlayHud _playHud{{}, HUD};
};

}  // namespace hobnix
