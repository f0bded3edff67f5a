#pragma once

#include "games/common/flow_screens.h"

namespace fendrak {

// The play screen: the level clip is its art. The level reports "LevelWon" and "LevelLose".
class GameScreen : public common::FlowScreen {
  public:
    static constexpr const char* LEVEL_LOSE = "LevelLose";

    // Null before the screen starts or when the library cannot make the level.
    runtime::MovieClip* level() const { return _level.get(); }

  protected:
    void initialize() override;

  private:
    void onWon();
    void onLost();

    std::shared_ptr<runtime::MovieClip> _level;
};

// Frame 1 of the win art only when a next level exists; the store is written on every win.
class WinScreen : public common::EndScreen {
  protected:
    void initialize() override;
};

class LoseScreen : public common::EndScreen {
  protected:
    void initialize() override;
};

}  // namespace fendrak
