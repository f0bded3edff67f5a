/*
 * Keeps one list of running tweens and, on each frame update, writes their eased values to the
 * target objects. A new tween first takes its properties away from older tweens of the same
 * object, then notes the current values and the time as its start. Tweens are ended by setting
 * dead; update passes over the dead ones and erases them after its loop, so a completion callback
 * may start or kill tweens while the loop runs.
 */
#include "runtime/anim/tween.h"

#include <vector>

#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"

namespace runtime {

namespace {
struct Channel {
    TweenProperty property;
    double from;
    double to;
};
struct Running {
    std::weak_ptr<EventDispatcher> target;
    // Used only to compare addresses; the object itself is reached through target.
    const DisplayObject* key;
    std::vector<Channel> channels;
    std::int64_t startUs;
    std::int64_t durationUs;
    Ease ease;
    std::function<void()> onComplete;
    ScopeId scope;
    bool dead = false;
};

std::vector<std::shared_ptr<Running>>& running() {
    static std::vector<std::shared_ptr<Running>> list;
    return list;
}

double read(const DisplayObject& o, TweenProperty p) {
    switch (p) {
        case TweenProperty::X:
            return o.x();
        case TweenProperty::Y:
            return o.y();
        case TweenProperty::Alpha:
            return o.alpha();
        case TweenProperty::ScaleX:
            return o.scaleX();
        case TweenProperty::ScaleY:
            return o.scaleY();
    }
    return 0;
}

void write(DisplayObject& o, TweenProperty p, double v) {
    switch (p) {
        case TweenProperty::X:
            o.setX(v);
            break;
        case TweenProperty::Y:
            o.setY(v);
            break;
        case TweenProperty::Alpha:
            o.setAlpha(v);
            break;
        case TweenProperty::ScaleX:
            o.setScaleX(v);
            break;
        case TweenProperty::ScaleY:
            o.setScaleY(v);
            break;
    }
}

double eased(Ease ease, double t) {
    if (ease == Ease::Linear) return t;
    // Fast at first and slowing towards the end: halfway in time, t = 0.5, gives 1 - 0.25 = 0.75
    // of the way.
    return 1 - (1 - t) * (1 - t);
}

void endTweenScope(ScopeId scope) {
    for (auto& r : running())
        if (r->scope == scope) r->dead = true;
}
}  // namespace

void Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds,
               std::initializer_list<TweenTarget> properties, Ease ease, std::function<void()> onComplete) {
    // The static's initializer runs once, at the first call, so the frame hook and the scope ender
    // are registered a single time.
    static bool hooked = (Stage::addFrameHook(&Tween::update), addScopeEnder(&endTweenScope), true);
    (void)hooked;
    if (!target) return;
    for (auto& r : running()) {
        if (r->dead || r->key != target.get()) continue;
        // Only shared properties are taken over: when a tween of X and Y meets a new one of X, it
        // goes on with Y and can still complete.
        std::erase_if(r->channels, [&](const Channel& c) {
            for (auto& p : properties)
                if (p.property == c.property) return true;
            return false;
        });
        if (r->channels.empty()) r->dead = true;  // overwritten whole: its completion never comes
    }
    auto r = std::make_shared<Running>();
    r->target = target->weak_from_this();
    r->key = target.get();
    // Read from the object as it stands, so a replaced tween hands over without a jump.
    for (auto& p : properties) r->channels.push_back({p.property, read(*target, p.property), p.to});
    r->startUs = clock().nowUs();
    r->durationUs = static_cast<std::int64_t>(seconds * 1e6);
    r->ease = ease;
    r->onComplete = std::move(onComplete);
    r->scope = currentScope();
    running().push_back(std::move(r));
}

void Tween::killTweensOf(const DisplayObject* target) {
    for (auto& r : running())
        if (r->key == target) r->dead = true;
}

bool Tween::isTweening(const DisplayObject* target) {
    for (auto& r : running())
        if (!r->dead && r->key == target && !r->target.expired()) return true;
    return false;
}

void Tween::update() {
    // A copy, because onComplete may call to(), which can reallocate the list. A tween added there
    // waits for the next update.
    auto snapshot = running();
    std::int64_t now = clock().nowUs();
    for (auto& r : snapshot) {
        if (r->dead) continue;
        auto held = r->target.lock();
        if (!held) {
            r->dead = true;
            continue;
        }
        auto& object = static_cast<DisplayObject&>(*held);
        double t = r->durationUs <= 0 ? 1.0 : double(now - r->startUs) / double(r->durationUs);
        if (t >= 1) {
            for (auto& c : r->channels) write(object, c.property, c.to);
            // Set before the callback, so that isTweening no longer counts this tween there and a
            // new tween leaves its channels alone.
            r->dead = true;
            if (r->onComplete) {
                ScopeGuard scope(r->scope);
                r->onComplete();
            }
            continue;
        }
        double k = eased(r->ease, t < 0 ? 0 : t);
        for (auto& c : r->channels) write(object, c.property, c.from + (c.to - c.from) * k);
    }
    std::erase_if(running(), [](const auto& r) { return r->dead; });
}

void Tween::clearAll() {
    running().clear();
}

}  // namespace runtime
