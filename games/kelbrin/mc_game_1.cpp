#include "games/kelbrin/mc_game_1.h"

#include <algorithm>

#include "games/common/hint_panel.h"
#include "games/module/game_module.h"
#include "games/timeline_shell/document_class.h"
#include "kit/utils/sound_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/events/event.h"
#include "runtime/text/text_field.h"

namespace kelbrin {

namespace {

constexpr int LEVELS = 3;
constexpr const char* ONLOOKERS[] = {"guy_1", "guy_2", "lady_1", "lady_2"};

constexpr common::HintPanelDef HINT_PANEL{
    .seconds = 0.5,
    .opensOnlyWhenClosed = false,
    .closesOnlyWhenOpen = false,
};

void complain(std::string_view where, std::string_view what) {
    runtime::log("kelbrin: Kelbrin.rlib: mc_game_1 " + std::string(where) + ": " + std::string(what));
}

void logEvent(std::string_view name, const platform::AnalyticsParams& params = {}) {
    if (auto& analytics = platform::appServices().analytics) analytics->logEvent(name, params);
}

kit::SoundManager& sounds() {
    return kit::SoundManager::callBack();
}

bool hasTexts() {
    return static_cast<bool>(timeline_shell::DocumentClass::texts);
}

std::string text(char letter) {
    return timeline_shell::DocumentClass::levelText(letter);
}

void setText(runtime::DisplayObjectContainer& root, std::string_view path, std::string_view value) {
    auto* field = dynamic_cast<runtime::TextField*>(root.findByPath(path));
    if (!field) return complain(path, "no text field; text not shown");
    field->setText(value);
}

}  // namespace

mc_game_1::mc_game_1() {
    addFrameScript(TITLE, [this] { titleFrame(); });
    addFrameScript(GAME, [this] { gameFrame(); });
    addFrameScript(NEXT, [this] { nextFrameScript(); });
    addFrameScript(GAME_OVER, [this] { gameOverFrame(); });
    addFrameScript(INSTRUCTION, [this] { instructionFrame(); });
    for (int n = 1; n <= LEVELS; ++n) addFrameScript(LEVEL_FRAMES[n - 1], [this, n] { levelFrame(n); });
}

mc_game_1::~mc_game_1() {
    if (gameTimer) gameTimer->stop();
}

int mc_game_1::hintBase(int levelNum) {
    static constexpr int BASES[] = {0, 2, 5};
    return levelNum >= 1 && levelNum <= LEVELS ? BASES[levelNum - 1] : 0;
}

std::string mc_game_1::formatTime(int seconds) {
    seconds = std::max(seconds, 0);
    int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// ---- lookups

runtime::MovieClip* mc_game_1::part(std::string_view name) const {
    auto* clip = getChild<runtime::MovieClip>(name);
    if (!clip) complain(name, "missing on frame " + std::to_string(currentFrame()) + "; left out");
    return clip;
}

void mc_game_1::sendTo(std::string_view name, std::string_view label) const {
    if (auto* clip = part(name)) clip->gotoAndStop(label);
}

void mc_game_1::sendTo(std::string_view name, int frame) const {
    if (auto* clip = part(name)) clip->gotoAndStop(frame);
}

void mc_game_1::setShown(std::string_view name, bool shown) const {
    if (auto* clip = part(name)) clip->setVisible(shown);
}

timeline_shell::DocumentClass* mc_game_1::document() const {
    return dynamic_cast<timeline_shell::DocumentClass*>(parent());
}

void mc_game_1::request(std::string_view name) {
    if (auto* s = stage()) s->dispatchEvent(name);
}

// ---- title, instructions and the level start

void mc_game_1::titleFrame() {
    stop();
    stopClock();
    gameTimer = runtime::Timer::create(1000, 0);
    level = 1;
    sounds().removeAllSounds();
    sounds().playSound("WinSound", true);
    if (auto* b = findByPath("playBtn"))
        b->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onPlay));
    else
        complain("playBtn", "missing; the title takes no taps");
    if (stage())
        onAddedToStage();
    else
        addEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &mc_game_1::onAddedToStage));
}

void mc_game_1::onAddedToStage() {
    removeEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &mc_game_1::onAddedToStage));
    if (currentFrame() == TITLE) setText(*this, "playBtn.play_txt", hasTexts() ? text('A') : "PLAY");
}

