#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/display_changes.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/geom/geometry.h"

namespace runtime {

class DisplayObjectContainer;
class Stage;

// A node of the display list. Shared-owned: its parent holds it, and anything running on it keeps it alive.
class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }  // degrees
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    void setX(double v) { set(_x, v); }
    void setY(double v) { set(_y, v); }
    void setScaleX(double v) { set(_scaleX, v); }  // negative mirrors
    void setScaleY(double v) { set(_scaleY, v); }
    void setRotation(double deg);
    void setAlpha(double v) { set(_alpha, v); }
    void setVisible(bool v) {
        if (v != _visible) markDisplayChanged();
        _visible = v;
    }

    // Whether the object itself can be the target of touches; its children decide for themselves.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }
    // False for art marked as taking no input: the object and everything in it are passed over by touches.
    bool takesInput() const { return _takesInput; }
    void setTakesInput(bool v) { _takesInput = v; }
    // Shapes and bitmaps are never targets themselves; touches on them go to their container.
    virtual bool isInteractive() const { return true; }

    DisplayObjectContainer* parent() const { return _parent; }
    // The object as a container, null for others: a dynamic_cast costs too much where every frame walks the
    // whole list.
    DisplayObjectContainer* asContainer() const { return _asContainer; }
    Stage* stage() const { return _stage; }
    // The instance path from the stage's child, e.g. "root1.levelSelect.game_7" (logs, test tools).
    std::string path() const;
    std::string describe() const override { return path(); }

    Matrix matrix() const { return Matrix::fromParts(_x, _y, _scaleX, _scaleY, _rotation); }
    // Local to stage coordinates (to the root when off the stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }
    Point globalToLocal(Point global) const { return concatenatedMatrix().inverted().apply(global); }
    // The pointer in this object's coordinates.
    double mouseX() const;
    double mouseY() const;

    // Own content and children, in local coordinates.
    virtual Rect localBounds() const { return {}; }
    // Bounds in the space of targetSpace (the stage's when null).
    Rect getBounds(const DisplayObject* targetSpace) const;
    double width() const { return matrixWithoutPosition().apply(localBounds()).width; }
    double height() const { return matrixWithoutPosition().apply(localBounds()).height; }
    void setWidth(double w);
    void setHeight(double h);
    // A stage point over the object: by its bounds, or by its drawn shapes when shapeFlag is true.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Whether the local point lies on what this object draws itself (children excluded).
    virtual bool hitTestOwn(Point local) const {
        (void)local;
        return false;
    }

    std::shared_ptr<DisplayObject> self() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }

    EventDispatcher* eventParent() const override;

    // Hooks of the stage's frame tick (timeline clips override them): first every playing clip on the stage
    // advances, then the frame event goes out, then the scripts of the frames entered run.
    virtual void frameAdvance() {}
    virtual void frameScripts() {}

  private:
    friend class DisplayObjectContainer;
    friend class Stage;
    Matrix matrixWithoutPosition() const { return Matrix::fromParts(0, 0, _scaleX, _scaleY, _rotation); }
    static void set(double& field, double v) {
        if (!(v == field)) markDisplayChanged();
        field = v;
    }

    std::string _name;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _takesInput = true;
    DisplayObjectContainer* _parent = nullptr;
    DisplayObjectContainer* _asContainer = nullptr;
    Stage* _stage = nullptr;
};

}  // namespace runtime
