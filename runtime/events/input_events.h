#pragma once

#include "runtime/events/event.h"

namespace runtime {

// Press, release, move and tap of a finger or the mouse. Coordinates are stage pixels; local ones are in
// the current target's space (filled in as the event travels).
class TouchEvent : public Event {
  public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    // Press and release on the same object.
    static constexpr const char* TOUCH_TAP = "touchTap";

    TouchEvent(std::string_view type, double stageX, double stageY)
        : Event(type, true, false), stageX(stageX), stageY(stageY) {}

    double stageX;
    double stageY;
};

class KeyboardEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, int keyCode) : Event(type, true, true), keyCode(keyCode) {}

    int keyCode;
};

// Key codes the system reacts to; the window maps its keys onto these.
struct Keyboard {
    static constexpr int BACK = 0x01000016;
    static constexpr int BACKSPACE = 8;
    static constexpr int ENTER = 13;
    static constexpr int ESCAPE = 27;
    static constexpr int LEFT = 37;
    static constexpr int RIGHT = 39;
    static constexpr int TAB = 9;
};

}  // namespace runtime