void mc_game_1::onPlay() {
    if (auto* b = findByPath("playBtn"))
        b->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onPlay));
    logEvent("KLB - Start Game");
    if (auto* doc = document())
        doc->qloLevelSelect();
    else
        complain("playBtn", "not on a document; no level select");
    request(games::requests::SHOWBANNER);
}

void mc_game_1::instructionFrame() {
    stop();
    if (auto* b = findByPath("start_btn"))
        b->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onStart));
    else
        complain("start_btn", "missing; the instructions take no taps");
    setText(*this, "inst_title_txt", text('C'));
    setText(*this, "inst_hint", text('H'));
    // The hint word is drawn in front of the first line.
    setText(*this, "inst_0", hasTexts() ? std::string(18, ' ') + text('I') : "");
    setText(*this, "inst_1", text('J'));
    setText(*this, "inst_2", text('K'));
}

void mc_game_1::onStart() {
    if (auto* b = findByPath("start_btn"))
        b->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onStart));
    level = 1;
    gotoAndStop("game");
}

void mc_game_1::gameFrame() {
    // No clock of a level left behind may end the next one.
    stopClock();
    sounds().removeAllSounds();
    sounds().playSound("GameSound", true);
    stop();
    if (level < 1 || level > LEVELS) {
        complain("game", "level " + std::to_string(level) + " does not exist; nothing started");
        return;
    }
    const std::string levelName = std::to_string(level);
    gotoAndPlay("LEVEL" + levelName);
    platform::AnalyticsParams params;
    if (auto& from = timeline_shell::DocumentClass::cameFrom) params.emplace_back("Source", *from);
    logEvent("KLB - Start (" + levelName + ")", params);
    logEvent("Start Screen");
}

void mc_game_1::levelFrame(int levelNum) {
    stop();
    sounds().removeAllSounds();
    sounds().playSound("Level_" + std::to_string(levelNum), true);
    if (levelNum == 2) cockroachClicked = false;
    levelSetUp(levelNum);
    if (levelNum == 1) {
        setShown("sheet", false);
        return;
    }
    if (gameTimer) gameTimer->start();
    if (levelNum == 2) {
        if (auto* inner = dynamic_cast<runtime::MovieClip*>(findByPath("cockroach.mc.mc")))
            inner->stop();
        else
            complain("cockroach.mc.mc", "missing; the cockroach is not held still");
        arm("mousetrap", 2);
    } else {
        arm("lizard", 2);
    }
}

void mc_game_1::levelSetUp(int levelNum) {
    gameTime = totalGameTime;
    stopClock();
    gameTimer = runtime::Timer::create(1000, 0);
    gameTimer->addEventListener(runtime::TimerEvent::TIMER, runtime::listen(this, &mc_game_1::onTick));
    hintNo = 0;
    showTime();
    setText(*this, "hint_btn.mc.hint_txt", text('G'));
    if (auto* label = findByPath("hint_btn.mc"))
        label->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onHint));
    else
        complain("hint_btn.mc", "missing; no hints in this level");
    if (levelNum == 1) {
        gameTimer->start();
        arm("girl_1");
    }
    request(games::requests::SHOWMINIBANNER);
}

// ---- the clock

void mc_game_1::showTime() {
    setText(*this, "timer_mc.time_txt", formatTime(gameTime));
}

void mc_game_1::stopClock() {
    if (gameTimer) gameTimer->stop();
}

void mc_game_1::onTick() {
    if (gameTime <= 0) return timeOut();
    gameTime -= 1;
    showTime();
}

void mc_game_1::timeOut() {
    stopClock();
    gotoAndStop("gameOver");
}

void mc_game_1::gameOverFrame() {
    stop();
    if (auto* doc = document())
        doc->doGameOver("gameOver", level <= 2, 3, level);
    else
        complain("gameOver", "not on a document; no lose overlay");
}

void mc_game_1::nextFrameScript() {
    if (auto* doc = document())
        doc->doLevelWin(0, level);
    else
        complain("next", "not on a document; no level-complete overlay");
}

void mc_game_1::levelWon() {
    gotoAndStop("next");
}

// ---- the hint panel

