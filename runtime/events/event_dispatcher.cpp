/*
 * Keeps listeners in one priority-ordered list per event type and carries an event along a parent
 * chain to them. A dispatch first collects the ancestors, then calls invoke on each object in
 * turn: root to parent for capture, the target, and parent to root if the event bubbles. Lists are
 * copied on write, while the registrations in them are shared, so additions stay out of a walk in
 * progress but a removed flag reaches it. Registrations made inside a module's scope are also
 * tracked weakly in one global list, which lets the end of that scope switch them off.
 */
#include "runtime/events/event_dispatcher.h"

#include "runtime/core/contract.h"

#include <array>
#include <exception>

#include "runtime/core/log.h"

namespace runtime {

void Listener::operator()(Event& event) const {
    if (!_fn) return;
    if (_owned) {
        // The handler may drop the last other reference to its object: hold it for the call.
        std::shared_ptr<const void> keep;
        // The token must be tested before _alive is used, since that raw pointer dangles once the
        // object is gone. A null keep is accepted here: an object no shared_ptr owns yet, such as
        // one still in its constructor, gets the call all the same.
        if (_alive) {
            if (_token.expired()) return;
            keep = _alive->holdSelf();
        } else {
            keep = _owner.lock();
            if (!keep) return;
        }
        (*_fn)(event);
        return;
    }
    (*_fn)(event);
}

void Listener::warnUnowned() {
    log("events: a listener's object is not held by a shared_ptr; it will never be called");
}

namespace {
// Registrations made inside a module's scope, so that ending the scope can drop them wherever they are.
std::vector<std::weak_ptr<EventDispatcher::Registration>>& scopedRegistrations() {
    static std::vector<std::weak_ptr<EventDispatcher::Registration>> list;
    return list;
}

// Only flags the registrations; their dispatchers still list them, skip them by the flag, and
// erase them at the next add for that type.
void endListenerScope(ScopeId scope) {
    auto& list = scopedRegistrations();
    for (auto& weak : list)
        if (auto reg = weak.lock(); reg && reg->scope == scope) reg->removed = true;
    std::erase_if(list, [](const auto& w) {
        auto reg = w.lock();
        return !reg || reg->removed;
    });
}
}  // namespace

// A walk's snapshot can outlive this object, so the flags are what keep its remaining listeners
// from running.
EventDispatcher::~EventDispatcher() {
    for (auto& [type, list] : _listeners)
        for (auto& reg : *list) reg->removed = true;
}

EventDispatcher::List* EventDispatcher::mutableList(std::string_view type, bool create) {
    auto it = _listeners.find(type);
    if (it == _listeners.end()) {
        if (!create) return nullptr;
        it = _listeners.emplace(std::string(type), std::make_shared<List>()).first;
    }
    // A second owner means invoke holds this list as its snapshot. The copy duplicates pointers,
    // not registrations.
    if (it->second.use_count() > 1) it->second = std::make_shared<List>(*it->second);
    return it->second.get();
}

const EventDispatcher::List* EventDispatcher::find(std::string_view type) const {
    auto it = _listeners.find(type);
    return it == _listeners.end() ? nullptr : it->second.get();
}

void EventDispatcher::addEventListener(std::string_view type, Listener listener, bool useCapture,
                                       int priority) {
    if (!listener) return;
    if (!RT_ASSERT(!isDead(), "events: " + describe() + ": a listener for \"" + std::string(type) +
                                  "\" on a dead object; refused"))
        return;
    List& list = *mutableList(type, true);
    // A dead owner's listener goes too: a new object built at its address would otherwise equal it.
    std::erase_if(list, [](const auto& r) { return r->removed || r->listener.expired(); });
    // A repeated add leaves the first registration as it was, even when the new priority differs.
    for (auto& reg : list)
        if (reg->useCapture == useCapture && reg->listener == listener) return;
    auto reg = std::make_shared<Registration>(
        Registration{std::move(listener), useCapture, priority, currentScope()});
    if (reg->scope != 0) {
        static bool registered = (addScopeEnder(&endListenerScope), true);
        (void)registered;
        scopedRegistrations().push_back(reg);
    }
    // Stops at the first lower priority: with 5, 0, 0 in the list, a new 3 goes to index 1 and a
    // new 0 to the end.
    auto pos = list.begin();
    while (pos != list.end() && (*pos)->priority >= priority) ++pos;
    list.insert(pos, std::move(reg));
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture) {
    List* list = mutableList(type, false);
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (!(*it)->removed && (*it)->useCapture == useCapture && (*it)->listener == listener) {
            (*it)->removed =
                true;  // a dispatch in progress holds a snapshot; the flag makes it skip this one
            list->erase(it);
            return;
        }
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const List* list = find(type);
    if (!list) return false;
    for (auto& reg : *list)
        if (!reg->removed && !reg->listener.expired()) return true;
    return false;
}

// Capture flags and bubbling are not considered, so true does not promise that a given event
// reaches a listener.
bool EventDispatcher::willTrigger(std::string_view type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::invoke(Event& event, EventPhase phase) {
    auto found = _listeners.find(event.type());
    if (found == _listeners.end() || found->second->empty()) return;
    std::shared_ptr<const List> snapshot = found->second;  // changes during the walk copy the list
    // At the target this is false, so capture listeners on the target itself are skipped.
    bool capture = phase == EventPhase::Capturing;
    event._phase = phase;
    event._currentTarget = this;
    for (auto& reg : *snapshot) {
        if (reg->removed || reg->useCapture != capture) continue;
        ScopeGuard scope(reg->scope);  // work a module's listener starts belongs to that module
        try {
            reg->listener(event);
        } catch (const std::exception& e) {
            logError(std::string("events: listener for \"") + event.type() + "\" failed: " + e.what() +
                     "; went on with the next");
        }
        if (event._stoppedNow) return;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    auto keepSelf = weak_from_this().lock();  // a handler may remove this object from its parent
    // The ancestors, held for the dispatch; on the stack for the usual depths, so a frame's events allocate
    // nothing.
    constexpr int INLINE_DEPTH = 32;
    std::array<std::shared_ptr<EventDispatcher>, INLINE_DEPTH> near;
    std::vector<std::shared_ptr<EventDispatcher>> far;
    int depth = 0;
    // The path is fixed before any listener runs, so reparenting during the dispatch does not
    // change it. An ancestor without a shared_ptr owner is left out, but the walk continues above
    // it.
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        auto held = p->weak_from_this().lock();
        if (!held) continue;
        if (depth < INLINE_DEPTH)
            near[depth] = std::move(held);
        else
            far.push_back(std::move(held));
        ++depth;
    }
    // Index 0 is the nearest ancestor; with 34 of them, indexes 32 and 33 are far[0] and far[1].
    auto ancestor = [&](int i) -> EventDispatcher& {
        return i < INLINE_DEPTH ? *near[i] : *far[i - INLINE_DEPTH];
    };
    event._target = this;
    event._stopped = event._stoppedNow = false;
    for (int i = depth - 1; i >= 0 && !event._stopped; --i) ancestor(i).invoke(event, EventPhase::Capturing);
    if (!event._stopped) invoke(event, EventPhase::AtTarget);
    if (event.bubbles())
        for (int i = 0; i < depth && !event._stopped; ++i) ancestor(i).invoke(event, EventPhase::Bubbling);
    event._phase = EventPhase::None;
    event._currentTarget = nullptr;
    return !event.isDefaultPrevented();
}

// The event built here is not cancelable, so the result is true whatever the listeners do.
bool EventDispatcher::dispatchEvent(std::string_view type, bool bubbles) {
    Event event(type, bubbles);
    return dispatchEvent(event);
}

}  // namespace runtime
