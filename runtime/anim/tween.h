#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "runtime/display/display_object.h"

namespace runtime {

enum class Ease { QuadOut, Linear };
enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY };

struct TweenTarget {
    TweenProperty property;
    double to;
};

// Moves numeric properties of a display object over time, updated on every frame tick from the runtime
// clock. A new tween of a property replaces the one running on the same object; at its end each property is
// set exactly to its target and onComplete runs. The object is held weakly; a module's tweens end with it.
class Tween {
  public:
    static void to(const std::shared_ptr<DisplayObject>& target, double seconds,
                   std::initializer_list<TweenTarget> properties, Ease ease = Ease::QuadOut,
                   std::function<void()> onComplete = {});
    static void killTweensOf(const DisplayObject* target);
    static bool isTweening(const DisplayObject* target);
    // The frame hook; also callable from tests.
    static void update();
    static void clearAll();
};

}  // namespace runtime
