/*
 * Runs a level as a chain of pranks, with eventID choosing the table row and _step deciding which
 * input counts. Set-up builds the HUD, places the timeline, starts the clock and begins prank 1. A
 * first tap leads from Armed to Primed, or straight to Playing when there is no second object; the
 * second tap then leads to Playing. onLoop watches the clip's labels: it arms objects that wait
 * for one and ends a playing prank, which begins the next or wins the level.
 */
#include "games/common/prank_level.h"

#include <algorithm>

#include "games/common/tap_effect.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace common {

PrankLevel::PrankLevel(PrankLevelDef def, LevelEnv env)
    : MainLevel(def.timeSeconds), _def(def), _env(std::move(env)), _hud({}, hudDef(def)) {
    addFrameScripts(*this, _def.levelScripts);
}

PlayHudDef PrankLevel::hudDef(const PrankLevelDef& def) {
    return {.clockPath = "a_mc.timer_txt", .panel = def.hint};
}

void PrankLevel::initMain() {
    setUpLevel();
    setUpTimeline();
    startPlay();
    // The first tick comes a second after the start and shows TIME - 1, so the full time is
    // written here.
    setClock(TIME);
}

void PrankLevel::setUpLevel() {
    MainLevel::initMain();
    // The HUD made in the constructor has no root and finds nothing. This one gets the level, held
    // weakly so that the level does not keep itself alive through its own HUD.
    _hud = PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), hudDef(_def));
    // Clips are picked by the prank's index, so tables of unequal length could be read past their
    // end. Emptying the pranks leaves eventID at 0, which the poll, tap and hint handlers turn
    // away.
    if (_def.pranks.empty() || (!sceneClips() && _def.pranks.size() != _def.clips.size())) {
        runtime::log("level: " + name() + ": prank table and clips do not match; nothing to play");
        _def.pranks = {};
    }
    if (auto* button = _hud.labelHintButton(levelText(_env.texts, 'G')))
        button->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &PrankLevel::onHint));
    switch (_def.panelSteps) {
        case PanelSteps::Frames:
            if (_def.setsPanelFrameAtStart)
                _hud.hint().showFrame(_def.firstPanelFrame);
            else
                _hud.hint().hold();
            break;
        case PanelSteps::FramesBeforeClose:
            _hud.hint().showFrame(_def.firstPanelFrame);
            _hud.hint().close();
            break;
        case PanelSteps::CloseOnly:
            break;
    }
    // Set before the first prank begins, so row() is already valid for the start steps and a hint
    // tap; Step::Ready still holds onLoop back.
    if (!_def.pranks.empty()) eventID = 1;
}

void PrankLevel::setUpTimeline() {
    runSteps(_def.startSteps, *this);
    // With scene clips, beginPrank moves the timeline to the prank's own label.
    if (sceneClips()) return;
    if (_def.labelsOwnTimeline)
        gotoAndStop("event1");
    else
        gotoAndStop(1);
}

void PrankLevel::startPlay() {
    timer1->start();
    if (!_def.pranks.empty()) beginPrank(1);
}

void PrankLevel::beginPrank(int k) {
    // Must come first, because row() and clipDef() index their tables with eventID - 1.
    eventID = k;
    if (sceneClips()) {
        const PrankRow& r = row();
        gotoAndStop(r.label.empty() ? "event" + std::to_string(k) : std::string(r.label));
    } else {
        showPrankClip(k);
    }
    // Follows the timeline move, since the first object is looked up by name among the children
    // present now.
    armFirst();
    runSteps(row().beginSteps, *this);
}

void PrankLevel::armFirst() {
    _secondWaits = false;
    if (row().armLabel.empty()) {
        _step = Step::Armed;
        addProps(getChildByName(row().firstTap));
    } else {
        // Nothing takes a tap until the clip has shown the label.
        _step = Step::Waiting;
        prop1.reset();
    }
}

bool PrankLevel::onPrank(int k) const {
    // A scene prank counts as under way only while the level's timeline shows its label; prank 2
    // without a label of its own needs "event2".
    if (sceneClips()) {
        const PrankRow& r = _def.pranks[k - 1];
        return currentLabel() == (r.label.empty() ? "event" + std::to_string(k) : std::string(r.label));
    }
    return !_def.labelsOwnTimeline || currentLabel() == "event" + std::to_string(k);
}

