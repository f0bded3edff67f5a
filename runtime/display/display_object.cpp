/*
 * Works out where a display object stands, from its own transform and the chain of parents above
 * it. Pointer positions, bounds and hit tests start from concatenatedMatrix, which is rebuilt on
 * every call, so a moved ancestor counts at once. Width and height are not stored: setting one
 * changes the scale.
 */
#include "runtime/display/display_object.h"

#include <vector>

#include "runtime/display/display_object_container.h"
#include "runtime/display/stage.h"

namespace runtime {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double deg) {
    // fmod keeps the sign, so one turn more or less is enough to land within -180 to 180: both 270
    // and -450 become -90.
    deg = std::fmod(deg, 360.0);
    if (deg > 180) deg -= 360;
    if (deg < -180) deg += 360;
    set(_rotation, deg);
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

std::string DisplayObject::path() const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o && o != static_cast<const DisplayObject*>(_stage); o = o->_parent)
        chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += (*it)->_name.empty() ? "?" : (*it)->_name;
    }
    return out;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = _parent; p; p = p->_parent) m = p->matrix() * m;
    return m;
}

double DisplayObject::mouseX() const {
    if (!_stage) return 0;
    return globalToLocal(Point{_stage->pointerX(), _stage->pointerY()}).x;
}

double DisplayObject::mouseY() const {
    if (!_stage) return 0;
    return globalToLocal(Point{_stage->pointerX(), _stage->pointerY()}).y;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toGlobal = concatenatedMatrix();
    Matrix m = targetSpace ? targetSpace->concatenatedMatrix().inverted() * toGlobal : toGlobal;
    return m.apply(localBounds());
}

void DisplayObject::setWidth(double w) {
    Rect local = localBounds();
    if (local.width <= 0) return;
    // Measured with the current scale, so the new scale is a ratio: unrotated at scale 2 and 100
    // wide, asking for 50 gives 1. A mirrored object stays mirrored.
    double current = width();
    // A scale of 0 measures as 0 and leaves no ratio to work with, so the scale comes from the
    // unscaled width.
    if (current <= 0) {
        set(_scaleX, w / local.width);
        return;
    }
    set(_scaleX, _scaleX * w / current);
}

void DisplayObject::setHeight(double h) {
    Rect local = localBounds();
    if (local.height <= 0) return;
    double current = height();
    if (current <= 0) {
        set(_scaleY, h / local.height);
        return;
    }
    set(_scaleY, _scaleY * h / current);
}

namespace {
bool shapeHit(const DisplayObject& o, Point local) {
    if (o.hitTestOwn(local)) return true;
    if (const DisplayObjectContainer* c = o.asContainer()) {
        for (auto& child : c->children()) {
            if (!child->visible()) continue;
            Matrix m = child->matrix();
            // A child scaled to 0 has no inverse to bring the point into its coordinates, so it
            // cannot be hit.
            if (!m.isInvertible()) continue;
            if (shapeHit(*child, m.inverted().apply(local))) return true;
        }
    }
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        Rect b = getBounds(nullptr);
        return stageX >= b.x && stageX <= b.right() && stageY >= b.y && stageY <= b.bottom();
    }
    Matrix m = concatenatedMatrix();
    if (!m.isInvertible()) return false;
    return shapeHit(*this, m.inverted().apply(Point{stageX, stageY}));
}

}  // namespace runtime
