/*
 * The tap listener goes on at construction and comes off at the first tap or, failing that, at
 * destruction; a null object gets none.
 */
#include "games/common/props.h"

namespace common {

Props::Props(std::shared_ptr<runtime::DisplayObject> mc) : _mc(std::move(mc)), _tap(this, &Props::onTap) {
    if (_mc) _mc->addEventListener(runtime::TouchEvent::TOUCH_TAP, _tap);
}

Props::~Props() {
    disarm();
}

void Props::disarm() {
    if (_mc) _mc->removeEventListener(runtime::TouchEvent::TOUCH_TAP, _tap);
}

void Props::onTap(runtime::TouchEvent&) {
    if (!_mc) return;
    disarm();
    clicked.dispatch();
    _mc.reset();
}

}  // namespace common