runtime::MovieClip* PrankLevel::prankClip() const {
    if (!sceneClips()) return event_mc.get();
    return dynamic_cast<runtime::MovieClip*>(findByPath(row().clip));
}

bool PrankLevel::prankEnded(runtime::MovieClip& clip) const {
    if (!sceneClips()) return clip.currentLabel() == clipDef().endLabel;
    const PrankRow& r = row();
    // Without an end label, the clip's last frame ends the prank.
    if (r.endLabel.empty()) return clip.currentFrame() == clip.totalFrames();
    std::string shown = clip.currentLabel();
    return shown == r.endLabel || (!r.otherEndLabel.empty() && shown == r.otherEndLabel);
}

void PrankLevel::showPrankClip(int k) {
    if (event_mc) {
        if (auto* holder = event_mc->parent()) holder->removeChild(event_mc.get());
        // Only a replaced clip steps the timeline: prank 1 stays on "event1", and prank 2 moves on
        // to "event2", which onPrank(2) asks for.
        nextFrame();
    }
    event_mc.reset();
    if (!_env.library) return;
    event_mc = _env.library->create(_def.clips[k - 1].name);
    auto* holder = getChild<runtime::DisplayObjectContainer>("container");
    if (!event_mc || !holder) {
        runtime::log("level: " + name() + ": prank " + std::to_string(k) +
                     ": no clip or no container; the prank cannot end");
        return;
    }
    event_mc->setX(_def.clipX);
    event_mc->setY(_def.clipY);
    holder->addChild(event_mc);
    if (auto start = _def.pranks[k - 1].startLabel; !start.empty()) event_mc->gotoAndPlay(start);
}

void PrankLevel::onLoop(runtime::Event&) {
    if (eventID < 1 || _step == Step::Ready || _step == Step::Ended || _inputEnded || !onPrank(eventID))
        return;
    auto* clip = prankClip();
    if (!clip) return;
    const PrankRow& r = row();
    std::string shown = clip->currentLabel();
    if (_step == Step::Waiting && shown == r.armLabel) {
        _step = Step::Armed;
        addProps(getChildByName(r.firstTap));
    }
    if (_step == Step::Primed && _secondWaits && shown == r.secondArmLabel) {
        _secondWaits = false;
        armSecond();
    }
    if (!r.whileLabel.empty() && shown == r.whileLabel) runSteps(r.whileSteps, *this);
    // Only a prank set playing can end, so an end label shown during the opening or between the
    // taps has no effect.
    if (_step == Step::Playing && prankEnded(*clip)) endPrank();
}

void PrankLevel::endPrank() {
    // Runs while eventID still names the ended prank, so the steps and the panel frame below count
    // from it. With firstPanelFrame 1, the end of prank 2 shows frame 1 + 2 = 3, the frame of
    // prank 3.
    runSteps(row().endSteps, *this);
    bool last = eventID >= prankCount();
    switch (_def.panelSteps) {
        case PanelSteps::Frames:
            _hud.hint().close();
            if (!last) _hud.hint().showFrame(_def.firstPanelFrame + eventID);
            break;
        case PanelSteps::FramesBeforeClose:
            if (!last) {
                _hud.hint().showFrame(_def.firstPanelFrame + eventID);
                _hud.hint().close();
            }
            break;
        case PanelSteps::CloseOnly:
            _hud.hint().close();
            break;
    }
    if (!last) {
        beginPrank(eventID + 1);
        return;
    }
    // The frame listener stays on after a win, as removeListens here does not call the base; this
    // step keeps onLoop from ending the prank again.
    _step = Step::Ended;
    levelWon();
}

void PrankLevel::levelWon() {
    removeListens();
    doLevelWin();
}

void PrankLevel::onTimer1(runtime::Event& e) {
    MainLevel::onTimer1(e);
    int count = timer1->currentCount();
    // With TIME 220, ticks 1 to 219 show 219 down to 1; the last tick leaves the text as it is.
    if (count >= 1 && count < TIME) setClock(TIME - count);
}

void PrankLevel::setClock(int secondsLeft) {
    _hud.showTime(secondsLeft);
}

void PrankLevel::playTapEffect() {
    playLevelTapEffect(*this, _def.showsTapEffect);
}

