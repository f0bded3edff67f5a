#pragma once

#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/input_events.h"
#include "runtime/timeline/movie_clip.h"

namespace wuzzel {

// The walking teacher of level 1: she walks from one end of the room to the other (the clip's labels
// "walk_right" and "walk_left"), stands still through six clock ticks at each end ("stand_right",
// "stand_left"), and sets off again. While the level has taken her over (teacher_static) the cycle holds.
// While armed she takes a release and then dispatches "itemUsed" on the controller.
class Enemy : public runtime::EventDispatcher {
  public:
    // The frames where her walks end.
    static constexpr int WALK_RIGHT_END = 152;
    static constexpr int WALK_LEFT_END = 356;
    static constexpr int HALT_TICKS = 5;

    explicit Enemy(std::shared_ptr<runtime::MovieClip> teacherClip);
    ~Enemy() override;

    // Walk to the right end; walk to the left end.
    void enemyMove();
    void enemyMoveRight();
    // The teacher takes a release (once), or no longer.
    void addenemyListens();
    void removeenemyListens();
    // The standing count at a clock tick: after six ticks standing she sets off for the other end.
    void onClockTick();

    runtime::MovieClip* teacher() const { return teacher1.lock().get(); }

    std::weak_ptr<runtime::MovieClip> teacher1;
    bool teacher_look = false;
    bool teacher_left = false;
    bool teacher_static = false;
    double teacher_halt_time = 0;
    // Where the last release on her was, in stage pixels.
    double releaseX = 0, releaseY = 0;

  private:
    void onFrame();
    void onRelease(runtime::TouchEvent& e);
};

}  // namespace wuzzel
