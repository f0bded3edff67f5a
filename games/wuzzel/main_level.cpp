/*
 * Carries a level from its arrival on the stage to a single win or loss. timelineReady installs
 * the frame scripts and listeners, and the first ADDED_TO_STAGE runs startGame, which creates the
 * clock and runs the start rows. After that, the frame handler turns finished animations into call
 * rows, while the clock handler updates the time shown and loses the level when it runs out. Both
 * handlers, callback and the hint button check _ended, which youWin and youLose set before they
 * report, so late events change nothing.
 */
#include "games/wuzzel/main_level.h"

#include "games/common/play_hud.h"
#include "games/wuzzel/game_event.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace wuzzel {

// The rows are kept by reference, so the LevelRows passed in must outlive the level.
MainLevel::MainLevel(const LevelRows& rows, common::LevelEnv env) : _rows(rows), _env(std::move(env)) {}

void MainLevel::timelineReady() {
    RowLevel::timelineReady();
    _hud = common::PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()),
                           {.clockPath = "timer_txt", .logsTime = false});
    for (const common::LevelCall& scripts : _rows.sceneScripts)
        if (auto* c = clip(scripts.name)) common::addFrameScripts(*c, scripts.steps);
    addEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &MainLevel::onFrame));
    addEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &MainLevel::onAdded));
}

void MainLevel::onAdded() {
    // A level put on the stage again must not get a second clock or run its start rows twice.
    if (_started) return;
    _started = true;
    startGame();
}

void MainLevel::startGame() {
    initMain();
    initValues();
    resetItems();
    gameLogic();
}

void MainLevel::initMain() {
    // Repeat 0 lets the timer tick without end; the loss comes from the count in onTick, not from
    // the timer finishing.
    timer2 = std::make_shared<PerfectTimer>(1000, 0);
    timer2->timer->addEventListener(runtime::TimerEvent::TIMER, runtime::listen(this, &MainLevel::onTick));
    timer2->start();
    _hud.showTime(TIME);
    _hud.labelHintButton(common::levelText(_env.texts, 'G'));
}

void MainLevel::initValues() {
    teacher_count = 0;
    currentPrank = _rows.firstPrank;
    if (auto* pop = part("lose_pop_mc")) pop->setVisible(false);
    if (auto* button = part("hint_btn"))
        button->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &MainLevel::onHint));
    // Runs last, so the start rows find the prank number already set.
    common::runSteps(_rows.start, *this);
}

void MainLevel::onFrame() {
    if (!_ended) enterFrame();
}

void MainLevel::enterFrame() {
    for (const AnimationEnd& end : _rows.ends) {
        // Tested for each entry because the row run for an earlier one may have ended the level.
        if (_ended) return;
        auto* c = flag(end.flag) ? clip(end.clip) : nullptr;
        if (!c) continue;
        // With a frame, that frame must match; with only a label, this test passes and the next
        // line decides; with neither, the clip must stand on its last frame. When both are given,
        // both must hold.
        bool atFrame = end.frame ? c->currentFrame() == end.frame
                                 : !end.label.empty() || c->currentFrame() == c->totalFrames();
        if (!atFrame || (!end.label.empty() && c->currentLabel() != end.label)) continue;
        // Cleared before the row runs, so the row may set the same flag again, and a clip resting
        // on its end frame does not fire again next time.
        clearFlag(end.flag);
        callback(end.row);
    }
}

void MainLevel::onTick() {
    if (_ended || !timer2) return;
    timer2->repeat(1000);
    int count = timer2->timer->currentCount();
    // Tick 1 shows 119; tick 120 shows 0 and then loses. The return below keeps timerHandler from
    // running on a level that has ended.
    if (count <= TIME) _hud.showTime(TIME - count);
    if (count == TIME) {
        youLose();
        return;
    }
    timerHandler();
}

void MainLevel::callback(std::string_view name) {
    // Code goes first: a row of the same name runs only when runCode answers false.
    if (!_ended && !runCode(name)) RowLevel::callback(name);
}

void MainLevel::stopClock() {
    if (timer2) timer2->pause();
}

void MainLevel::nextPrank() {
    ++currentPrank;
    closeHint();
}

void MainLevel::onHint() {
    if (_ended) return;
    const auto& hints = _env.hints;
    // A negative prank number becomes hints.size(), one past the last hint, so it opens the panel
    // with empty text just as a number beyond the list does.
    std::size_t index = currentPrank < 0 ? hints.size() : static_cast<std::size_t>(currentPrank);
    _hud.hint().open(index < hints.size() ? hints[index] : std::string());
}

void MainLevel::closeHint() {
    _hud.hint().close();
}

void MainLevel::removeListen() {
    if (timer2)
        timer2->timer->removeEventListener(runtime::TimerEvent::TIMER,
                                           runtime::listen(this, &MainLevel::onTick));
    removeEventListener(runtime::Event::ENTER_FRAME, runtime::listen(this, &MainLevel::onFrame));
    // Looks the button up with findByPath, not part, so a missing one adds no log line here.
    if (auto* button = findByPath("hint_btn"))
        button->removeEventListener(runtime::TouchEvent::TOUCH_TAP,
                                    runtime::listen(this, &MainLevel::onHint));
    disarmAll();
}

void MainLevel::youWin() {
    if (_ended) return;
    // Set before the event goes out, so a second win or a loss raised during the dispatch returns
    // at once.
    _ended = true;
    auto keep = self();
    removeListen();
    dispatchEvent(GameEvent::GAME_WIN);
}

void MainLevel::youLose() {
    if (_ended) return;
    _ended = true;
    // The play screen moves on while the event is out; the level stays alive to the end of this call.
    auto keep = self();
    dispatchEvent(GameEvent::GAME_LOSE);
    removeListen();
}

runtime::DisplayObject* MainLevel::part(std::string_view path) const {
    auto* found = findByPath(path);
    if (!found) runtime::log("wuzzel: level " + name() + ": " + std::string(path) + ": missing; left out");
    return found;
}

runtime::MovieClip* MainLevel::clip(std::string_view path) const {
    // Null for a missing child and also for one that is not a MovieClip; only the first case is
    // logged by part.
    return dynamic_cast<runtime::MovieClip*>(part(path));
}

void MainLevel::playSound(std::string_view name) const {
    kit::SoundManager::callBack().playSound(name, false);
}

void MainLevel::tapEffectAt(runtime::Point stagePoint) {
    auto* fx = dynamic_cast<runtime::MovieClip*>(findByPath("effect_mc"));
    if (!fx) return;
    auto* holder = fx->parent();
    // Positions are relative to the parent. With an unscaled parent at (100, 50), a tap at (300,
    // 200) puts the effect at (210, 160).
    runtime::Point at = holder ? holder->globalToLocal(stagePoint) : stagePoint;
    fx->setX(at.x + 10);
    fx->setY(at.y + 10);
    fx->gotoAndPlay(2);
}

}  // namespace wuzzel