void mc_game_1::onHint() {
    if (auto* label = findByPath("hint_btn.mc"))
        label->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onHint));
    auto& hints = timeline_shell::DocumentClass::hints;
    auto index = static_cast<std::size_t>(hintBase(level) + hintNo);
    // Without a hint list (no hub, no language file) the panel opens on an empty text.
    std::string_view hint = index < hints.size() ? std::string_view(hints[index]) : std::string_view();
    common::HintPanel(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), HINT_PANEL)
        .open(hint);
}

void mc_game_1::nextPrank() {
    hintNo += 1;
    common::HintPanel(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), HINT_PANEL).close();
    if (auto* label = findByPath("hint_btn.mc"))
        label->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onHint));
}

// ---- taps

void mc_game_1::arm(std::string_view name, int frame) {
    auto* target = part(name);
    if (!target) return;
    if (frame > 0) target->gotoAndStop(frame);
    target->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onTargetTap));
}

void mc_game_1::disarm(std::string_view name) {
    if (auto* target = getChild<runtime::MovieClip>(name))
        target->removeEventListener(runtime::TouchEvent::TOUCH_TAP,
                                    runtime::listen(this, &mc_game_1::onTargetTap));
}

void mc_game_1::tapSound() {
    sounds().playSound("tap_snd", false);
}

void mc_game_1::tapEffect() {
    auto* effect = getChild<runtime::MovieClip>("clickEffect");
    if (!effect) return;
    effect->setX(mouseX());
    effect->setY(mouseY());
    effect->play();
}

void mc_game_1::onTargetTap(runtime::TouchEvent& event) {
    auto* target = dynamic_cast<runtime::DisplayObject*>(event.currentTarget());
    if (!target || target->parent() != this) return;
    const std::string name = target->name();
    switch (level) {
        case 1:
            return tapLevel1(name);
        case 2:
            return tapLevel2(name);
        case 3:
            return tapLevel3(name);
        default:
            return;
    }
}

void mc_game_1::tapLevel1(std::string_view name) {
    if (name == "girl_1") {
        tapSound();
        tapEffect();
        disarm("girl_1");
        sendTo("girl_1", "move_to_dressing_table");
    } else if (name == "eye_liner") {
        sendTo("girl_2", "idle");
        tapSound();
        tapEffect();
        disarm("eye_liner");
        setShown("eye_liner", false);
        sendTo("girl_1", "pick_eye_liner");
    } else if (name == "drawer") {
        tapSound();
        disarm("drawer");
        tapEffect();
        sendTo("girl_2", "drawer");
        arm("skating", 2);
    } else if (name == "skating") {
        tapSound();
        sendTo("skating", 3);
        disarm("skating");
        tapEffect();
        sendTo("girl_1", "move_to_scating");
        stopClock();
    }
}

void mc_game_1::tapLevel2(std::string_view name) {
    if (name == "mousetrap") {
        tapSound();
        sendTo("mousetrap", 1);
        disarm("mousetrap");
        tapEffect();
        arm("stair");
    } else if (name == "stair") {
        disarm("stair");
        tapEffect();
        sendTo("girl_1", "pick_mouse_trap");
        tapSound();
    } else if (name == "bowl") {
        sendTo("bowl", 1);
        tapSound();
        tapEffect();
        cockroachClicked = true;
        disarm("bowl");
        arm("chairHit");
    } else if (name == "chairHit") {
        tapSound();
        tapEffect();
        disarm("chairHit");
        sendTo("cockroach", "go");
    } else if (name == "skating") {
        tapSound();
        disarm("skating");
        sendTo("skating", 1);
        tapEffect();
        sendTo("girl_1", "pickscating");
    } else if (name == "floorclick") {
        disarm("floorclick");
        tapEffect();
        sendTo("girl_1", "placescating");
        stopClock();
    }
}

