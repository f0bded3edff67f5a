#include "games/fendrak/stage_level.h"

#include <vector>

#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace fendrak {

Level2::Level2(common::LevelEnv env) : FendrakLevel(std::move(env), 10) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(3, [this] { show("girl2", true); });
    addFrameScript(5, [this] { show("cracker", true); });
}

void Level2::send(std::string_view instance, std::string_view label) const {
    if (auto* c = clipAt(instance))
        c->gotoAndStop(label);
    else
        runtime::log("level: Level2: no clip " + std::string(instance) + "; it cannot show " +
                     std::string(label));
}

void Level2::send(std::string_view instance, int frame) const {
    if (auto* c = clipAt(instance)) c->gotoAndStop(frame);
}

void Level2::setUp() {
    canBirdShit = false;
    gotoAndStop("event1");
}

void Level2::onGo() {
    show("lets_Start", false);
    timer1->start();
    arm("glue");
}

void Level2::tripGirlForEvent1() {
    send("girl1", "tripevent1");
    send("girl3", "idleevent1");
}
void Level2::showReactionsAfterLevel2Event1() {
    for (const char* c : {"girl2", "girl3", "boy"}) send(c, "reactevent1");
}
void Level2::showReactionsAfterLevel2Event2() {
    for (const char* c : {"girl3", "boy"}) send(c, "reactevent2");
}
void Level2::showReactionsAfterLevel2Event3() {
    for (const char* c : {"girl3", "girl2"}) send(c, "reactevent3");
    send("boy", "reactevent2");
}
void Level2::tripGirl1AfterBirdShits() {
    send("girl1", "tripevent3");
}
void Level2::initLevel2Event4() {
    send("girl2", "idleevent4");
}
void Level2::showReactionsAfterLevel2Event4() {
    for (const char* c : {"principal", "girl3", "girl1"}) send(c, "reactevent4");
}

void Level2::onTapped(const std::string& name) {
    if (name == "glue") {
        arm("chair");
        show("bench_mc", true);
        send("glue", 2);
    } else if (name == "chair") {
        show("bench_mc", false);
        send("girl3", "pickglue");
    } else if (name == "bucket") {
        send("bucket", "top");
        arm("camera");
        send("camera", 2);
    } else if (name == "camera") {
        send("cameraman", "enter");
        send("camera", 1);
    } else if (name == "bird") {
        send("bird", "fly");
        arm("girl1");
    } else if (name == "girl1") {
        canBirdShit = true;
    } else if (name == "sound") {
        send("girl3", "raisevolume");
        send("sound", 1);
        arm("girl2");
        if (auto* g = clipAt("girl2"); g && g->currentLabel() == "idleevent4") send("girl2.mc", 2);
    } else if (name == "girl2") {
        send("speaker1", 2);
        send("speaker2", 2);
        send("girl2", "tripevent4");
    } else if (name == "cracker") {
        arm("chair2");
        send("cracker", 1);
    } else if (name == "chair2") {
        send("girl3", "pickcracker");
        timer1->stop();
    }
}

bool Level2::prankEnded(int k) const {
    static const char* CLIP[] = {"girl1.mc", "mcPhotoNm", "girl1.mc", "girl2.mc", "girl3.mc"};
    auto* c = clipAt(CLIP[k - 1]);
    return c && c->currentLabel() == "event" + std::to_string(k) + "over";
}

void Level2::nextPrank(int k) {
    switch (k) {
        case 1:
            for (const char* c : {"girl1", "girl2", "boy"}) send(c, "zoopEvent2");
            send("girl3", "idleevent1");
            gotoAndStop("event2");
            arm("bucket");
            send("bucket", "glow");
            break;
        case 2:
            gotoAndStop("event3");
            send("cameraman", "moveout");
            send("girl1", "zoopEvent3");
            send("boy", "idleevent2");
            show("girl2", true);
            send("girl2", "idleevent1");
            send("girl3", "idleevent1");
            arm("bird");
            send("bird", "glow");
            break;
        case 3:
            gotoAndStop("event4");
            send("principal", "enter");
            send("girl1", "zoopEvent4");
            send("girl2", "idleevent4");
            send("girl3", "zoopEvent4");
            send("boy", "zoopEvent4");
            send("bird", 1);
            arm("sound");
            send("sound", 2);
            break;
        case 4:
            gotoAndStop("event5");
            send("speaker1", "normal");
            send("speaker2", "normal");
            send("principal", 1);
            send("cameraman", "enter1");
            show("boy", true);
            send("boy", "idleevent1");
            send("girl1", "zoopEvent5");
            send("girl2", "zoopEvent5");
            send("girl3", "idleevent1");
            arm("cracker");
            send("cracker", 2);
            break;
        default:
            break;
    }
}

// ChainClip

ChainClip::ChainClip(std::span<const Script> scripts) {
    for (const Script& s : scripts)
        addFrameScript(s.frame, [this, &s] {
            auto* character = dynamic_cast<runtime::MovieClip*>(parent());
            auto* level = character ? dynamic_cast<Level2*>(character->parent()) : nullptr;
            if (level) s.run(*this, *level);
        });
}

runtime::MovieClip* ChainClip::character() const {
    return dynamic_cast<runtime::MovieClip*>(parent());
}

