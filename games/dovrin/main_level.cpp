/*
 * Carries a level from its first frame to the end screen. initMain prepares the stage and waits
 * for the go button; onGo then starts the clock and lets the derived level arm its first object.
 * From there the derived level handles taps and ends with youWin, unless onTimer1 reaches the full
 * time first and starts _loseTimer. Either way removeListens runs before Main replaces the play
 * screen.
 */
#include "games/dovrin/main_level.h"

#include "games/common/flow_main.h"
#include "games/common/level_env.h"
#include "games/common/tap_effect.h"
#include "games/dovrin/main.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace dovrin {

namespace {

// The panel slides wherever it stands: a tap while it is open sends it to the same place again.
const common::PlayHudDef HUD = {.clockPath = "a_mc.timer_txt",
                                .panel = {.closedX = 300,
                                          .openX = -360,
                                          .seconds = 0.4,
                                          .opensOnlyWhenClosed = false,
                                          .closesOnlyWhenOpen = false}};

}  // namespace

// The HUD is built without a container here; initMain replaces it with one bound to this level, so
// it must not be used before then.
MainLevel::MainLevel(std::weak_ptr<Main> main, int firstHint, bool pointer, bool goOnPress)
    : common::MainLevel(LEVEL_TIME),
      currentPrank(firstHint),
      _main(std::move(main)),
      _firstHint(firstHint),
      _hasPointer(pointer),
      _goOnPress(goOnPress),
      _hud({}, HUD) {}

void MainLevel::initMain() {
    common::MainLevel::initMain();
    _hud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), HUD);
    auto main = _main.lock();
    if (_hasPointer && main) {
        _pointer = main->library().create("MousePT");
        if (_pointer) {
            // The pointer lies right under the mouse, so it would catch the taps meant for the
            // objects below it.
            _pointer->setMouseEnabled(false);
            _pointer->setX(mouseX());
            _pointer->setY(mouseY());
            auto* marker = getChildByName("emptyMC");
            // Placed at the marker's index, the pointer lies below emptyMC and whatever is above
            // that. Without a marker it goes on top of everything.
            int index = marker ? getChildIndex(marker) : numChildren();
            addChildAt(_pointer, index);
            addEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &MainLevel::onPointer));
        }
    }
    if (auto* popup = getChildByName("lose_pop_mc")) popup->setVisible(false);
    gotoAndStop("event1");
    auto* hintButton =
        _hud.labelHintButton(main ? common::levelText(main->vars().texts, 'G') : std::string());
    if (auto* go = findByPath("lets_Start.goButton"))
        go->addEventListener(_goOnPress ? runtime::TouchEvent::TOUCH_BEGIN : runtime::TouchEvent::TOUCH_TAP,
                             runtime::listen(this, &MainLevel::onGo));
    else
        runtime::log("level: " + name() + ": no lets_Start.goButton; the level cannot start");
    if (auto* button = hintButton)
        button->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &MainLevel::onHint));
    currentPrank = _firstHint;
}

// Takes off both kinds of listener without asking which one was added. A second call would start
// the clock and arm the first object again.
void MainLevel::onGo(runtime::TouchEvent&) {
    if (auto* go = findByPath("lets_Start.goButton")) {
        go->removeEventListener(runtime::TouchEvent::TOUCH_BEGIN, runtime::listen(this, &MainLevel::onGo));
        go->removeEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &MainLevel::onGo));
    }
    if (auto* overlay = getChildByName("lets_Start")) overlay->setVisible(false);
    timer1->start();
    armFirst();
}

void MainLevel::onPointer(runtime::Event&) {
    if (!_pointer) return;
    _pointer->setX(mouseX());
    _pointer->setY(mouseY());
}

