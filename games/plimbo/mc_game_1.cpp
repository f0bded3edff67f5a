#include "games/plimbo/mc_game_1.h"

#include <algorithm>

#include "games/common/hint_panel.h"
#include "games/module/game_module.h"
#include "games/plimbo/prank_tables.h"
#include "games/timeline_shell/document_class.h"
#include "kit/utils/sound_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace plimbo {

namespace {

constexpr int TITLE = 1;
constexpr int GAME = 2;
constexpr int NEXT_FRAME = 3;
constexpr int INSTRUCTION = 6;
constexpr int LEVEL2 = 7;
constexpr std::string_view LEVEL_LABEL = "LEVEL2";
constexpr int CROWD = 5;

constexpr common::HintPanelDef HINT_PANEL{
    .seconds = 0.5,
    .ease = runtime::Ease::Linear,
    .opensOnlyWhenClosed = false,
    .closesOnlyWhenOpen = false,
};

void complain(std::string_view where, std::string_view what) {
    runtime::log("plimbo: Plimbo.rlib: mc_game_1 " + std::string(where) + ": " + std::string(what));
}

void logEvent(std::string_view name) {
    if (auto& analytics = platform::appServices().analytics) analytics->logEvent(name);
}

kit::SoundManager& sounds() {
    return kit::SoundManager::callBack();
}

std::string text(char letter) {
    return timeline_shell::DocumentClass::levelText(letter);
}

void stopClip(runtime::DisplayObject* object) {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(object)) clip->stop();
}

void stopWithChildren(runtime::MovieClip* clip) {
    if (!clip) return;
    clip->stop();
    for (auto& child : clip->children()) stopClip(child.get());
}

}  // namespace

mc_game_1::mc_game_1() {
    level = 2;
    addFrameScript(TITLE, [this] { titleFrame(); });
    addFrameScript(GAME, [this] { gotoAndStop(LEVEL_LABEL); });
    addFrameScript(NEXT_FRAME, [this] { winFrame(); });
    addFrameScript(INSTRUCTION, [this] { instructionFrame(); });
    addFrameScript(LEVEL2, [this] { levelSetUp(); });
}

mc_game_1::~mc_game_1() = default;

std::string mc_game_1::formatTime(int seconds) {
    seconds = std::max(seconds, 0);
    int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// ---- lookups

runtime::MovieClip* mc_game_1::scene() const {
    return getChild<runtime::MovieClip>(SCENE);
}

runtime::MovieClip* mc_game_1::prankClip() const {
    auto* s = scene();
    return s ? s->getChild<runtime::MovieClip>("mc") : nullptr;
}

runtime::MovieClip* mc_game_1::sceneObject(std::string_view name) const {
    auto* s = scene();
    return s ? s->getChild<runtime::MovieClip>(name) : nullptr;
}

timeline_shell::DocumentClass* mc_game_1::document() const {
    return dynamic_cast<timeline_shell::DocumentClass*>(parent());
}

void mc_game_1::request(std::string_view name) {
    if (auto* s = stage()) s->dispatchEvent(name);
}

namespace {
void setText(runtime::DisplayObjectContainer& root, std::string_view path, std::string_view value) {
    auto* field = dynamic_cast<runtime::TextField*>(root.findByPath(path));
    if (!field) return complain(path, "no text field; text not shown");
    field->setText(value);
}

runtime::DisplayObject* button(runtime::DisplayObjectContainer& root, std::string_view path) {
    auto* b = root.findByPath(path);
    if (!b) complain(path, "missing; it takes no taps");
    return b;
}
}  // namespace

// ---- title and instructions

void mc_game_1::titleFrame() {
    stop();
    level = 2;
    sounds().removeAllSounds();
    sounds().playSound("IntroSound", true);
    setText(*this, "playBtn.play_txt", timeline_shell::DocumentClass::texts ? text('A') : "PLAY");
    if (auto* b = button(*this, "playBtn"))
        b->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onPlay));
}

