/*
 * Gives the module games their common timeline behaviour, steered by the settings whose address
 * the constructor keeps. Clips are looked up by path when needed, since a frame may lack them. The
 * play and start buttons go through private handlers that drop their own listener and then call a
 * virtual hook for the game to override. A level's clock runs from newClock through startClock to
 * one tick a second, and reaches timeOut unless stopped first. Wins and losses go to the parent
 * document.
 */
#include "games/timeline_shell/game_timeline.h"

#include <algorithm>

#include "games/common/play_hud.h"
#include "games/timeline_shell/document_class.h"
#include "kit/utils/sound_manager.h"
#include "platform/services.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace timeline_shell {

const GameTimelineDef GameTimeline::PLAIN{};

GameTimeline::GameTimeline(const GameTimelineDef& def) : _def(&def) {}

GameTimeline::~GameTimeline() {
    // The timer is shared, so another holder could keep it alive; stopping it ends its ticks into
    // a destroyed timeline.
    if (gameTimer) gameTimer->stop();
}

// ---- lookups and the outside

runtime::DisplayObject* GameTimeline::instance(std::string_view path) const {
    // With a scene set, the path is relative to that child clip, and a missing scene gives null
    // just like a missing path.
    if (_def->scene.empty()) return findByPath(path);
    auto* scene = getChild<runtime::MovieClip>(_def->scene);
    return scene ? scene->findByPath(path) : nullptr;
}

runtime::MovieClip* GameTimeline::find(std::string_view path) const {
    // Null also for an instance that is no MovieClip, so part() logs a wrong type as missing too.
    return dynamic_cast<runtime::MovieClip*>(instance(path));
}

runtime::MovieClip* GameTimeline::part(std::string_view path) const {
    auto* clip = find(path);
    if (!clip) complain(path, "missing on frame " + std::to_string(currentFrame()) + "; left out");
    return clip;
}

DocumentClass* GameTimeline::document() const {
    return dynamic_cast<DocumentClass*>(parent());
}

bool GameTimeline::hasTexts() {
    return static_cast<bool>(DocumentClass::texts);
}

std::string GameTimeline::text(char letter) {
    return DocumentClass::levelText(letter);
}

void GameTimeline::setText(std::string_view path, std::string_view value) {
    // Searched from the timeline itself, even when the settings name a scene.
    auto* field = dynamic_cast<runtime::TextField*>(findByPath(path));
    if (!field) return complain(path, "no text field; text not shown");
    field->setText(value);
}

void GameTimeline::complain(std::string_view where, std::string_view what) const {
    runtime::log(std::string(_def->logPrefix) + " " + std::string(where) + ": " + std::string(what));
}

void GameTimeline::logEvent(std::string_view name, const platform::AnalyticsParams& params) {
    if (auto& analytics = platform::appServices().analytics) analytics->logEvent(name, params);
}

void GameTimeline::request(std::string_view name) {
    if (auto* s = stage()) s->dispatchEvent(name);
}

void GameTimeline::playMusic(std::string_view linkName) {
    auto& sounds = kit::SoundManager::callBack();
    // Has to come first: called after playSound, it would silence the new music as well.
    sounds.removeAllSounds();
    sounds.playSound(linkName, true);
}

// ---- title and instructions

void GameTimeline::showPlayText() {
    setText("playBtn.play_txt", hasTexts() ? text('A') : "PLAY");
}

void GameTimeline::wire(std::string_view path, void (GameTimeline::*onTap)(), std::string_view missing) {
    if (auto* b = findByPath(path))
        b->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, onTap));
    else
        complain(path, missing);
}

void GameTimeline::unwire(std::string_view path, void (GameTimeline::*onTap)()) {
    if (auto* b = findByPath(path))
        b->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, onTap));
}

void GameTimeline::wirePlay() {
    wire("playBtn", &GameTimeline::onPlayTap, "missing; the title takes no taps");
}

void GameTimeline::onPlayTap() {
    // Removed before the hook runs, so that a wirePlay made inside onPlay stays in force.
    unwire("playBtn", &GameTimeline::onPlayTap);
    onPlay();
}

