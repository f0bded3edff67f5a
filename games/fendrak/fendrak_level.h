#pragma once

#include <memory>
#include <string>

#include "games/common/level_env.h"
#include "games/common/main_level.h"
#include "games/common/play_hud.h"
#include "games/common/script_clip.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"

namespace fendrak {

// The chapter's level base: a 240-second clock that the go button starts, a time-out popup and the loss
// four seconds after it, the hint panel, the tap effect and five two-tap pranks in order. A level says
// what each tap does, when its prank k shows its end mark and what the next prank needs.
class FendrakLevel : public common::MainLevel, public common::ScriptedLevel {
  public:
    static constexpr int LEVEL_TIME = 240;
    static constexpr const char* LEVEL_LOSE = "LevelLose";
    static constexpr const char* HIDE_PAUSE_BTN = "Hide Pause Btn";
    static constexpr int PRANKS = 5;

    // firstHint: the prank index of the level's first prank (0, 5 or 10); its panel frame is firstHint + 1.
    FendrakLevel(common::LevelEnv env, int firstHint);

    bool isTimerOver = false;
    // The hint index of the prank under way.
    int prankIndex() const { return _prankIndex; }
    // 1-based prank under way.
    int prank() const { return _prankIndex - _firstHint + 1; }
    bool ended() const { return _ended; }
    common::HintPanel& hintPanel() { return _hud.hint(); }

    void callback(std::string_view) override {}
    runtime::DisplayObject* instance(std::string_view path) const override { return findByPath(path); }

  protected:
    void timelineReady() override { initMain(); }
    void initMain() override;
    void onLoop(runtime::Event& e) override;
    void onTimer1(runtime::Event& e) override;
    void onitem1Clicked() override;
    void removeListens() override;

    // The level's own set-up, after the base's.
    virtual void setUp() {}
    virtual void onGo() = 0;
    // The step of a tap on the armed object of that name.
    virtual void onTapped(const std::string& name) = 0;
    // Whether prank k's end mark shows.
    virtual bool prankEnded(int k) const = 0;
    // After prank k (1 to 4): the level's steps for the next prank (its label, its first object).
    virtual void nextPrank(int k) = 0;

    void arm(std::string_view path);
    runtime::MovieClip* clipAt(std::string_view path) const;
    void setVisible(std::string_view path, bool visible) const;
    void giveHint();
    void hideHint();
    void playEffect();
    void youWin();
    void onLoose();
    void setClock(const std::string& text) const;

    common::LevelEnv _env;
    common::PlayHud _hud;
    int _firstHint;
    int _prankIndex;
    bool _ended = false;
    bool _started = false;
    std::shared_ptr<runtime::Timer> _loseDelay;

  private:
    void onGoPressed(runtime::TouchEvent& e);
    void onHintTap(runtime::TouchEvent& e);
    void onLoseDelayDone();
};

}  // namespace fendrak
