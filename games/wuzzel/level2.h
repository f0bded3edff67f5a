#pragma once

#include "games/wuzzel/main_level.h"

namespace wuzzel {

// The corridor: three pranks in hint order: itching powder in the locker (a girl's walk), a bucket over the
// classroom door (the wet teacher), and the dustbin's banana skin for the teacher, the final prank (the
// principal's walk).
class Level2 : public MainLevel {
  public:
    static constexpr int GIRL_SOUND_FRAME = 122;
    static constexpr int WET_SOUND_FRAME = 62;
    static constexpr int PRINCIPAL_SOUND_FRAME = 55;
    static constexpr int PRINCIPAL_END_FRAME = 129;

    explicit Level2(common::LevelEnv env);

    bool girl_anime_bool = false;
    bool teacher_water_bool = false;

  protected:
    void timelineReady() override;
    void initValues() override;
    void resetItems() override;
    void enterFrame() override;

  private:
    void onItch(runtime::TouchEvent& e);
    void onLocker(runtime::TouchEvent& e);
    void girlEnded();
    void onBucket(runtime::TouchEvent& e);
    void onDoor(runtime::TouchEvent& e);
    void wetEnded();
    void onDustbin(runtime::TouchEvent& e);
    void onTeacher(runtime::TouchEvent& e);
};

}  // namespace wuzzel
