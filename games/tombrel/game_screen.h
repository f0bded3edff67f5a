#pragma once

#include <memory>
#include <string>

#include "games/common/flow_screens.h"
#include "games/common/play_hud.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace tombrel {

// The play screen runs the level itself: the scene LevelUI_<level>, the head-up display HUDUI and the tap
// effect EffectUI. Each prank's clip is made by name into the scene's container; its two objects are armed
// one after the other and react to the press alone. The clip's "eventFinished" moves on to the next prank;
// after the fifth the level is won, and a clock that runs out first loses it. The fifth prank's second
// press stops the clock, so the last animation always plays to its end.
class GameScreen : public common::FlowScreen {
  public:
    static constexpr double HUD_Y = 660;

    // 0 to 4 while the pranks play, 5 once the last has ended.
    int currentEvent() const { return _currentEvent; }
    // 0 while the first object is armed, 1 while the second is, 2 once both were pressed.
    int currentSubEvent() const { return _currentSubEvent; }
    // The instance name of the armed object.
    const std::string& eventObstacle() const { return _eventObstacle; }
    runtime::MovieClip* levelUI() const { return _levelUI.get(); }
    runtime::MovieClip* hud() const { return _hud.get(); }
    runtime::MovieClip* effect() const { return _hitClickEffect.get(); }
    const runtime::Timer* gameTimer() const { return _gameTimer.get(); }

    // 1-based number of the shown prank clip, and the clip.
    int eventID = 0;
    std::shared_ptr<runtime::MovieClip> event_mc;

  protected:
    void initialize() override;

  private:
    void createEvent();
    void armObject();
    void disarmObject();
    void onObstaclePress(runtime::TouchEvent& e);
    void onEventFinished();
    void onTick();
    void onTimeOut();
    void onHint();
    void showTime();
    void setGlow(int index, bool visible) const;
    runtime::DisplayObjectContainer* eventContainer() const;

    std::shared_ptr<runtime::MovieClip> _levelUI;
    std::shared_ptr<runtime::MovieClip> _hud;
    std::shared_ptr<runtime::MovieClip> _hitClickEffect;
    unsigned _level = 0;
    unsigned _levelTime = 0;
    std::shared_ptr<runtime::Timer> _gameTimer;
    int _currentEvent = 0;
    int _currentSubEvent = 0;
    std::string _eventObstacle;
    // The object that holds the press listener; one at a time.
    std::weak_ptr<runtime::DisplayObject> _armed;
    runtime::Listener _press;
    common::PlayHud _playHud;
};

}  // namespace tombrel
