/*
 * Runs what the module's levels share: the start button, the clock, the hint panel, the step from
 * one prank to the next, and the win or loss. initMain wires the scene, and onLoop does nothing
 * until the start button has been pressed. It then checks the current prank each time and either
 * moves on or wins. The _ended flag is shared by youWin and onLoose, so whichever comes first
 * settles the level.
 */
#include "games/fendrak/fendrak_level.h"

#include "games/common/tap_effect.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace fendrak {

namespace {

// The clock's texts are the level's own ("0" at time-out), so the level formats them.
const common::PlayHudDef HUD = {.clockPath = "a_mc.timer_txt"};

}  // namespace

FendrakLevel::FendrakLevel(common::LevelEnv env, int firstHint)
    : MainLevel(LEVEL_TIME),
      _env(std::move(env)),
      _hud({}, HUD),
      _firstHint(firstHint),
      _prankIndex(firstHint) {}

void FendrakLevel::initMain() {
    MainLevel::initMain();
    // The constructor gave the HUD an empty container; here it is rebuilt on this level. This must
    // come before the hint and clock calls below, which go through it.
    _hud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), HUD);
    setVisible("lose_pop_mc", false);
    setUp();
    auto* hintButton = _hud.labelHintButton(common::levelText(_env.texts, 'G'));
    // Without this button _started stays false, and onLoop then returns at once on every call.
    if (auto* go = findByPath("lets_Start.goButton"))
        go->addEventListener(runtime::TouchEvent::TOUCH_BEGIN,
                             runtime::listen(this, &FendrakLevel::onGoPressed));
    else
        runtime::log("level: " + name() + ": no lets_Start.goButton; the level cannot start");
    if (auto* button = hintButton)
        button->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                 runtime::listen(this, &FendrakLevel::onHintTap));
    _hud.hint().showFrame(_firstHint + 1);
    _hud.hint().close();
    _prankIndex = _firstHint;
    setClock(formatTime(TIME));
}

void FendrakLevel::onGoPressed(runtime::TouchEvent&) {
    // A second press must not run onGo again.
    if (_started) return;
    _started = true;
    onGo();
}

void FendrakLevel::onHintTap(runtime::TouchEvent&) {
    giveHint();
}

void FendrakLevel::giveHint() {
    auto index = static_cast<std::size_t>(_prankIndex);
    // An index past the end of the hint texts opens the panel with an empty text.
    _hud.hint().open(index < _env.hints.size() ? _env.hints[index] : std::string());
}

void FendrakLevel::hideHint() {
    _hud.hint().close();
}

void FendrakLevel::onTimer1(runtime::Event&) {
    if (_ended) return;
    int count = timer1->currentCount();
    if (count == TIME) isTimerOver = true;
    timerem = TIME - count;
    // The last formatted value is for one second left; at zero the clock shows a plain 0 instead.
    if (count >= 1 && count < TIME) setClock(formatTime(timerem));
    if (!isTimerOver) return;
    setClock("0");
    setVisible("lose_pop_mc", true);
    dispatchEvent(HIDE_PAUSE_BTN, true);
    // Four ticks of 1000 ms keep the lose popup up for about four seconds before onLoose. _ended
    // is still false during that time, so a prank that finishes then can still win.
    _loseDelay = runtime::Timer::create(1000, 4);
    _loseDelay->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                                 runtime::listen(this, &FendrakLevel::onLoseDelayDone));
    _loseDelay->start();
}

void FendrakLevel::onLoseDelayDone() {
    onLoose();
}

void FendrakLevel::onLoose() {
    if (_ended) return;
    _ended = true;
    removeListens();
    dispatchEvent(LEVEL_LOSE, true);
}

void FendrakLevel::youWin() {
    if (_ended) return;
    _ended = true;
    // Stops a loss that is already counting down.
    if (_loseDelay) _loseDelay->stop();
    removeListens();
    doLevelWin();
}

void FendrakLevel::removeListens() {
    MainLevel::removeListens();
}

void FendrakLevel::onLoop(runtime::Event&) {
    if (_ended || !_started) return;
    int k = prank();
    // The timeline must stand on the prank's own label as well, so an end is not taken from
    // another prank's frame.
    if (k < 1 || k > PRANKS || currentLabel() != "event" + std::to_string(k) || !prankEnded(k)) return;
    if (k == PRANKS) {
        youWin();
        return;
    }
    // After prank k the panel shows the hint for k + 1: with _firstHint 5 and k = 1 that is frame
    // 7. The last prank has returned above, so the panel does not run past the level's five
    // frames.
    _hud.hint().showFrame(_firstHint + k + 1);
    _hud.hint().close();
    nextPrank(k);
    ++_prankIndex;
}

void FendrakLevel::onitem1Clicked() {
    // The tapped prop may be gone or have no clip, and its name is what onTapped needs.
    if (!prop1 || !prop1->_mc) return;
    playEffect();
    kit::SoundManager::callBack().playSound("tap_snd", false);
    onTapped(prop1->_mc->name());
}

void FendrakLevel::playEffect() {
    common::playLevelTapEffect(*this, true);
}

void FendrakLevel::arm(std::string_view path) {
    addProps(findByPath(path));
}

runtime::MovieClip* FendrakLevel::clipAt(std::string_view path) const {
    // Gives null both for a missing path and for an object that is not a movie clip, so callers
    // must check.
    return dynamic_cast<runtime::MovieClip*>(findByPath(path));
}

void FendrakLevel::setVisible(std::string_view path, bool visible) const {
    if (auto* o = findByPath(path)) o->setVisible(visible);
}

void FendrakLevel::setClock(const std::string& text) const {
    _hud.setClockText(text);
}

}  // namespace fendrak
