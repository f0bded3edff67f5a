#include "games/dovrin/dovrin_levels.h"

#include "runtime/core/log.h"

namespace dovrin {

PrankClipLevel::PrankClipLevel(std::weak_ptr<Main> main, std::span<const DovrinPrank> pranks, int firstHint,
                               bool pointer, bool goOnPress)
    : MainLevel(std::move(main), firstHint, pointer, goOnPress), _pranks(pranks) {}

runtime::MovieClip* PrankClipLevel::clip() const {
    return dynamic_cast<runtime::MovieClip*>(instance(row().clip));
}

void PrankClipLevel::arm(std::string_view name) {
    addProps(instance(name));
}

void PrankClipLevel::armFirst() {
    if (_pranks.empty()) return;
    _step = Step::Armed;
    _secondArmed = false;
    arm(row().first);
}

void PrankClipLevel::move(const ClipStep& step) {
    auto* c = clip();
    if (!c) {
        if (step.move != ClipMove::None)
            runtime::log("level: " + name() + ": no clip " + std::string(row().clip) +
                         "; the prank cannot play");
        return;
    }
    switch (step.move) {
        case ClipMove::None:
            break;
        case ClipMove::PlayFromLabel:
            c->gotoAndPlay(step.label);
            break;
        case ClipMove::PlayFromFrame:
            c->gotoAndPlay(step.frame);
            break;
        case ClipMove::ToFrame:
            c->gotoAndStop(step.frame);
            break;
    }
}

void PrankClipLevel::onitem1Clicked() {
    std::string tapped = tappedName();
    if (tapped.empty() || _pranks.empty() || timedOut()) return;
    MainLevel::onitem1Clicked();
    playTapEffect();
    const DovrinPrank& r = row();
    if (_step == Step::Armed && tapped == r.first) {
        for (auto hidden : r.hideOnFirst)
            if (auto* o = instance(hidden)) o->setVisible(false);
        move(r.firstStep);
        if (r.second.empty()) {
            _step = Step::Playing;
        } else {
            _step = Step::Primed;
            if (r.armLabel.empty()) {
                _secondArmed = true;
                arm(r.second);
            } else {
                prop1.reset();
            }
        }
    } else if (_step == Step::Primed && tapped == r.second) {
        move(r.secondStep);
        _step = Step::Playing;
    } else {
        return;
    }
    if (_step == Step::Playing) {
        prop1.reset();
        if (_index + 1 == static_cast<int>(_pranks.size())) timer1->stop();
    }
}

void PrankClipLevel::onLoop(runtime::Event&) {
    if (_pranks.empty() || _step == Step::Ended || currentLabel() != row().label) return;
    auto* c = clip();
    if (!c) return;
    const DovrinPrank& r = row();
    std::string shown = c->currentLabel();
    if (_step == Step::Primed && !_secondArmed && shown == r.armLabel) {
        _secondArmed = true;
        arm(r.second);
    }
    if (!r.whileLabel.empty() && shown == r.whileLabel)
        for (auto name : r.toFrame2While) frameOf(name, 2);
    if (_step != Step::Playing || shown != r.endLabel) return;
    hideHint();
    if (_index + 1 < static_cast<int>(_pranks.size())) {
        ++_index;
        ++currentPrank;
        gotoAndStop(row().label);
        armFirst();
        return;
    }
    _step = Step::Ended;
    if (r.stepBackAtEnd) c->prevFrame();
    youWin();
}

Level1::Level1(std::weak_ptr<Main> main) : PrankClipLevel(std::move(main), LEVEL1_PRANKS, 0, false, false) {}
Level2::Level2(std::weak_ptr<Main> main) : PrankClipLevel(std::move(main), LEVEL2_PRANKS, 4, true, true) {}
Level3::Level3(std::weak_ptr<Main> main) : PrankClipLevel(std::move(main), LEVEL3_PRANKS, 9, true, true) {}

}  // namespace dovrin