void PrankLevel::onitem1Clicked() {
    if (!prop1 || !prop1->_mc || eventID < 1 || _inputEnded) return;
    playTapEffect();
    if (!_def.tapSound.empty()) kit::SoundManager::callBack().playSound(_def.tapSound, false);
    // Copied before the tap steps run, so the comparisons below do not depend on what prop1 holds
    // afterwards.
    const std::string tapped = prop1->_mc->name();
    runSteps(_def.tapSteps, *this);
    const PrankRow& r = row();
    // The step is checked along with the name, so one object can serve as both the first and the
    // second tap.
    if (_step == Step::Armed && tapped == r.firstTap) {
        if (!r.hideOnFirstTap.empty())
            if (auto* hidden = getChildByName(r.hideOnFirstTap)) hidden->setVisible(false);
        runSteps(r.firstSteps, *this);
        if (r.secondTap.empty()) {
            playPrank();
            return;
        }
        // Scene clips leave event_mc null and are moved by their steps; the check also keeps
        // clipDef() from indexing an empty table.
        if (event_mc) {
            switch (r.firstTapMove) {
                // With the first stop at 10, a tap at frame 4 or at 10 goes to 11, and a tap at 12
                // goes to 13.
                case FirstTapMove::PastRest:
                    // A tap while the clip still plays its opening takes it to where a tap at rest would:
                    // one frame past its resting stop. Stepping from where it stands would leave the second
                    // tap playing it back into that stop, and the prank could never end.
                    event_mc->gotoAndStop(std::max(event_mc->currentFrame(), clipDef().restFrame()) + 1);
                    break;
                case FirstTapMove::Step:
                    event_mc->nextFrame();
                    break;
                case FirstTapMove::ToFrame:
                    event_mc->gotoAndStop(r.firstTapFrame);
                    break;
                case FirstTapMove::Hold:
                    break;
            }
        }
        _step = Step::Primed;
        if (r.secondArmLabel.empty()) {
            armSecond();
        } else {
            // The second object waits for its label; the spent prop lets go of the first.
            _secondWaits = true;
            prop1.reset();
        }
    } else if (_step == Step::Primed && !_secondWaits && tapped == r.secondTap) {
        runSteps(r.secondSteps, *this);
        playPrank();
    }
}

void PrankLevel::armSecond() {
    const PrankRow& r = row();
    // An armed prop brings the second tap back through onitem1Clicked. A plain tap goes to
    // onPlainTap instead, which runs neither the tap steps nor the second steps.
    if (!r.plainSecondTap) {
        addProps(getChildByName(r.secondTap));
        return;
    }
    if (auto* second = getChildByName(r.secondTap)) {
        _plain = second->self();
        second->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                 runtime::listen(this, &PrankLevel::onPlainTap));
    } else {
        runtime::log("level: " + name() + ": no " + std::string(r.secondTap) +
                     " to tap; the prank cannot go on");
    }
}

void PrankLevel::onPlainTap(runtime::TouchEvent&) {
    // The listener comes off at the first tap, so one arming gives one plain tap at most.
    if (auto plain = _plain.lock())
        plain->removeEventListener(runtime::TouchEvent::TOUCH_TAP,
                                   runtime::listen(this, &PrankLevel::onPlainTap));
    _plain.reset();
    if (_step != Step::Primed) return;
    playTapEffect();
    playPrank();
}

void PrankLevel::playPrank() {
    const PrankRow& r = row();
    if (event_mc) {
        // A label takes precedence over a frame number; with neither, the clip plays on from where
        // it stands.
        if (!r.playFromLabel.empty())
            event_mc->gotoAndPlay(r.playFromLabel);
        else if (r.playFrom > 0)
            event_mc->gotoAndPlay(r.playFrom);
        else
            event_mc->play();
    }
    _step = Step::Playing;
    // From here the last prank can no longer run out of time, however long its clip plays.
    if (eventID == prankCount()) timer1->stop();
}

void PrankLevel::onHint(runtime::TouchEvent&) {
    if (eventID < 1) return;
    int index = row().hintIndex;
    // An index outside the hint list opens the panel with an empty text.
    std::string hint = index >= 0 && index < static_cast<int>(_env.hints.size()) ? _env.hints[index] : "";
    _hud.hint().open(hint);
}

void PrankLevel::callback(std::string_view name) {
    // Rows that share the name all run, in table order.
    for (const LevelCall& c : _def.calls)
        if (c.name == name) runSteps(c.steps, *this);
}

void PrankLevel::removeListens() {
    if (auto* button = _hud.hint().button()) button->setVisible(false);
}

}  // namespace common