void mc_game_1::tapLevel3(std::string_view name) {
    if (name == "lizard") {
        sendTo("lizard", 3);
        tapSound();
        disarm("lizard");
        tapEffect();
        arm("girl_2");
    } else if (name == "girl_2") {
        tapSound();
        disarm("girl_2");
        tapEffect();
        if (auto* lizard = part("lizard")) lizard->play();
    } else if (name == "jug") {
        tapSound();
        disarm("jug");
        sendTo("jug", 1);
        tapEffect();
        sendTo("girl_1", "pick_jug");
    } else if (name == "phone") {
        sendTo("phone", 1);
        tapSound();
        disarm("phone");
        tapEffect();
        sendTo("girl_1", "pour_water");
    } else if (name == "mc_dog") {
        tapSound();
        tapEffect();
        disarm("mc_dog");
        sendTo("mc_dog", 2);
        arm("table", 2);
    } else if (name == "table") {
        sendTo("table", 1);
        tapSound();
        disarm("table");
        for (const char* hidden : {"table_shadow", "table", "mc_dog", "table_mc"}) setShown(hidden, false);
        stopClock();
        sendTo("girl_2", "dog");
    }
}

// ---- level 1

void mc_game_1::clickTheEyeLiner() {
    sendTo("girl_1", "idle2");
    arm("eye_liner");
    sendTo("girl_2", "glowkit");
}

void mc_game_1::girl2WakeUp() {
    sendTo("girl_2", "wakeup");
    sendTo("girl_1", "idle1");
    auto* girl = part("girl_2");
    auto* board = part("skating");
    if (girl && board) setChildIndex(girl, getChildIndex(board));
}

void mc_game_1::clickOnDrawer() {
    nextPrank();
    setShown("sheet", true);
    sendTo("girl_2", "idle2");
    sendTo("girl_1", "idle3");
    arm("drawer");
}

void mc_game_1::level1Completed() {
    setShown("girl_2", false);
    levelWon();
}

// ---- level 2

void mc_game_1::clickStairCase() {
    sendTo("girl_1", "to_stair");
}

void mc_game_1::enterGirl2() {
    sendTo("girl_1", "idle1");
    sendTo("mc_dog", 1);
    sendTo("girl_2", "enter");
}

void mc_game_1::pickUpCockRoach() {
    nextPrank();
    arm("bowl", 2);
}

void mc_game_1::clickTheSoupBowl() {
    sendTo("girl_1", "soup");
}

void mc_game_1::goAndDrinkSoup() {
    sendTo("girl_1", "idle2");
    sendTo("mc_dog", 1);
    sendTo("girl_2", "drinksoup");
}

void mc_game_1::clickScating() {
    nextPrank();
    sendTo("girl_2", "idle3");
    setShown("magazine", false);
    sendTo("mc_dog", 1);
    sendTo("girl_1", "idle2");
    arm("skating", 2);
}

void mc_game_1::clickOnFloor() {
    arm("floorclick");
}

void mc_game_1::moveGirl2ToScate() {
    tapSound();
    sendTo("girl_1", "idle3");
    sendTo("mc_dog", 1);
    setShown("objects", false);
    setShown("magazine", true);
    sendTo("girl_2", "movetoscate");
}

void mc_game_1::level2Completed() {
    levelWon();
}

// ---- level 3

void mc_game_1::removeGirlsTop() {
    sendTo("girl_1", "laugh1");
    peopleLaugh();
    sendTo("mc_dog", 2);
    sendTo("girl_2", "removetop");
}

void mc_game_1::clickOnWaterJug() {
    nextPrank();
    sendTo("girl_2", "idle2");
    sendTo("girl_1", "idle1");
    peopleIdle();
    sendTo("mc_dog", 1);
    arm("jug", 2);
}

void mc_game_1::clickOnMicroPhone() {
    arm("phone", 2);
    // The microphone lies beneath her: from now on her picture lets the taps through.
    if (auto* girl = part("girl_2")) {
        girl->setMouseEnabled(false);
        girl->setMouseChildren(false);
    }
}

void mc_game_1::moveToMicroPhone() {
    sendTo("girl_1", "idle1");
    peopleIdle();
    sendTo("mc_dog", 1);
    setShown("mc_wire", false);
    sendTo("girl_2", "singsong");
}

void mc_game_1::clickOnDog() {
    nextPrank();
    arm("mc_dog");
    sendTo("girl_2", "idle3");
    sendTo("girl_1", "idle1");
    peopleIdle();
    sendTo("mc_dog", 1);
}

void mc_game_1::level3Completed() {
    levelWon();
}

void mc_game_1::peopleLaugh() {
    for (const char* name : ONLOOKERS) sendTo(name, "laugh");
}

void mc_game_1::peopleIdle() {
    for (const char* name : ONLOOKERS) sendTo(name, "idle");
}

}  // namespace kelbrin
