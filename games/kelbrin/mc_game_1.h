#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/timeline_shell/game_timeline.h"
#include "runtime/anim/timer.h"
#include "runtime/events/input_events.h"

namespace timeline_shell {
class DocumentClass;
}

namespace kelbrin {

// The game timeline of the shared room: the title (frame 1), "game" (starts the level in `level`), "next"
// (the win), "gameOver" (the time-out), "instruction", and the levels "LEVEL1" to "LEVEL3" with two, three
// and three pranks against a 150-second clock. The prankster girl_1 tricks her roommate girl_2; each
// prank is a chain of taps and character animations that call back here when they end (AnimClip).
class mc_game_1 : public timeline_shell::GameTimeline {
  public:
    static constexpr int totalGameTime = 150;
    static constexpr int TITLE = 1;
    static constexpr int GAME = 2;
    static constexpr int NEXT = 4;
    static constexpr int GAME_OVER = 5;
    static constexpr int INSTRUCTION = 8;
    static constexpr int LEVEL_FRAMES[] = {10, 14, 18};

    mc_game_1();
    ~mc_game_1() override;

    // The prank within the level, from 0; the hint shown is hintBase(level) + hintNo.
    int hintNo = 0;
    // Seconds left.
    int gameTime = totalGameTime;
    // The level clock: one tick a second, without end; made anew at each level start.
    std::shared_ptr<runtime::Timer> gameTimer;
    // Level 2: the soup bowl has been tapped (the cockroach's idle loop reads it).
    bool cockroachClicked = false;

    static int hintBase(int level);
    // Whole minutes, ":" and two-digit seconds: 150 is "2:30", 9 is "0:09".
    static std::string formatTime(int seconds);

    // Called by the animations at their fixed frames.
    void clickTheEyeLiner();
    void girl2WakeUp();
    void clickOnDrawer();
    void level1Completed();
    void clickStairCase();
    void enterGirl2();
    void pickUpCockRoach();
    void clickTheSoupBowl();
    void goAndDrinkSoup();
    void clickScating();
    void clickOnFloor();
    void moveGirl2ToScate();
    void level2Completed();
    void removeGirlsTop();
    void clickOnWaterJug();
    void clickOnMicroPhone();
    void moveToMicroPhone();
    void clickOnDog();
    void level3Completed();
    void peopleLaugh();
    void peopleIdle();

    // The instance of this frame, or null (logged) when the art lacks it.
    runtime::MovieClip* part(std::string_view name) const;
    // Jumps the instance to the label or frame and stops it there.
    void sendTo(std::string_view name, std::string_view label) const;
    void sendTo(std::string_view name, int frame) const;
    void setShown(std::string_view name, bool shown) const;

  private:
    void titleFrame();
    void gameFrame();
    void nextFrameScript();
    void gameOverFrame();
    void instructionFrame();
    void levelFrame(int levelNum);
    void levelSetUp(int levelNum);

    void onAddedToStage();
    void onPlay();
    void onStart();
    void onHint();
    void onTick();
    void onTargetTap(runtime::TouchEvent& event);
    void tapLevel1(std::string_view name);
    void tapLevel2(std::string_view name);
    void tapLevel3(std::string_view name);

    // Lets the instance take taps, on the frame given (0: its frame stays).
    void arm(std::string_view name, int frame = 0);
    void disarm(std::string_view name);
    void tapSound();
    void tapEffect();
    void nextPrank();
    void levelWon();
    void timeOut();
    void stopClock();
    void showTime();

    timeline_shell::DocumentClass* document() const;
    void request(std::string_view name);
};

}  // namespace kelbrin
