#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/listener.h"

namespace kit {

class EventsManager;

// One registration made by an EventsManager: a listener for one event type on one dispatcher. It is started
// while the listener is registered with the dispatcher and stopped otherwise. The node holds neither its
// registry nor its dispatcher: once either is gone, starting and stopping do nothing.
class DispatcherNode : public std::enable_shared_from_this<DispatcherNode> {
    struct Token {
        explicit Token() = default;
    };

  public:
    // Made only by EventsManager; joins its groups and starts when autoAdd.
    static std::shared_ptr<DispatcherNode> make(EventsManager& manage,
                                                runtime::EventDispatcher& eventDispatcher,
                                                std::string_view eventType, runtime::Listener eventListener,
                                                std::vector<std::string> eventGroups, bool autoAdd = true,
                                                bool eventUseCapture = false);
    DispatcherNode(Token, EventsManager& manage, runtime::EventDispatcher& eventDispatcher,
                   std::string_view eventType, runtime::Listener eventListener,
                   std::vector<std::string> eventGroups, bool eventUseCapture);
    DispatcherNode(const DispatcherNode&) = delete;
    DispatcherNode& operator=(const DispatcherNode&) = delete;

    const runtime::Listener& listener() const { return _listener; }
    bool useCapture() const { return _useCapture; }
    // Null once the dispatcher is gone. Valid for the caller's statement only.
    runtime::EventDispatcher* dispatcher() const;
    const std::string& type() const { return _type; }
    // The groups given when the node was made; groups it joined later are not listed here.
    const std::vector<std::string>& groups() const { return _groups; }

    void startEvent();
    void stopEvent();
    void addToGroups(const std::vector<std::string>& eventGroups);
    void removeFromGroups(bool removeFromAllGroups = true,
                          const std::vector<std::string>* groupsToRemoveFrom = nullptr);

  private:
    EventsManager* manager() const;

    // The registry's raw pointer is used only while its token lives; the registry may be the dispatcher
    // itself and be still under construction, when it has no weak pointer yet.
    EventsManager* _eManager;
    std::weak_ptr<const void> _eManagerAlive;
    runtime::Listener _listener;
    bool _useCapture;
    std::weak_ptr<runtime::EventDispatcher> _dispatcher;
    bool _dispatcherIsManager;
    std::string _type;
    std::vector<std::string> _groups;
};

}  // namespace kit
