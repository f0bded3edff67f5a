#include "games/wuzzel/level1.h"

#include <algorithm>

#include "games/wuzzel/game_event.h"
#include "games/wuzzel/level1_rows.h"
#include "runtime/core/log.h"

namespace wuzzel {

namespace {
using runtime::TouchEvent;
}

Level1::Level1(common::LevelEnv env) : MainLevel(level1::ROWS, std::move(env)) {}

bool Level1::runCode(std::string_view name) {
    static constexpr std::pair<std::string_view, void (Level1::*)()> CODE[] = {
        {"spiderPicked", &Level1::spiderPicked},
        {"coolerSpills", &Level1::coolerSpills},
        {"glueOnChair", &Level1::glueOnChair}};
    for (const auto& [n, run] : CODE)
        if (n == name) {
            (this->*run)();
            return true;
        }
    return false;
}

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
}

void Level1::gameLogic() {
    MainLevel::gameLogic();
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
        if (auto* wt = clip("wt_mc"); wt && !wt->hasEventListener(TouchEvent::TOUCH_TAP))
            callback("armCooler");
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
    callback("studentsExclaim");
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
    callback("armSpider");
}

// 5: the spider is picked up: the teacher may take it while she stands.
void Level1::spiderPicked() {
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
    tapEffectAt({teach1->releaseX, teach1->releaseY});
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

// 9: water on the floor; she stands at the left end.
void Level1::coolerSpills() {
    water_drop_event = false;
    takeOverTeacher();
    if (teach1) teach1->teacher_look = false;
    if (auto* t = teacherClip()) t->gotoAndStop(Enemy::WALK_LEFT_END);
    if (walk_fall) walk_fall->gotoAndStop("stand_left");
    insertBelowTeacher(walk_fall, -265.1, -15.45, 0.9, 0.9);
}

// 11: she is up again at the left end and sets off at the next tick; the glue is armed.
void Level1::fallEnded() {
    removeAnim(walk_fall);
    releaseTeacher();
    if (teach1) {
        teach1->teacher_look = false;
        teach1->teacher_halt_time = 6;
    }
    callback("armGlue");
}

// 13: glue on the chair, the final prank: she sits down on it.
void Level1::glueOnChair() {
    takeOverTeacher();
    if (teach1) teach1->teacher_look = false;
    if (auto* t = teacherClip()) t->gotoAndStop(200);
    if (env().library) teacher_chair = env().library->create("Teacher_Chair");
    insertBelowTeacher(teacher_chair, -265.1, -25.45, 0.9, 0.9);
}

}  // namespace wuzzel