void mc_game_1::onPlay() {
    logEvent("PLB - Game Start");
    if (auto* b = findByPath("playBtn"))
        b->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onPlay));
    request(games::requests::SHOWBANNER);
    gotoAndStop("instruction");
}

void mc_game_1::instructionFrame() {
    stop();
    if (auto* b = button(*this, "start_btn"))
        b->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onStart));
    bool hasTexts = static_cast<bool>(timeline_shell::DocumentClass::texts);
    setText(*this, "inst_title_txt", text('C'));
    setText(*this, "inst_hint", text('H'));
    // The hint word stands in front of the first line.
    setText(*this, "inst_0", hasTexts ? std::string(18, ' ') + text('I') : "");
    setText(*this, "inst_1", text('J'));
    setText(*this, "inst_2", text('K'));
}

void mc_game_1::onStart() {
    if (auto* b = findByPath("start_btn"))
        b->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onStart));
    gotoAndPlay(LEVEL_LABEL);
}

// ---- the level

void mc_game_1::levelSetUp() {
    stop();
    _frozen = false;
    _step = Step::FirstArmed;
    _armed.clear();

    currentEvent = 1;
    gameTime = totalGameTime;
    if (gameTimer) gameTimer->stop();
    gameTimer = runtime::Timer::create(1000, 0);
    gameTimer->addEventListener(runtime::TimerEvent::TIMER, runtime::listen(this, &mc_game_1::onTick));
    setText(*this, "time_txt", formatTime(gameTime));
    if (auto* sign = getChild<runtime::MovieClip>("time_up"))
        sign->gotoAndStop("OFF");
    else
        complain("time_up", "missing; the time-up sign is not shown");

    setText(*this, "hint_btn.mc.hint_txt", text('G'));
    if (auto* b = button(*this, "hint_btn"))
        b->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onHint));

    sounds().removeAllSounds();
    sounds().playSound("Level_snd", true);
    gameTimer->start();
    arm(PRANKS[0].first);

    logEvent("PLB - Start (1)");
    logEvent("Start Screen");
    request(games::requests::SHOWMINIBANNER);
}

void mc_game_1::arm(const PrankObject& object) {
    auto* target = sceneObject(object.name);
    if (!target) return complain(object.name, "not in the scene; the prank cannot go on");
    target->addEventListener(runtime::TouchEvent::TOUCH_BEGIN,
                             runtime::listen(this, &mc_game_1::onObjectPress));
    if (object.highlights) target->gotoAndStop(2);
    _armed.push_back(target->self());
}

void mc_game_1::disarm(const PrankObject& object) {
    auto* target = sceneObject(object.name);
    if (!target) return;
    target->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN,
                                runtime::listen(this, &mc_game_1::onObjectPress));
    if (object.highlights) target->gotoAndStop(1);
    if (object.hidesWhenTapped) {
        target->setAlpha(0);
        // An invisible picture must not keep the presses meant for what lies beneath it.
        target->setTakesInput(false);
    }
    std::erase_if(_armed, [target](auto& weak) {
        auto held = weak.lock();
        return !held || held.get() == target;
    });
}

void mc_game_1::onObjectPress(runtime::TouchEvent& event) {
    if (_frozen || currentEvent < 1 || currentEvent > static_cast<int>(PRANKS.size())) return;
    auto* target = dynamic_cast<runtime::DisplayObject*>(event.currentTarget());
    if (!target) return;
    const PrankRow& row = PRANKS[static_cast<std::size_t>(currentEvent - 1)];
    auto* clip = prankClip();
    if (_step == Step::FirstArmed && target->name() == row.first.name) {
        sounds().playSound("tap_snd", false);
        disarm(row.first);
        playTapEffect();
        if (clip) clip->play();
        arm(row.second);
        _step = Step::SecondArmed;
    } else if (_step == Step::SecondArmed && target->name() == row.second.name) {
        sounds().playSound("tap_snd", false);
        disarm(row.second);
        if (row.secondTapStopsClock && gameTimer) gameTimer->stop();
        playTapEffect();
        _step = Step::Animating;
        if (clip) {
            if (clip->currentLabel() != NEXT)
                clip->gotoAndPlay(NEXT);
            else
                clip->play();
        }
    }
}

