#pragma once

#include <memory>

#include "games/common/flow_screens.h"
#include "games/common/play_hud.h"
#include "games/tombrel/scene.h"
#include "runtime/anim/timer.h"
#include "runtime/timeline/movie_clip.h"

namespace tombrel {

// The play screen hosts the level's scene (its pranks, see Scene) with the head-up display HUDUI and the
// tap effect EffectUI on top of it; it runs the clock and the hint, and moves on when the scene is won or
// the clock runs out first.
class GameScreen : public common::FlowScreen {
  public:
    static constexpr double HUD_Y = 660;

    Scene* levelUI() const { return _levelUI.get(); }
    runtime::MovieClip* hud() const { return _hud.get(); }
    runtime::MovieClip* effect() const { return _hitClickEffect.get(); }
    const runtime::Timer* gameTimer() const { return _gameTimer.get(); }

  protected:
    void initialize() override;

  private:
    void onPrankEnded();
    void onWon();
    void onTick();
    void onTimeOut();
    void onHint();
    void showTime();

    std::shared_ptr<Scene> _levelUI;
    std::shared_ptr<runtime::MovieClip> _hud;
    std::shared_ptr<runtime::MovieClip> _hitClickEffect;
    unsigned _level = 0;
    unsigned _levelTime = 0;
    std::shared_ptr<runtime::Timer> _gameTimer;
    common::PlayHud _playHud;
};

}  // namespace tombrel
