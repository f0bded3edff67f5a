#include "games/wuzzel/level1.h"

#include <algorithm>

#include "games/wuzzel/game_event.h"
#include "runtime/core/log.h"

namespace wuzzel {

namespace {
using runtime::TouchEvent;
}

Level1::Level1(common::LevelEnv env) : MainLevel(std::move(env)) {}

void Level1::initValues() {
    MainLevel::initValues();
    if (env().library) {
        teacher_sitting = env().library->create("Teacher_Sitting");
        walk_fall = env().library->create("Walk_Fall");
    }
    std::shared_ptr<runtime::MovieClip> teacher;
    if (auto* t = clip("teacher1_mc")) teacher = std::static_pointer_cast<runtime::MovieClip>(t->self());
    teach1 = std::make_shared<Enemy>(teacher);
    teach1->enemyMove();
    listen("ianim_fan_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onFan));
    currentPrank = 0;
}

void Level1::resetItems() {
    MainLevel::resetItems();
    for (const char* name : {"ianim_paper_mc", "wt_mc", "t_c_mc"})
        if (auto* c = clip(name)) c->gotoAndStop(1);
}

void Level1::gameLogic() {
    MainLevel::gameLogic();
    currentPrank = 0;
    closeHint();
}

void Level1::timerHandler() {
    MainLevel::timerHandler();
    if (teach1) teach1->onClockTick();
    if (teacher_event) teacher_count += 1;
}

void Level1::removeListen() {
    MainLevel::removeListen();
    if (teach1) {
        teach1->removeenemyListens();
        teach1->removeEventListener(GameEvent::ITEM_USED, runtime::listen(this, &Level1::onSpiderPlaced));
    }
}

void Level1::enterFrame() {
    // Papers and the seated teacher.
    if (auto* paper = clip("ianim_paper_mc"))
        if (paper->currentFrame() == paper->totalFrames() && !paper_anim_bool) papersEnded();
    if (teacher_count > 4 && teacher_event) teacherStandsUp();
    // Spider.
    if (spider_used) spider_event = false;
    if (onStage(spider_open) && spider_open->currentFrame() == 75) spiderEnded();
    // Arming.
    armTeacher();
    if (water_drop_event)
        if (auto* wt = clip("wt_mc"); wt && !wt->hasEventListener(TouchEvent::TOUCH_TAP)) armCooler();
    // Fall.
    if (auto* boy = clip("boy_mc1"); boy && boy->currentFrame() == 95) {
        if (walk_fall) walk_fall->gotoAndPlay("teacher_fall");
        playSound("Level_1_3");
        if (!student_bool) {
            student_bool = true;
            studentsExclaim();
        }
    }
    if (onStage(walk_fall) && walk_fall->currentLabel() == "teacher_fall" && walk_fall->currentFrame() == 255)
        fallEnded();
    // Chair.
    if (onStage(teacher_chair)) {
        if (teacher_chair->currentFrame() == 50) playSound("Level_1_4");
        if (teacher_chair->currentFrame() == 80) studentsExclaim();
        if (teacher_chair->currentLabel() == "chairWin") {
            youWin();
            return;
        }
    }
    // The students' reaction to the spider.
    if (onStage(spider_open) && spider_open->currentFrame() == 30) studentsExclaim();
}

void Level1::studentsExclaim() {
    playSound("Laugh");
    if (auto* c = clip("boy_mc1")) c->gotoAndPlay(98);
    if (auto* c = clip("boy2_mc")) c->gotoAndPlay(73);
    if (auto* c = clip("girl1_mc")) c->gotoAndPlay(63);
}

void Level1::takeOverTeacher() {
    if (!teach1) return;
    teach1->teacher_static = true;
    if (auto* t = teacherClip()) t->setVisible(false);
}

void Level1::releaseTeacher() {
    if (!teach1) return;
    teach1->teacher_static = false;
    if (auto* t = teacherClip()) t->setVisible(true);
}

void Level1::insertBelowTeacher(const std::shared_ptr<runtime::MovieClip>& anim, double x, double y,
                                double sx, double sy) {
    if (!anim) return;
    anim->setX(x);
    anim->setY(y);
    anim->setScaleX(sx);
    anim->setScaleY(sy);
    int index = teacherClip() ? getChildIndex(teacherClip()) : -1;
    if (index < 0)
        addChild(anim);
    else
        addChildAt(anim, index);
}

void Level1::removeAnim(std::shared_ptr<runtime::MovieClip>& anim) {
    if (anim && anim->parent()) anim->parent()->removeChild(anim.get());
}

bool Level1::onStage(const std::shared_ptr<runtime::MovieClip>& anim) const {
    return anim && anim->parent() == this;
}

// 1: the fan.
void Level1::onFan(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    unlisten("ianim_fan_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onFan));
    if (auto* c = clip("ianim_fan_mc")) c->gotoAndStop(2);
    if (auto* c = clip("ianim_paper_mc")) c->gotoAndStop(2);
    listen("ianim_paper_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onPaper));
}

// 2: the papers fly.
void Level1::onPaper(TouchEvent& e) {
    playSound("Level_1_1");
    playSound("tap_snd");
    tapEffect(e);
    unlisten("ianim_paper_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onPaper));
    if (auto* c = clip("ianim_paper_mc")) c->gotoAndPlay(2);
}

// 3: she sits down to sort them.
void Level1::papersEnded() {
    paper_anim_bool = true;
    takeOverTeacher();
    if (auto* t = teacherClip()) t->gotoAndStop(125);
    if (teacher_sitting) {
        teacher_sitting->setX(89);
        teacher_sitting->setY(-16.9);
        teacher_sitting->setScaleX(0.9);
        teacher_sitting->setScaleY(0.9);
        addChildAt(teacher_sitting, std::min(SITTING_INDEX, numChildren()));
        teacher_sitting->gotoAndPlay(2);
    }
    teacher_event = true;
    studentsExclaim();
}

// 4: five ticks later she walks on to the right end; the spider is armed.
void Level1::teacherStandsUp() {
    removeAnim(teacher_sitting);
    if (teach1) teach1->teacher_static = false;
    if (auto* c = clip("ianim_paper_mc")) c->gotoAndStop(1);
    if (auto* t = teacherClip()) {
        teach1->teacher_look = true;
        t->setVisible(true);
        t->play();
    }
    teacher_event = false;
    if (auto* c = clip("spidey_mc.spide.mc")) c->gotoAndStop(2);
    listen("spidey_mc.sp", TouchEvent::TOUCH_BEGIN, runtime::listen(this, &Level1::onSpiderPress));
    currentPrank = 1;
    closeHint();
}

// 5: the spider is picked up.
void Level1::onSpiderPress(TouchEvent& e) {
    tapEffect(e);
    if (auto* c = clip("spidey_mc.spide.mc")) c->gotoAndStop(1);
    if (auto* c = clip("spidey_mc")) c->stop();
    unlisten("spidey_mc.sp", TouchEvent::TOUCH_BEGIN, runtime::listen(this, &Level1::onSpiderPress));
    spider_event = true;
    if (teach1)
        teach1->addEventListener(GameEvent::ITEM_USED, runtime::listen(this, &Level1::onSpiderPlaced));
    // At once, so that a release in the same stroke finds a standing teacher armed.
    armTeacher();
}

void Level1::armTeacher() {
    if (!spider_event || !teach1) return;
    if (!teach1->teacher_look)
        teach1->addenemyListens();
    else
        teach1->removeenemyListens();
}

// 6: released on the standing teacher.
void Level1::onSpiderPlaced() {
    if (!teach1 || spider_used) return;
    teach1->removeEventListener(GameEvent::ITEM_USED, runtime::listen(this, &Level1::onSpiderPlaced));
    TouchEvent at(TouchEvent::TOUCH_END, teach1->releaseX, teach1->releaseY);
    tapEffect(at);
    if (auto* c = clip("spidey_mc")) c->gotoAndStop(59);
    takeOverTeacher();
    teach1->teacher_look = false;
    if (env().library) spider_open = env().library->create("Spider_Open");
    if (teach1->teacher_left)
        insertBelowTeacher(spider_open, 320, 170, -0.9, 0.9);
    else
        insertBelowTeacher(spider_open, 680, 170, 0.9, 0.9);
    playSound("Level_1_2");
    teach1->teacher_halt_time = 6;
    spider_used = true;
    teach1->removeenemyListens();
}

// 7: the spider prank is over; she sets off at the next tick.
void Level1::spiderEnded() {
    removeAnim(spider_open);
    releaseTeacher();
    if (teach1) teach1->teacher_look = false;
    if (auto* t = teacherClip()) t->play();
    water_drop_event = true;
}

// 8: the cooler is armed.
void Level1::armCooler() {
    listen("wt_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onCooler));
    if (auto* c = clip("wt_mc")) c->gotoAndStop(2);
    currentPrank = 2;
    closeHint();
}

// 9: water on the floor; she stands at the left end.
void Level1::onCooler(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    if (auto* c = clip("wt_mc")) c->gotoAndPlay(3);
    unlisten("wt_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onCooler));
    water_drop_event = false;
    takeOverTeacher();
    if (teach1) teach1->teacher_look = false;
    if (auto* t = teacherClip()) t->gotoAndStop(Enemy::WALK_LEFT_END);
    if (walk_fall) walk_fall->gotoAndStop("stand_left");
    insertBelowTeacher(walk_fall, -265.1, -15.45, 0.9, 0.9);
    if (auto* c = clip("rb_mc")) c->gotoAndStop(2);
    listen("rb_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onRubberBand));
}

// 10: the boy shoots the rubber band; his frame 95 sets off the fall.
void Level1::onRubberBand(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    unlisten("rb_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level1::onRubberBand));
    if (auto* c = clip("rb_mc")) {
        c->gotoAndStop(1);
        c->setVisible(false);
    }
    if (auto* c = clip("boy_mc1")) c->gotoAndPlay(72);
}

// 11: she is up again at the left end and sets off at the next tick; the glue is armed.
void Level1::fallEnded() {
    removeAnim(walk_fall);
    releaseTeacher();
    if (teach1) {
        teach1->teacher_look = false;
        teach1->teacher_halt_time = 6;
    }
    if (auto* c = clip("wt_mc")) c->gotoAndStop(1);
    currentPrank = 3;
    closeHint();
    if (auto* c = clip("glue_mc")) c->gotoAndStop(2);
    listen("glue_mc", TouchEvent::TOUCH_BEGIN, runtime::listen(this, &Level1::onGluePress));
}

// 12: the glue is picked up.
void Level1::onGluePress(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    if (auto* c = clip("glue_mc")) c->gotoAndStop(1);
    unlisten("glue_mc", TouchEvent::TOUCH_BEGIN, runtime::listen(this, &Level1::onGluePress));
    listen("t_c_mc.h1", TouchEvent::TOUCH_END, runtime::listen(this, &Level1::onChairRelease));
}

// 13: glue on the chair, the final prank: the clock stops.
void Level1::onChairRelease(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    unlisten("t_c_mc.h1", TouchEvent::TOUCH_END, runtime::listen(this, &Level1::onChairRelease));
    if (auto* c = clip("t_c_mc")) {
        c->gotoAndStop(2);
        c->setVisible(false);
    }
    takeOverTeacher();
    if (teach1) teach1->teacher_look = false;
    if (auto* t = teacherClip()) t->gotoAndStop(200);
    if (env().library) teacher_chair = env().library->create("Teacher_Chair");
    insertBelowTeacher(teacher_chair, -265.1, -25.45, 0.9, 0.9);
    if (timer2) timer2->pause();
    if (auto* c = part("glue_mc")) c->setVisible(false);
}

}  // namespace wuzzel
