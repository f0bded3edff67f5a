#pragma once

#include <span>
#include <string_view>

#include "games/timeline_shell/game_timeline.h"

namespace plimbo {

// The game timeline: the title (frame 1), "game" (starts the level in `level`), "next" (the win),
// "instruction" and "LEVEL2", the beach party: five two-tap pranks in the scene `characters` against a
// 240-second clock, watched by a crowd of five. The pranks are the rows of prank_tables.h.
class mc_game_1 : public timeline_shell::GameTimeline {
  public:
    mc_game_1();

    // The current prank, 1 to 5; the hint shown is hint currentEvent - 1.
    int currentEvent = 1;

    // The scene stopped and taking no taps: after a win or a time-out, until the next level start.
    bool isFrozen() const { return _frozen; }

  private:
    void titleFrame();
    void levelSetUp();
    void winFrame();

    void onPlay() override;
    void onStart() override;
    int hintIndex() const override { return currentEvent - 1; }
    std::span<const common::LevelCall> tapRows() const override;
    void nextPrank() override;
    void levelWon() override;
    void timeOut() override;
    // Stops the clock, the crowd, the scene and the prank clip, and takes every tap away.
    void freeze();

    bool _frozen = false;
};

}  // namespace plimbo
