#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/main_level.h"
#include "games/common/play_hud.h"
#include "games/common/script_clip.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"

namespace dovrin {

class Main;

// The base of the chapter's levels: the common level clock and armed prop, a go button that starts the
// 200-second clock, a tap sound, the hint panel, the tap effect and an optional custom pointer. A level
// ends by replacing the play screen through Main. On time-out it shows its lose popup, takes no more
// input and loses four seconds later.
class MainLevel : public common::MainLevel, public common::ScriptedLevel {
  public:
    static constexpr int LEVEL_TIME = 200;
    static constexpr int LOSE_DELAY_SECONDS = 4;
    static constexpr const char* HIDE_PAUSE_BTN = "Hide Pause Btn";

    // main: the module's document, which shows the end screens; firstHint: the level's base index into
    // the hint list; pointer: whether the level has the custom pointer; goOnPress: whether the go button
    // reacts to a press (else to a tap).
    MainLevel(std::weak_ptr<Main> main, int firstHint, bool pointer, bool goOnPress);

    int currentPrank;
    int timeRemaining = LEVEL_TIME;
    bool isTimerOver = false;
    // The clock has run out: the level takes no more input and waits for the game-over screen.
    bool timedOut() const { return _loseTimer != nullptr; }

    void callback(std::string_view name) override;
    runtime::DisplayObject* instance(std::string_view name) const override { return getChildByName(name); }

  protected:
    void timelineReady() override { initMain(); }
    void initMain() override;
    void onTimer1(runtime::Event& e) override;
    void onitem1Clicked() override;
    void removeListens() override;

    // The level's first object armed, when the go button is used.
    virtual void armFirst() = 0;
    void giveHint();
    void hideHint();
    void playTapEffect();
    void youWin();
    void doLevelWin();
    void doLevelLose();
    // Sends the named instance to a frame label (or frame), stopped; logs a missing instance.
    void stateOf(std::string_view name, std::string_view label);
    void frameOf(std::string_view name, int frame);
    // The instance name of the object just tapped (empty after the prop let go).
    std::string tappedName() const;

  private:
    void onGo(runtime::TouchEvent& e);
    void onHint(runtime::TouchEvent& e);
    void onPointer(runtime::Event& e);
    void onLoseDelay(runtime::Event& e);

    std::weak_ptr<Main> _main;
    const int _firstHint;
    const bool _hasPointer;
    const bool _goOnPress;
    common::PlayHud _hud;
    std::shared_ptr<runtime::MovieClip> _pointer;
    std::shared_ptr<runtime::Timer> _loseTimer;
};

}  // namespace dovrin
