#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "games/common/level_env.h"
#include "games/common/row_level.h"
#include "runtime/anim/timer.h"
#include "runtime/timeline/movie_clip.h"

namespace tombrel {

// A level's scene, LevelUI_<level>, walked by rows: each prank's clip is made by name into the scene's
// container; its two objects are armed one after the other and react to the press alone, and the second
// press plays the clip. The clip's last stop calls "eventFinished", which moves on to the next prank; after
// the fifth the level is won. The fifth prank's second press stops the clock, so the last animation always
// plays to its end.
class Scene : public common::RowLevel {
  public:
    static constexpr int PRANKS = 5;
    // Sent on the scene as each prank but the last ends and the next begins.
    static constexpr const char* PRANK_ENDED = "prankEnded";
    static constexpr const char* LEVEL_WON = "LevelWon";

    Scene(unsigned level, common::LevelEnv env) : _level(level), _env(std::move(env)) {}

    // Begins the first prank; the clock stops with the last press, the effect plays under every press.
    void start(std::shared_ptr<runtime::Timer> clock, std::shared_ptr<runtime::MovieClip> effect);
    // Nothing takes a press any more (the clock has run out).
    void endPlay() { disarmAll(); }

    // 1-based number of the prank under way (PRANKS + 1 once the last has ended), and its clip.
    int eventID = 0;
    std::shared_ptr<runtime::MovieClip> event_mc;

  protected:
    std::span<const common::LevelCall> tapRows() const override { return _taps; }
    std::span<const common::LevelCall> callRows() const override;
    void playTapEffect() override;
    void stopClock() override;
    void nextPrank() override;
    void levelWon() override;

  private:
    void beginPrank(int k);
    void showPrankClip();

    unsigned _level;
    common::LevelEnv _env;
    std::weak_ptr<runtime::Timer> _clock;
    std::weak_ptr<runtime::MovieClip> _effect;
    // The rows of the prank under way; they name its objects.
    std::vector<common::ClipScript> _firstPress;
    std::vector<common::ClipScript> _secondPress;
    std::vector<common::LevelCall> _taps;
};

}  // namespace tombrel
