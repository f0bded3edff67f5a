#include "games/wuzzel/level1.h"

#include <algorithm>

#include "games/wuzzel/game_event.h"
#include "games/wuzzel/level1_rows.h"
#include "runtime/core/log.h"

namespace wuzzel {

Level1::Level1(common::LevelEnv env) : MainLevel(level1::ROWS, std::move(env)) {}

bool Level1::runCode(std::string_view name) {
    static constexpr std::pair<std::string_view, void (Level1::*)()> CODE[] = {
        {"papersEnded", &Level1::papersEnded}, {"spiderPicked", &Level1::spiderPicked},
        {"spiderEnded", &Level1::spiderEnded}, {"coolerSpills", &Level1::coolerSpills},
        {"fallEnded", &Level1::fallEnded},     {"glueOnChair", &Level1::glueOnChair}};
    for (const auto& [n, run] : CODE)
        if (n == name) {
            (this->*run)();
            return true;
        }
    return false;
}

void Level1::initValues() {
    MainLevel::initValues();
    teacher_sitting = animation("Teacher_Sitting", {});
    walk_fall = animation("Walk_Fall", level1::WALK_FALL);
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
    MainLevel::enterFrame();
    if (ended()) return;
    // The seated teacher's count goes on at the clock; the spider's arming follows her walk.
    if (teacher_count > 4 && teacher_event) teacherStandsUp();
    if (spider_used) spider_event = false;
    armTeacher();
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

std::shared_ptr<runtime::MovieClip> Level1::animation(std::string_view symbol, std::string_view name,
                                                      std::span<const common::ClipScript> scripts) const {
    auto anim = env().library ? env().library->create(symbol) : nullptr;
    if (!anim) return nullptr;
    anim->setName(name);
    common::addFrameScripts(*anim, scripts);
    return anim;
}

// 3: she sits down to sort them.
void Level1::papersEnded() {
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
    takeOverTeacher();
    teach1->teacher_look = false;
    spider_open = animation("Spider_Open", level1::SPIDER_OPEN, level1::SPIDER_OPEN_SCRIPTS);
    if (teach1->teacher_left)
        insertBelowTeacher(spider_open, 320, 170, -0.9, 0.9);
    else
        insertBelowTeacher(spider_open, 680, 170, 0.9, 0.9);
    teach1->teacher_halt_time = 6;
    spider_used = true;
    teach1->removeenemyListens();
    callback("spiderDrops");
}

// 7: the spider prank is over; she sets off at the next tick; the cooler is armed.
void Level1::spiderEnded() {
    removeAnim(spider_open);
    releaseTeacher();
    if (teach1) teach1->teacher_look = false;
    if (auto* t = teacherClip()) t->play();
    callback("armCooler");
}

// 9: water on the floor; she stands at the left end.
void Level1::coolerSpills() {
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
    teacher_chair = animation("Teacher_Chair", level1::TEACHER_CHAIR, level1::TEACHER_CHAIR_SCRIPTS);
    insertBelowTeacher(teacher_chair, -265.1, -25.45, 0.9, 0.9);
}

}  // namespace wuzzel
