#pragma once

#include <memory>
#include <string_view>

#include "games/common/prank_level.h"
#include "runtime/anim/timer.h"

namespace common {

// How a go-button level starts and ends.
struct GoButtonDef {
    bool goOnPress = true;  // the go button reacts to a press; else to a tap
    // Whether the clock shows the full time before the go button (else the art's text until the first tick).
    bool showsClockAtStart = false;
    std::string_view timeOutClock = "00:00";
    // Whether the time-out ends input at once: no tap and no prank end counts during the popup. Else the
    // level plays on, and a win before the loss still wins.
    bool inputEndsAtTimeOut = true;
    int loseDelaySeconds = 4;
    bool hidesHintAtEnd = true;
    // Whether a win or loss replaces the play screen through the module's document; else the level sends
    // its events.
    bool endsByScreen = false;
    std::string_view lostEvent = MainLevel::LEVEL_LOOSE;
    // A library clip that follows the pointer, placed just under emptyMC; none when empty.
    std::string_view pointer = {};
};

// A prank level behind a start overlay: the go button (lets_Start.goButton) hides it, starts the clock
// and begins the first prank. At time-out the level shows lose_pop_mc, sends "Hide Pause Btn" and loses
// loseDelaySeconds later.
class GoButtonLevel : public PrankLevel {
  public:
    static constexpr const char* HIDE_PAUSE_BTN = "Hide Pause Btn";

    GoButtonLevel(PrankLevelDef def, GoButtonDef go, LevelEnv env);

    bool isTimerOver = false;
    bool started() const { return _started; }

  protected:
    void initMain() override;
    void onTimer1(runtime::Event& e) override;
    void removeListens() override;
    void levelWon() override;

  private:
    void addPointer();
    void onGo(runtime::TouchEvent& e);
    void onPointer(runtime::Event& e);
    void onLoseDelay(runtime::Event& e);
    void end(bool won);

    GoButtonDef _go;
    bool _started = false;
    bool _ended = false;
    std::shared_ptr<runtime::MovieClip> _pointer;
    std::shared_ptr<runtime::Timer> _loseDelay;
};

}  // namespace common
