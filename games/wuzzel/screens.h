#pragma once

#include "games/common/flow_screens.h"

namespace wuzzel {

// The play screen hosts the level of LEVEL + 1 ("Level1", "Level2") as its art; the level starts itself
// on the stage and reports its end with "gameWin" or "gameLose".
class GameScreen : public common::FlowScreen {
  protected:
    void initialize() override;

  private:
    void onWin();
    void onLose();
};

// The common end screens with the module's analytics ("End Screen" before every outcome event); the win
// screen's art is held on frame 1 only when a next level exists.
class WinScreen : public common::EndScreen {
  protected:
    void initialize() override;

  private:
    void onNext();
    void onHome();
};

class LoseScreen : public common::EndScreen {
  protected:
    void initialize() override;
};

}  // namespace wuzzel