void GameTimeline::showInstructions() {
    stop();
    wire("start_btn", &GameTimeline::onStartTap, "missing; the instructions take no taps");
    setText("inst_title_txt", text('C'));
    setText("inst_hint", text('H'));
    // The hint word is drawn in front of the first line.
    setText("inst_0", hasTexts() ? std::string(18, ' ') + text('I') : "");
    setText("inst_1", text('J'));
    setText("inst_2", text('K'));
}

void GameTimeline::onStartTap() {
    unwire("start_btn", &GameTimeline::onStartTap);
    onStart();
}

// ---- the clock

void GameTimeline::newClock() {
    gameTime = _def->totalGameTime;
    // Done before the pointer is replaced: an old timer still running would count gameTime down
    // alongside the new one.
    stopClock();
    gameTimer = runtime::Timer::create(1000, 0);
    gameTimer->addEventListener(runtime::TimerEvent::TIMER, runtime::listen(this, &GameTimeline::onTick));
}

void GameTimeline::startClock() {
    if (gameTimer) gameTimer->start();
}

void GameTimeline::stopClock() {
    if (gameTimer) gameTimer->stop();
}

void GameTimeline::showTime() {
    hud().showTime(gameTime);
}

void GameTimeline::onTick() {
    // From gameTime 3 with the flag false, the third tick shows 0 and calls timeOut at once. With
    // it true, the third tick only shows 0 and the fourth calls timeOut, leaving gameTime at 0.
    // The timer is not stopped here, so timeOut comes again every second until something calls
    // stopClock.
    if (_def->losesOnTheTickAfterZero && gameTime <= 0) return timeOut();
    gameTime -= 1;
    showTime();
    if (!_def->losesOnTheTickAfterZero && gameTime <= 0) timeOut();
}

// ---- the shell's overlays

void GameTimeline::showLevelWin() {
    if (auto* doc = document())
        doc->doLevelWin(0, level);
    else
        complain("next", "not on a document; no level-complete overlay");
}

void GameTimeline::armGameOver() {
    if (auto* doc = document())
        doc->doGameOver("gameOver", level <= _def->skipsUpToLevel, 3, level);
    else
        complain("gameOver", "not on a document; no lose overlay");
}

// ---- the head-up display

common::PlayHud GameTimeline::hud() {
    return common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()),
                           {.clockPath = _def->clockText, .panel = _def->hintPanel, .logsTime = false});
}

void GameTimeline::labelHint() {
    if (!hud().labelHintButton(text('G'))) complain("hint_btn", "missing; no hint label");
}

void GameTimeline::wireHint() {
    wire(_def->hintButton, &GameTimeline::onHint, "missing; no hints in this level");
}

void GameTimeline::unwireHint() {
    unwire(_def->hintButton, &GameTimeline::onHint);
}

void GameTimeline::onHint() {
    if (_def->hintRestsWhileOpen) unwireHint();
    auto& hints = DocumentClass::hints;
    // A negative index becomes 0 and shows the first hint; cast as it is, it would turn into a
    // huge number and open the panel empty.
    auto index = static_cast<std::size_t>(std::max(hintIndex(), 0));
    // Without a hint list (no hub, no language file) the panel opens on an empty text.
    std::string_view hint = index < hints.size() ? std::string_view(hints[index]) : std::string_view();
    hud().hint().open(hint);
}

void GameTimeline::closeHint() {
    hud().hint().close();
    // Only a button that onHint unwired needs wiring again.
    if (_def->hintRestsWhileOpen) wireHint();
}

// ---- taps and steps

void GameTimeline::playTapEffect() {
    auto* effect = getChild<runtime::MovieClip>("clickEffect");
    // The effect is optional, so its absence is not logged.
    if (!effect) return;
    effect->setX(mouseX());
    effect->setY(mouseY());
    if (_def->tapEffectRestarts)
        effect->gotoAndPlay(1);
    else
        effect->play();
}

const char* GameTimeline::tapEvent() const {
    return _def->armsOnPress ? runtime::TouchEvent::TOUCH_BEGIN : runtime::TouchEvent::TOUCH_TAP;
}

}  // namespace timeline_shell