namespace {

using S = ChainClip::Script;
using L = Level2;
using C = ChainClip;

void sound(const char* name) {
    kit::SoundManager::callBack().playSound(name, false);
}
void moveOwn(C& c, const char* label) {
    if (auto* ch = c.character()) ch->gotoAndStop(label);
}

const S PICK_GLUE[] = {{40, [](C&, L& l) { l.show("glue", false); }}, {59, [](C& c, L&) {
                                                                           c.stop();
                                                                           moveOwn(c, "applyglue");
                                                                       }}};
const S APPLY_GLUE[] = {{116, [](C& c, L& l) {
                             c.stop();
                             l.tripGirlForEvent1();
                         }}};
const S SITS_ON_CHAIR[] = {{163, [](C&, L&) { sound("level_3_1"); }},
                           {211, [](C&, L& l) { l.showReactionsAfterLevel2Event1(); }},
                           {246, [](C& c, L&) { c.stop(); }}};
const S PHOTOGRAPHER_ENTER[] = {{50, [](C& c, L& l) {
                                     c.stop();
                                     l.show("girl2", false);
                                     l.show("bucket", false);
                                     l.send("girl1", "tripevent2");
                                 }}};
const S CLOTHS[] = {{6, [](C&, L&) { sound("level_3_2"); }},
                    {22, [](C&, L& l) { l.showReactionsAfterLevel2Event2(); }},
                    {140, [](C& c, L& l) {
                         c.stop();
                         if (auto* photo = dynamic_cast<runtime::MovieClip*>(l.findByPath("mcPhotoNm")))
                             photo->play();
                     }}};
const S BIRD_FLY[] = {{104,
                       [](C&, L& l) {
                           if (!l.canBirdShit) return;
                           l.canBirdShit = false;
                           l.tripGirl1AfterBirdShits();
                       }},
                      {110, [](C& c, L&) { c.gotoAndPlay("rotate"); }}};
const S LOOK_UP_BIRD[] = {{32,
                           [](C&, L& l) {
                               l.showReactionsAfterLevel2Event3();
                               sound("level_3_3");
                           }},
                          {180, [](C& c, L& l) {
                               c.stop();
                               l.initLevel2Event4();
                           }}};
const S RAISE_VOLUME[] = {{55, [](C& c, L&) {
                               c.stop();
                               moveOwn(c, "idleevent4");
                           }}};
const S BEFORE_JUMP[] = {{4, [](C&, L&) { sound("level_3_4"); }},
                         {32, [](C&, L& l) { l.show("boy", false); }},
                         {49, [](C&, L& l) { l.showReactionsAfterLevel2Event4(); }}};
const S PICK_CRACKERS[] = {{29, [](C&, L& l) { l.show("cracker", false); }},
                           {58, [](C& c, L&) { moveOwn(c, "placecracker"); }}};
const S PLACE_CRACKERS[] = {{42, [](C&, L&) { sound("level_3_5"); }},
                            {45,
                             [](C&, L& l) {
                                 l.show("girl1", false);
                                 l.show("girl2", false);
                                 l.send("boy", "reactevent1");
                             }},
                            {47, [](C&, L& l) { l.send("mc_stage", "broke"); }},
                            {172, [](C& c, L&) { c.stop(); }}};
const S GIRL2_ZOOP2[] = {{8, [](C& c, L&) { moveOwn(c, "idleevent2"); }}};
const S BOY_ZOOP2[] = {{8, [](C& c, L&) { moveOwn(c, "idleevent2"); }}};
const S CAMERAMAN_OUT[] = {{11, [](C& c, L&) { moveOwn(c, "idle1"); }}};
const S GIRL1_ZOOP3[] = {{8, [](C& c, L&) { moveOwn(c, "idleevent3"); }}};
const S PRINCIPAL_ENTER[] = {{12, [](C& c, L&) { moveOwn(c, "idleevent4"); }}};
const S GIRL1_ZOOP4[] = {{8, [](C& c, L&) { moveOwn(c, "idleevent4"); }}};
const S BOY_ZOOP4[] = {{8, [](C& c, L&) { moveOwn(c, "idleevent4"); }}};
const S GIRL1_ZOOP5[] = {{8, [](C& c, L&) { moveOwn(c, "idleevent5"); }}};
const S GIRL2_ZOOP5[] = {{6, [](C& c, L&) { moveOwn(c, "idleevent5"); }}};

const ChainClipDef CHAIN_CLIPS[] = {
    {"level2_girl03_blure_walk_pick_282", PICK_GLUE},
    {"level2_girl03_blure_keep_glue_286", APPLY_GLUE},
    {"level2_girl01_sits_on_chair_pp_313", SITS_ON_CHAIR},
    {"photographer_enter_361", PHOTOGRAPHER_ENTER},
    {"level2_girl01_cloths_transparent_pp_316", CLOTHS},
    {"Level2BirdFly_259", BIRD_FLY},
    {"girl01_Talkin_mobile_look_up_Bird_322", LOOK_UP_BIRD},
    {"girl03_raisevolume_294", RAISE_VOLUME},
    {"Girl02_reaction_before_jump_268", BEFORE_JUMP},
    {"girl03_blurpikup_firecrackers_level2_297", PICK_CRACKERS},
    {"girl03_blurpikup_placecraker_301", PLACE_CRACKERS},
    {"Girl02_posing_blur_E2_274", GIRL2_ZOOP2},
    {"Boy_zoop_e01_334", BOY_ZOOP2},
    {"photographer_moveout_364", CAMERAMAN_OUT},
    {"level2_girl01_blur_E3_328", GIRL1_ZOOP3},
    {"principal_enter_366", PRINCIPAL_ENTER},
    {"level2_girl01_blur_E4_329", GIRL1_ZOOP4},
    {"Boy_zoop_02_e01_v01_336", BOY_ZOOP4},
    {"level2_girl01_blur_E5_330", GIRL1_ZOOP5},
    {"Girl02_posing_blur_E4_276", GIRL2_ZOOP5},
};

}  // namespace

std::span<const ChainClipDef> chainClips() {
    return CHAIN_CLIPS;
}

}  // namespace fendrak
