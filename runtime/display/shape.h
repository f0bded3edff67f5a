#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/graphics.h"

namespace runtime {

// Drawn vector art without children. Never a touch target itself: touches on it go to its container.
class Shape : public DisplayObject {
  public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }
    bool isInteractive() const override { return false; }
    Rect localBounds() const override { return _graphics.bounds(); }
    bool hitTestOwn(Point local) const override { return _graphics.hitTest(local); }

  private:
    Graphics _graphics;
};

}  // namespace runtime