void mc_game_1::playTapEffect() {
    auto* effect = getChild<runtime::MovieClip>("clickEffect");
    if (!effect) return;
    effect->setX(mouseX());
    effect->setY(mouseY());
    effect->gotoAndPlay(1);
}

void mc_game_1::onHint() {
    if (_frozen) return;
    auto& hints = timeline_shell::DocumentClass::hints;
    auto index = static_cast<std::size_t>(std::max(currentEvent - 1, 0));
    // Without a hint list (no hub, no language file) the panel opens on an empty text.
    std::string_view hint = index < hints.size() ? std::string_view(hints[index]) : std::string_view();
    common::HintPanel(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), HINT_PANEL)
        .open(hint);
}

void mc_game_1::sendCrowdTo(std::string_view label) {
    auto* s = scene();
    if (!s) return;
    for (int i = 1; i <= CROWD; ++i)
        if (auto* member = s->getChild<runtime::MovieClip>("crowd" + std::to_string(i) + "_mc"))
            member->gotoAndStop(label);
}

void mc_game_1::crowdLaugh_Func() {
    sendCrowdTo("LAUGH");
}

void mc_game_1::crowIdle_Func() {
    sendCrowdTo("IDLE");
}

void mc_game_1::endPrank(int n) {
    crowIdle_Func();
    if (n >= static_cast<int>(PRANKS.size())) {
        freeze();
        gotoAndStop("next");
        return;
    }
    const PrankRow& next = PRANKS[static_cast<std::size_t>(n)];
    if (auto* s = scene()) s->gotoAndStop(next.sceneLabel);
    currentEvent = n + 1;
    common::HintPanel(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), HINT_PANEL).close();
    _step = Step::FirstArmed;
    arm(next.first);
}

void mc_game_1::afterEvent1_level2_FUNC() {
    endPrank(1);
}
void mc_game_1::afterEvent2_level2_FUNC() {
    endPrank(2);
}
void mc_game_1::afterEvent3_level2_FUNC() {
    endPrank(3);
}
void mc_game_1::afterEvent4_level2_FUNC() {
    endPrank(4);
}
void mc_game_1::afterEvent5_level2_FUNC() {
    endPrank(5);
}

void mc_game_1::winFrame() {
    stop();
    sounds().removeAllSounds();
    sounds().playSound("IntroSound", true);
    if (auto* doc = document())
        doc->doLevelWin(0, level);
    else
        complain("next", "not on a document; no level-complete overlay");
}

// ---- the clock

void mc_game_1::onTick() {
    gameTime -= 1;
    setText(*this, "time_txt", formatTime(gameTime));
    if (gameTime <= 0) timeOut();
}

void mc_game_1::timeOut() {
    freeze();
    if (auto* doc = document()) doc->doGameOver("gameOver", level <= 1, 3, level);
    if (auto* sign = getChild<runtime::MovieClip>("time_up")) sign->gotoAndStop("ON");
}

void mc_game_1::freeze() {
    _frozen = true;
    if (gameTimer) gameTimer->stop();
    if (auto* s = scene()) {
        for (int i = 1; i <= CROWD; ++i)
            if (auto* member = s->getChild<runtime::MovieClip>("crowd" + std::to_string(i) + "_mc"))
                stopClip(member->getChildByName("mc"));
        stopWithChildren(s);
    }
    stopWithChildren(prankClip());
    if (auto* b = findByPath("hint_btn"))
        b->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &mc_game_1::onHint));
    for (auto& weak : _armed)
        if (auto object = weak.lock())
            object->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN,
                                        runtime::listen(this, &mc_game_1::onObjectPress));
    _armed.clear();
}

}  // namespace plimbo
