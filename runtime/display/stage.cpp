#include "runtime/display/stage.h"

#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"

namespace runtime {

namespace {
Stage* gCurrent = nullptr;
std::vector<Stage::FrameHook>& frameHooks() {
    static std::vector<Stage::FrameHook> hooks;
    return hooks;
}

void collect(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = o->asContainer())
        for (auto& child : c->children()) collect(child, out);
}

struct Hit {
    DisplayObject* target = nullptr;
    bool content = false;  // the pixels of a shape or bitmap: they belong to its container
};

// A container takes touches on its own art and its shapes when mouseEnabled; a disabled one lets them pass to
// whatever lies beneath. mouseChildren false makes every hit inside count as the container's own.
Hit hitIn(const DisplayObject& o, Point global, const Matrix& parentMatrix) {
    if (!o.visible() || !o.takesInput()) return {};
    Matrix m = parentMatrix * o.matrix();
    if (!m.isInvertible()) return {};
    Point local = m.inverted().apply(global);
    const DisplayObjectContainer* c = o.asContainer();
    DisplayObject* self = const_cast<DisplayObject*>(&o);
    if (!c) {
        if (!o.hitTestOwn(local)) return {};
        if (!o.isInteractive()) return {nullptr, true};
        return o.mouseEnabled() ? Hit{self} : Hit{};
    }
    auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = hitIn(**it, global, m);
        if (h.target) {
            if (c->mouseChildren()) return h;
            return o.mouseEnabled() ? Hit{self} : Hit{};
        }
        if (h.content) return o.mouseEnabled() ? Hit{self} : Hit{};
    }
    if (o.hitTestOwn(local)) return o.mouseEnabled() ? Hit{self} : Hit{};
    return {};
}
}  // namespace

Stage::Stage(int width, int height) : _width(width), _height(height) {
    setName("stage");
    _stage = this;
}

Stage::~Stage() {
    stop();
    if (gCurrent == this) gCurrent = nullptr;
}

Stage* Stage::current() {
    return gCurrent;
}

void Stage::addFrameHook(FrameHook hook) {
    for (auto h : frameHooks())
        if (h == hook) return;
    frameHooks().push_back(hook);
}

DisplayObject* Stage::focus() const {
    auto f = _focus.lock();
    return f ? static_cast<DisplayObject*>(f.get()) : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    auto keep = self();
    std::shared_ptr<EventDispatcher> previous = _focus.lock();
    std::shared_ptr<EventDispatcher> next = object ? object->weak_from_this().lock() : nullptr;
    if (previous == next) return;
    _focus = next;
    markDisplayChanged();  // a focused input field shows its caret
    // The old object hears its loss first; a listener may move the focus again, and then the newer
    // change stands and this one sends nothing more.
    if (previous) {
        FocusEvent out(FocusEvent::FOCUS_OUT, true);
        previous->dispatchEvent(out);
    }
    if (next && _focus.lock() == next) {
        FocusEvent in(FocusEvent::FOCUS_IN, true);
        next->dispatchEvent(in);
    }
}

void Stage::start() {
    gCurrent = this;
    if (_tickTask) return;
    scheduleTick(clock().nowUs() + static_cast<std::int64_t>(1e6 / _frameRate));
}

void Stage::stop() {
    if (_tickTask) clock().cancel(_tickTask);
    _tickTask = 0;
}

void Stage::setFrameRate(double fps) {
    if (!(fps > 0)) return;
    _frameRate = fps;
    if (!_tickTask) return;
    clock().cancel(_tickTask);
    scheduleTick(clock().nowUs() + static_cast<std::int64_t>(1e6 / _frameRate));
}

void Stage::scheduleTick(std::int64_t atUs) {
    _nextTickUs = atUs;
    ScopeGuard appScope(0);  // a module that changes the frame rate must not own the app's ticks
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    _tickTask = clock().callAtUs(atUs, [this, weak] {
        auto keep = weak.lock();
        if (!keep) return;
        _tickTask = 0;
        std::int64_t next = _nextTickUs + static_cast<std::int64_t>(1e6 / _frameRate);
        scheduleTick(next);
        frameTick();
    });
}

void Stage::snapshot(std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.clear();
    collect(self(), out);
}

void Stage::frameTick() {
    auto keep = self();
    ++_frameCount;
    // Reuse the list across ticks; a nested tick (a test calling in from a script) gets its own.
    std::vector<std::shared_ptr<DisplayObject>> local;
    auto& list = _tickList.empty() ? _tickList : local;
    // Each phase walks the tree as it stands when the phase begins; the list is taken again only when
    // the tree changed since.
    std::uint64_t listed = 0;
    auto relist = [&] {
        if (listed == treeGeneration()) return;
        snapshot(list);
        listed = treeGeneration();
    };
    relist();
    for (auto& o : list)
        if (o->stage() == this) o->frameAdvance();
    relist();
    for (auto& o : list) {
        if (o->stage() != this || !o->hasEventListener(Event::ENTER_FRAME)) continue;
        Event e(Event::ENTER_FRAME);
        o->dispatchEvent(e);
    }
    for (auto hook : frameHooks()) hook();
    relist();
    for (auto& o : list)
        if (o->stage() == this) o->frameScripts();
    list.clear();
}

DisplayObject* Stage::hitTarget(double x, double y) const {
    Point g{x, y};
    Matrix identity;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        Hit h = hitIn(**it, g, identity);
        if (h.target) return h.target;
    }
    return const_cast<Stage*>(this);
}

void Stage::press(double x, double y) {
    auto keep = self();
    _pointerX = x;
    _pointerY = y;
    _pressed = true;
    DisplayObject* target = hitTarget(x, y);
    _pressTarget = target->weak_from_this();
    auto targetHeld = target->self();
    // A press gives the focus to the input field under it and takes it from anything else.
    auto* field = dynamic_cast<TextField*>(target);
    setFocus(field && field->type() == TextField::Type::Input ? field : nullptr);
    TouchEvent e(TouchEvent::TOUCH_BEGIN, x, y);
    target->dispatchEvent(e);
}

void Stage::release(double x, double y) {
    auto keep = self();
    _pointerX = x;
    _pointerY = y;
    _pressed = false;
    auto targetHeld = hitTarget(x, y)->weak_from_this().lock();
    auto* target = static_cast<DisplayObject*>(targetHeld.get());
    TouchEvent up(TouchEvent::TOUCH_END, x, y);
    target->dispatchEvent(up);
    auto pressed = _pressTarget.lock();
    _pressTarget.reset();
    // The tap needs the same object under the finger at both ends, still on this stage.
    if (pressed.get() == targetHeld.get() && target->stage() == this) {
        TouchEvent tap(TouchEvent::TOUCH_TAP, x, y);
        target->dispatchEvent(tap);
    }
}

void Stage::move(double x, double y) {
    auto keep = self();
    _pointerX = x;
    _pointerY = y;
    TouchEvent e(TouchEvent::TOUCH_MOVE, x, y);
    hitTarget(x, y)->dispatchEvent(e);
}

bool Stage::keyDown(int keyCode) {
    auto keep = self();
    DisplayObject* f = focus();
    DisplayObject* target = f && f->stage() == this ? f : this;
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode);
    return target->dispatchEvent(e);
}

bool Stage::keyUp(int keyCode) {
    auto keep = self();
    DisplayObject* f = focus();
    DisplayObject* target = f && f->stage() == this ? f : this;
    KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode);
    return target->dispatchEvent(e);
}

}  // namespace runtime