void MainLevel::onTimer1(runtime::Event&) {
    // The common base loses at once; this level shows its popup first and loses later.
    int count = timer1->currentCount();
    // After 45 ticks of a 200-second level, 155 seconds remain.
    timeRemaining = TIME - count;
    isTimerOver = count >= TIME;
    _hud.showTime(timeRemaining);
    // The equality lets the steps below run on a single tick, the one on which the time is used
    // up.
    if (count != TIME) return;
    _hud.setClockText("00:00");
    if (auto* popup = getChildByName("lose_pop_mc")) popup->setVisible(true);
    dispatchEvent(HIDE_PAUSE_BTN, true);
    // Without a prop and without the loop, neither a tap nor an animation that is still running
    // can finish a prank behind the popup.
    prop1.reset();
    // onLoop is declared in the common base, so the object is cast to that class to match the
    // member pointer. The call is virtual, so this also stops a derived level's onLoop.
    removeEventListener(runtime::Event::ENTER_FRAME,
                        runtime::listen(static_cast<common::MainLevel*>(this), &MainLevel::onLoop));
    // Four ticks of 1000 ms make the four-second wait. From this assignment on timedOut() is true,
    // which derived levels check before they accept a tap.
    _loseTimer = runtime::Timer::create(1000, LOSE_DELAY_SECONDS);
    _loseTimer->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                                 runtime::listen(this, &MainLevel::onLoseDelay));
    _loseTimer->start();
}

void MainLevel::onLoseDelay(runtime::Event&) {
    removeListens();
    doLevelLose();
}

void MainLevel::onitem1Clicked() {
    kit::SoundManager::callBack().playSound("tap_snd", false);
}

// For levels whose animations send no calls; Level4 overrides it.
void MainLevel::callback(std::string_view) {}

// Hides the hint button as well, so no panel can be opened by it once the level is ending.
void MainLevel::removeListens() {
    if (auto* button = getChildByName("hint_btn")) button->setVisible(false);
    common::MainLevel::removeListens();
}

void MainLevel::onHint(runtime::TouchEvent&) {
    giveHint();
}

// currentPrank indexes the hint list of the whole chapter, not of this level: the third prank of a
// level based at 12 shows hint 14. If the index is out of range or Main is gone, the panel opens
// with an empty text.
void MainLevel::giveHint() {
    auto main = _main.lock();
    std::string hint;
    if (main && currentPrank >= 0 && currentPrank < static_cast<int>(main->vars().hints.size()))
        hint = main->vars().hints[static_cast<std::size_t>(currentPrank)];
    _hud.hint().open(hint);
}

void MainLevel::hideHint() {
    _hud.hint().close();
}

void MainLevel::playTapEffect() {
    common::playLevelTapEffect(*this, true);
}

void MainLevel::youWin() {
    removeListens();
    doLevelWin();
}

// _main is a weak pointer, so the level does not keep the document alive; if that is already gone,
// no end screen is shown.
void MainLevel::doLevelWin() {
    if (auto main = _main.lock()) main->show(common::FlowMain::Screen::Win);
}

void MainLevel::doLevelLose() {
    if (auto main = _main.lock()) main->show(common::FlowMain::Screen::Lose);
}

// A missing clip is logged and passed over, so the rest of the prank goes on without it.
void MainLevel::stateOf(std::string_view target, std::string_view label) {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(instance(target)))
        clip->gotoAndStop(label);
    else
        runtime::log("level: " + name() + ": no clip " + std::string(target) + "; it stays as it is");
}

void MainLevel::frameOf(std::string_view target, int frame) {
    if (auto* clip = dynamic_cast<runtime::MovieClip*>(instance(target)))
        clip->gotoAndStop(frame);
    else
        runtime::log("level: " + name() + ": no clip " + std::string(target) + "; it stays as it is");
}

// Both the prop and its clip may be gone by now. Callers take the empty name as no tap at all.
std::string MainLevel::tappedName() const {
    return prop1 && prop1->_mc ? prop1->_mc->name() : std::string();
}

}  // namespace dovrin
