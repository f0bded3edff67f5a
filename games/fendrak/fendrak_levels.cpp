#include "games/fendrak/fendrak_levels.h"

#include "kit/utils/sound_manager.h"

namespace fendrak {

namespace {
std::string eventClip(int k) {
    return "event" + std::to_string(k) + "_mc";
}
}  // namespace

// Level0

void Level0::initMain() {
    setVisible("_dietCola", false);
    FendrakLevel::initMain();
}

void Level0::setUp() {
    stop();
    if (auto* c = clipAt("event1_mc")) c->gotoAndStop(1);
}

void Level0::onGo() {
    timer1->start();
    setVisible("lets_Start", false);
    gotoAndStop("event1");
    if (auto* c = clipAt("event1_mc")) c->gotoAndStop(2);
    arm("_prankster");
}

void Level0::onTapped(const std::string& name) {
    if (auto* hint = getChild<runtime::MovieClip>("hint_btn")) hint->gotoAndStop(1);
    if (name == "_prankster") {
        setVisible("_dietCola", true);
        arm("_dietCola");
    } else if (name == "_dietCola") {
        setVisible("_dietCola", false);
        if (auto* c = clipAt("event1_mc")) c->gotoAndPlay("event1_click2");
    } else if (name == "_cocroach") {
        setVisible("_cocroach", false);
        if (auto* c = clipAt("event2_mc.bug")) c->gotoAndStop(1);
        arm("_choreographer");
    } else if (name == "_choreographer") {
        if (auto* c = clipAt("event2_mc")) c->gotoAndPlay("event2_click2");
    } else if (name == "_instructor") {
        arm("_ballerina");
        if (auto* c = clipAt("event3_mc.ballerina")) c->gotoAndStop(2);
    } else if (name == "_ballerina") {
        setVisible("_ballerina", false);
        if (auto* c = clipAt("event3_mc")) c->gotoAndPlay("event3_click1");
    } else if (name == "_prankster4") {
        if (auto* c = clipAt("event4_mc.chair")) c->gotoAndStop(2);
        arm("_chair");
    } else if (name == "_chair") {
        if (auto* c = clipAt("event4_mc.chair")) c->gotoAndStop(1);
        if (auto* c = clipAt("event4_mc")) c->gotoAndPlay("event4_click1");
    } else if (name == "_prankster5") {
        arm("_bDoor");
        if (auto* c = clipAt("event5_mc._door")) c->gotoAndStop(2);
    } else if (name == "_bDoor") {
        if (auto* c = clipAt("event5_mc")) c->gotoAndPlay("event5_click1");
        timer1->stop();
    }
}

bool Level0::prankEnded(int k) const {
    auto* c = clipAt(eventClip(k));
    return c && c->currentFrame() == c->totalFrames();
}

void Level0::nextPrank(int k) {
    gotoAndStop("event" + std::to_string(k + 1));
    static const char* FIRST[] = {"_prankster", "_cocroach", "_instructor", "_prankster4", "_prankster5"};
    if (k + 1 == 2)
        if (auto* c = clipAt("event2_mc.bug")) c->gotoAndStop(2);
    arm(FIRST[k]);
}

// Level1

Level1::Level1(common::LevelEnv env) : FendrakLevel(std::move(env), 5) {
    // The crowd goes back to idle whenever the level shows the frame of a later prank.
    for (int frame = 2; frame <= 5; ++frame) addFrameScript(frame, [this] { croudIdle(); });
    addFrameScript(1, [this] { stop(); });
}

void Level1::croudLaugh() {
    for (const char* c : {"char_1", "char_2"})
        if (auto* clip = clipAt(c)) clip->gotoAndStop("laugh");
    kit::SoundManager::callBack().playSound("Laugh", false);
}

void Level1::callback(std::string_view name) {
    if (name == "croudLaugh") croudLaugh();
}

void Level1::croudIdle() {
    for (const char* c : {"char_1", "char_2"})
        if (auto* clip = clipAt(c)) clip->gotoAndStop("idle");
}

void Level1::setUp() {
    gotoAndStop("event1");
}

void Level1::onGo() {
    setVisible("lets_Start", false);
    timer1->start();
    arm("event1_boy");
}

void Level1::onTapped(const std::string& name) {
    static const char* SECOND[] = {"event1_threadmill", "event2_weights", "event3_rack", "event4_bag",
                                   "event5_machine"};
    for (int k = 1; k <= PRANKS; ++k) {
        auto* clip = clipAt(eventClip(k));
        if (name == "event" + std::to_string(k) + "_boy") {
            if (k == 1) {
                if (clip) clip->gotoAndPlay(2);
                arm(SECOND[0]);
                if (auto* m = clipAt("event1_mc.mission")) m->gotoAndStop(2);
            } else {
                arm(SECOND[k - 1]);
                if (clip) clip->gotoAndPlay(2);
            }
            return;
        }
        if (name == SECOND[k - 1]) {
            if (k == 1)
                if (auto* m = clipAt("event1_mc.mission")) m->gotoAndStop(1);
            if (clip) clip->gotoAndPlay("event" + std::to_string(k) + "_click2");
            if (k == PRANKS) timer1->stop();
            return;
        }
    }
}

bool Level1::prankEnded(int k) const {
    auto* c = clipAt(eventClip(k));
    return c && c->currentLabel() == "event" + std::to_string(k) + "_over";
}

void Level1::nextPrank(int k) {
    gotoAndStop("event" + std::to_string(k + 1));
    arm("event" + std::to_string(k + 1) + "_boy");
}

}  // namespace fendrak
