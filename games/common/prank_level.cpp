#include "games/common/prank_level.h"

#include <algorithm>

#include "games/common/tap_effect.h"
#include "runtime/core/log.h"

namespace common {

PrankLevel::PrankLevel(PrankLevelDef def, LevelEnv env)
    : MainLevel(def.timeSeconds), _def(def), _env(std::move(env)), _hud({}, hudDef(def)) {}

PlayHudDef PrankLevel::hudDef(const PrankLevelDef& def) {
    return {.clockPath = "a_mc.timer_txt", .panel = def.hint};
}

void PrankLevel::initMain() {
    MainLevel::initMain();
    _hud = PlayHud(std::static_pointer_cast<runtime::DisplayObjectContainer>(self()), hudDef(_def));
    timer1->start();
    if (_def.pranks.empty() || _def.pranks.size() != _def.clips.size()) {
        runtime::log("level: " + name() + ": prank table and clips do not match; nothing to play");
        _def.pranks = {};
    }
    if (auto* button = _hud.labelHintButton(levelText(_env.texts, 'G')))
        button->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::listen(this, &PrankLevel::onHint));
    if (_def.setsPanelFrameAtStart)
        _hud.hint().showFrame(_def.firstPanelFrame);
    else
        _hud.hint().hold();
    if (_def.labelsOwnTimeline)
        gotoAndStop("event1");
    else
        gotoAndStop(1);
    if (!_def.pranks.empty()) {
        eventID = 1;
        showPrankClip(1);
        armFirst();
    }
    setClock(TIME);
}

void PrankLevel::armFirst() {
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
    return !_def.labelsOwnTimeline || currentLabel() == "event" + std::to_string(k);
}

void PrankLevel::showPrankClip(int k) {
    if (event_mc) {
        if (auto* holder = event_mc->parent()) holder->removeChild(event_mc.get());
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
    if (eventID < 1 || !event_mc) return;
    if (_step == Step::Waiting && onPrank(eventID) && event_mc->currentLabel() == row().armLabel) {
        _step = Step::Armed;
        addProps(getChildByName(row().firstTap));
    }
    if (_step != Step::Playing || !onPrank(eventID) || event_mc->currentLabel() != clipDef().endLabel) return;
    _hud.hint().close();
    if (eventID < prankCount()) {
        _hud.hint().showFrame(_def.firstPanelFrame + eventID);
        ++eventID;
        showPrankClip(eventID);
        armFirst();
    } else {
        _step = Step::Ended;
        removeListens();
        doLevelWin();
    }
}

void PrankLevel::onTimer1(runtime::Event& e) {
    MainLevel::onTimer1(e);
    int count = timer1->currentCount();
    if (count >= 1 && count < TIME) setClock(TIME - count);
}

void PrankLevel::setClock(int secondsLeft) {
    _hud.showTime(secondsLeft);
}

void PrankLevel::playTapEffect() {
    playLevelTapEffect(*this, _def.showsTapEffect);
}

void PrankLevel::onitem1Clicked() {
    if (!prop1 || !prop1->_mc || eventID < 1) return;
    playTapEffect();
    const std::string& tapped = prop1->_mc->name();
    const PrankRow& r = row();
    if (_step == Step::Armed && tapped == r.firstTap) {
        if (!r.hideOnFirstTap.empty())
            if (auto* hidden = getChildByName(r.hideOnFirstTap)) hidden->setVisible(false);
        if (r.secondTap.empty()) {
            playPrank();
            return;
        }
        if (event_mc) {
            switch (r.firstTapMove) {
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
        if (r.plainSecondTap) {
            if (auto* second = getChildByName(r.secondTap)) {
                _plain = second->self();
                second->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                         runtime::listen(this, &PrankLevel::onPlainTap));
            } else {
                runtime::log("level: " + name() + ": no " + std::string(r.secondTap) +
                             " to tap; the prank cannot go on");
            }
        } else {
            addProps(getChildByName(r.secondTap));
        }
    } else if (_step == Step::Primed && tapped == r.secondTap) {
        playPrank();
    }
}

void PrankLevel::onPlainTap(runtime::TouchEvent&) {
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
        if (!r.playFromLabel.empty())
            event_mc->gotoAndPlay(r.playFromLabel);
        else if (r.playFrom > 0)
            event_mc->gotoAndPlay(r.playFrom);
        else
            event_mc->play();
    }
    _step = Step::Playing;
    if (eventID == prankCount()) timer1->stop();
}

void PrankLevel::onHint(runtime::TouchEvent&) {
    if (eventID < 1) return;
    int index = row().hintIndex;
    std::string hint = index >= 0 && index < static_cast<int>(_env.hints.size()) ? _env.hints[index] : "";
    _hud.hint().open(hint);
}

void PrankLevel::removeListens() {
    if (auto* button = _hud.hint().button()) button->setVisible(false);
}

}  // namespace common
