/*
 * Drives the teacher's cycle from two sources: the clip's frames end a walk, and the level's clock
 * ticks end a stand. teacher_look is true while she walks and teacher_left records the end she
 * reached, which decides the next direction. A release is passed on as an event for the level to
 * act on.
 */
#include "games/wuzzel/enemy.h"

#include "games/wuzzel/game_event.h"

namespace wuzzel {

Enemy::Enemy(std::shared_ptr<runtime::MovieClip> teacherClip) : teacher1(teacherClip) {
    if (teacherClip)
        teacherClip->addEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &Enemy::onFrame));
}

// The clip is held weakly and may outlive this controller, so listeners bound to it are taken off
// here.
Enemy::~Enemy() {
    if (auto* t = teacher()) {
        t->removeEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &Enemy::onFrame));
        t->removeEventListener(runtime::TouchEvent::TOUCH_END, runtime::listen(this, &Enemy::onRelease));
    }
}

void Enemy::onFrame() {
    auto* t = teacher();
    if (!t) return;
    if (t->currentFrame() == WALK_RIGHT_END) {
        t->gotoAndStop("stand_right");
        teacher_look = false;
        teacher_left = false;
    } else if (t->currentFrame() == WALK_LEFT_END) {
        t->gotoAndStop("stand_left");
        teacher_look = false;
        teacher_left = true;
    }
}

void Enemy::enemyMove() {
    teacher_look = true;
    teacher_static = false;
    if (auto* t = teacher()) t->gotoAndPlay("walk_right");
}

// Plays the walk to the left end; onClockTick calls it when she stands at the right.
void Enemy::enemyMoveRight() {
    teacher_look = true;
    teacher_static = false;
    if (auto* t = teacher()) t->gotoAndPlay("walk_left");
}

void Enemy::onClockTick() {
    if (teacher_look || teacher_static) return;
    teacher_halt_time += 1;
    // With HALT_TICKS at 5, counts 1 to 5 wait and the sixth sets off. A level that presets the
    // count to 6 makes her leave on the next counted tick.
    if (teacher_halt_time <= HALT_TICKS) return;
    teacher_halt_time = 0;
    if (teacher_left)
        enemyMove();
    else
        enemyMoveRight();
}

void Enemy::addenemyListens() {
    if (auto* t = teacher())
        t->addEventListener(runtime::TouchEvent::TOUCH_END, runtime::listen(this, &Enemy::onRelease));
}

void Enemy::removeenemyListens() {
    if (auto* t = teacher())
        t->removeEventListener(runtime::TouchEvent::TOUCH_END, runtime::listen(this, &Enemy::onRelease));
}

void Enemy::onRelease(runtime::TouchEvent& e) {
    releaseX = e.stageX;
    releaseY = e.stageY;
    // Disarmed before dispatching, so one release gives one event; the position is stored first
    // because the listener reads it.
    removeenemyListens();
    dispatchEvent(GameEvent::ITEM_USED);
}

}  // namespace wuzzel
