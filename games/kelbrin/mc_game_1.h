#pragma once

#include <span>

#include "games/timeline_shell/game_timeline.h"

namespace kelbrin {

// The game timeline of the shared room: the title (frame 1), "game" (starts the level in `level`), "next"
// (the win), "gameOver" (the time-out), "instruction", and the levels "LEVEL1" to "LEVEL3" with two, three
// and three pranks against a 150-second clock. The prankster girl_1 tricks her roommate girl_2; each
// prank is a chain of taps and character animations that call back here when they end (rows.h,
// anim_tables.h).
class mc_game_1 : public timeline_shell::GameTimeline {
  public:
    static constexpr int TITLE = 1;
    static constexpr int GAME = 2;
    static constexpr int NEXT = 4;
    static constexpr int GAME_OVER = 5;
    static constexpr int INSTRUCTION = 8;
    static constexpr int LEVEL_FRAMES[] = {10, 14, 18};

    mc_game_1();

    // The prank within the level, from 0; the hint shown is hintBase(level) + hintNo.
    int hintNo = 0;

    static int hintBase(int level);

  private:
    void titleFrame();
    void gameFrame();
    void levelFrame(int levelNum);
    void onAddedToStage();

    void onPlay() override;
    void onStart() override;
    int hintIndex() const override { return hintBase(level) + hintNo; }
    std::span<const common::LevelCall> tapRows() const override;
    void nextPrank() override;
    void levelWon() override;
    void timeOut() override;
};

}  // namespace kelbrin
