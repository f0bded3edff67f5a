#include "games/wuzzel/level2.h"

namespace wuzzel {

namespace {
using runtime::TouchEvent;
}

Level2::Level2(common::LevelEnv env) : MainLevel(std::move(env)) {}

void Level2::timelineReady() {
    MainLevel::timelineReady();
    // The animations' sounds come with their frames.
    auto addSound = [this](const char* name, int frame, const char* sound) {
        if (auto* c = clip(name)) c->addFrameScript(frame, [this, sound] { playSound(sound); });
    };
    addSound("girl_walk_mc", GIRL_SOUND_FRAME, "Level_2_1");
    addSound("teacher_wet_mc", WET_SOUND_FRAME, "Level_2_2");
    addSound("principall_walk_mc", PRINCIPAL_SOUND_FRAME, "Level_2_3");
}

void Level2::initValues() {
    MainLevel::initValues();
    if (auto* c = clip("itch_mc")) c->gotoAndStop(2);
    listen("itch_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onItch));
    currentPrank = 4;
}

void Level2::resetItems() {
    MainLevel::resetItems();
    if (auto* c = part("principall_walk_mc")) c->setVisible(false);
    if (auto* c = clip("teacher_wet_mc")) c->gotoAndStop(1);
    if (auto* c = clip("girl_walk_mc")) {
        c->setVisible(false);
        c->gotoAndStop(1);
    }
    girl_anime_bool = false;
    teacher_water_bool = false;
}

void Level2::enterFrame() {
    if (auto* p = clip("principall_walk_mc"); p && p->visible() && p->currentLabel() == "gameEnds") {
        p->gotoAndStop(PRINCIPAL_END_FRAME);
        youWin();
        return;
    }
    if (auto* g = clip("girl_walk_mc"); girl_anime_bool && g && g->currentFrame() == g->totalFrames())
        girlEnded();
    if (auto* t = clip("teacher_wet_mc"); teacher_water_bool && t && t->currentFrame() == t->totalFrames())
        wetEnded();
}

// 1: the powder is picked up.
void Level2::onItch(TouchEvent& e) {
    auto* itch = clip("itch_mc");
    if (itch) itch->gotoAndStop(1);
    playSound("tap_snd");
    tapEffect(e);
    if (itch) itch->setVisible(false);
    unlisten("itch_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onItch));
    if (auto* c = clip("g_locker_mc")) c->gotoAndStop(2);
    listen("g_locker_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onLocker));
}

// 2: powder in the locker; the girl's walk plays.
void Level2::onLocker(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    if (auto* c = clip("g_locker_mc")) c->gotoAndStop(1);
    unlisten("g_locker_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onLocker));
    if (auto* c = clip("g_locker1_mc")) c->gotoAndStop(1);
    if (auto* g = clip("girl_walk_mc")) {
        g->setAlpha(1);
        g->setVisible(true);
        g->gotoAndPlay(1);
    }
    girl_anime_bool = true;
}

// 3: the walk is over; the bucket is armed.
void Level2::girlEnded() {
    if (auto* g = part("girl_walk_mc")) g->setVisible(false);
    girl_anime_bool = false;
    if (auto* c = clip("bucket_mc")) c->gotoAndStop(2);
    listen("bucket_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onBucket));
    closeHint();
    currentPrank = 5;
}

// 4: the bucket is picked up.
void Level2::onBucket(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    if (auto* c = clip("bucket_mc")) {
        c->gotoAndStop(1);
        c->setVisible(false);
    }
    unlisten("bucket_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onBucket));
    listen("top_door_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onDoor));
}

// 5: the bucket over the door; the teacher comes through it.
void Level2::onDoor(TouchEvent& e) {
    playSound("tap_snd");
    tapEffect(e);
    if (auto* c = part("top_door_mc")) c->setVisible(false);
    unlisten("top_door_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onDoor));
    if (auto* t = clip("teacher_wet_mc")) {
        t->setVisible(true);
        t->gotoAndPlay(1);
    }
    teacher_water_bool = true;
}

// 6: the wet teacher stands; the dustbin is armed.
void Level2::wetEnded() {
    teacher_water_bool = false;
    listen("dustbin_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onDustbin));
    closeHint();
    currentPrank = 6;
}

// 7: the banana skin is taken from the dustbin.
void Level2::onDustbin(TouchEvent& e) {
    tapEffect(e);
    if (auto* c = part("dustbin_mc.banana_mc")) c->setVisible(false);
    unlisten("dustbin_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onDustbin));
    listen("hit_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onTeacher));
}

// 8: the final prank: the clock stops and the principal's walk plays to the win.
void Level2::onTeacher(TouchEvent& e) {
    if (timer2) timer2->pause();
    tapEffect(e);
    unlisten("hit_mc", TouchEvent::TOUCH_TAP, runtime::listen(this, &Level2::onTeacher));
    if (auto* t = part("teacher_wet_mc")) t->setVisible(false);
    if (auto* p = clip("principall_walk_mc")) {
        p->setAlpha(1);
        p->setVisible(true);
        p->gotoAndPlay(1);
    }
}

}  // namespace wuzzel
