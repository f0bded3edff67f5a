#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/scope.h"
#include "runtime/events/event.h"
#include "runtime/events/listener.h"

namespace runtime {

// Holds listeners by event type and sends events through the capture, target and bubble phases.
// One registration per type, listener and capture flag; higher priorities run first, equal ones in the
// order they were added. A dispatch walks a snapshot, and a listener removed during it is not called.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher>, public Alive {
  public:
    std::shared_ptr<const void> holdSelf() const override { return weak_from_this().lock(); }
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                          int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener, bool useCapture = false);
    bool hasEventListener(std::string_view type) const;
    // Whether this object or an ancestor listens for the type.
    bool willTrigger(std::string_view type) const;
    // Returns false when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(std::string_view type, bool bubbles = false);

    // The next object up the event path (the display parent).
    virtual EventDispatcher* eventParent() const { return nullptr; }
    // An object that will never run code again (a clip its timeline removed).
    virtual bool isDead() const { return false; }
    // Names the object in contract messages.
    virtual std::string describe() const { return "an event dispatcher"; }

    struct Registration {
        Listener listener;
        bool useCapture;
        int priority;
        ScopeId scope;
        bool removed = false;
    };

  private:
    using List = std::vector<std::shared_ptr<Registration>>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void invoke(Event& event, EventPhase phase);
    // A list about to change; copied first when a dispatch is walking it, so dispatching never copies.
    List* mutableList(std::string_view type, bool create);
    const List* find(std::string_view type) const;

    std::unordered_map<std::string, std::shared_ptr<List>, Hash, std::equal_to<>> _listeners;
};

}  // namespace runtime
