#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/timeline_shell/game_timeline.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"

namespace timeline_shell {
class DocumentClass;
}

namespace plimbo {

struct PrankObject;

// The game timeline: the title (frame 1), "game" (starts the level in `level`), "next" (the win),
// "instruction" and "LEVEL2", the beach party: five two-tap pranks in the scene `characters` against a
// 240-second clock, watched by a crowd of five.
class mc_game_1 : public timeline_shell::GameTimeline {
  public:
    static constexpr std::string_view SCENE = "characters";
    static constexpr int totalGameTime = 240;

    mc_game_1();
    ~mc_game_1() override;

    // The current prank, 1 to 5; the hint shown is hint currentEvent - 1.
    int currentEvent = 1;
    // Seconds left.
    int gameTime = totalGameTime;
    // The level clock: one tick a second, without end.
    std::shared_ptr<runtime::Timer> gameTimer;

    // Called by the prank clips.
    void crowdLaugh_Func();
    void crowIdle_Func();
    void afterEvent1_level2_FUNC();
    void afterEvent2_level2_FUNC();
    void afterEvent3_level2_FUNC();
    void afterEvent4_level2_FUNC();
    void afterEvent5_level2_FUNC();

    // The scene stopped and taking no taps: after a win or a time-out, until the next level start.
    bool isFrozen() const { return _frozen; }
    // Whole minutes, ":" and two-digit seconds: 240 is "4:00", 9 is "0:09".
    static std::string formatTime(int seconds);

  private:
    void titleFrame();
    void instructionFrame();
    void levelSetUp();
    void winFrame();

    void onPlay();
    void onStart();
    void onHint();
    void onObjectPress(runtime::TouchEvent& event);
    void onTick();

    void arm(const PrankObject& object);
    void disarm(const PrankObject& object);
    void playTapEffect();
    void endPrank(int n);
    void timeOut();
    void freeze();
    void sendCrowdTo(std::string_view label);

    runtime::MovieClip* scene() const;
    runtime::MovieClip* prankClip() const;
    runtime::MovieClip* sceneObject(std::string_view name) const;
    timeline_shell::DocumentClass* document() const;
    void request(std::string_view name);

    enum class Step { FirstArmed, SecondArmed, Animating };
    Step _step = Step::FirstArmed;
    bool _frozen = false;
    // The objects waiting for a press; each lives only as long as its span of the scene.
    std::vector<std::weak_ptr<runtime::DisplayObject>> _armed;
};

}  // namespace plimbo
