#pragma once

#include "runtime/display/display_object_container.h"
#include "runtime/display/graphics.h"

namespace runtime {

// A container with its own vector art, drawn below its children.
class Sprite : public DisplayObjectContainer {
  public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }
    Rect localBounds() const override {
        return _graphics.bounds().united(DisplayObjectContainer::localBounds());
    }
    bool hitTestOwn(Point local) const override { return _graphics.hitTest(local); }

  private:
    Graphics _graphics;
};

}  // namespace runtime
