#pragma once

#include <memory>

#include "games/common/flow_screens.h"

namespace dovrin {

class Main;

// The base of the chapter's screens: its module as the chapter's own Main.
class DovrinScreen : public common::FlowScreen {
  protected:
    std::shared_ptr<Main> dovrinMain() const;
    // Stops every sound and starts the menu music from its beginning.
    void restartMenuMusic() const;
};

class StartScreen : public DovrinScreen {
  protected:
    void initialize() override;

  private:
    void onPlay();
};

class SelectionScreen : public DovrinScreen {
  protected:
    void initialize() override;

  private:
    void onLevel(runtime::TouchEvent& e);
};

class InstructionScreen : public DovrinScreen {
  protected:
    void initialize() override;

  private:
    void onStart();
};

// Hosts the level of currentLevel; the level itself moves on to the end screens.
class MainGameScreen : public DovrinScreen {
  protected:
    void initialize() override;
};

// The win and game-over screens share their buttons.
class DovrinEndScreen : public DovrinScreen {
  protected:
    void showEndArt(const char* symbol, char titleLetter);
    void listenToShop();
    void onPlayAgain();
    void onSelect();
    void onNext();
    void onHome();
    void onMoreGames();
    void onRateUs();
    void onAchievements();
};

class GameWinScreen : public DovrinEndScreen {
  protected:
    void initialize() override;
};

class GameOverScreen : public DovrinEndScreen {
  protected:
    void initialize() override;
};

}  // namespace dovrin
