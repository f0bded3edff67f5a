/*
 * Ties one listener to one event dispatcher and stays harmless after either end is destroyed. Each
 * use of the registry or the dispatcher goes through manager() or dispatcher(), which give null
 * once the target has gone, so callers need just a null check. Group membership is not stored
 * here: the node asks the registry to add or drop it, and the registry's lists hold the shared
 * pointers.
 */
#include "kit/manager/events/dispatcher_node.h"

#include "kit/manager/events/events_manager.h"

namespace kit {

std::shared_ptr<DispatcherNode> DispatcherNode::make(EventsManager& manage,
                                                     runtime::EventDispatcher& eventDispatcher,
                                                     std::string_view eventType,
                                                     runtime::Listener eventListener,
                                                     std::vector<std::string> eventGroups, bool autoAdd,
                                                     bool eventUseCapture) {
    auto node =
        std::make_shared<DispatcherNode>(Token{}, manage, eventDispatcher, eventType,
                                         std::move(eventListener), std::move(eventGroups), eventUseCapture);
    // Joining needs shared_from_this, which works only once a shared_ptr owns the node, so it is
    // done here and not in the constructor.
    node->addToGroups(node->_groups);
    if (autoAdd) node->startEvent();
    return node;
}

DispatcherNode::DispatcherNode(Token, EventsManager& manage, runtime::EventDispatcher& eventDispatcher,
                               std::string_view eventType, runtime::Listener eventListener,
                               std::vector<std::string> eventGroups, bool eventUseCapture)
    : _eManager(&manage),
      _eManagerAlive(manage.aliveToken()),
      _listener(std::move(eventListener)),
      _useCapture(eventUseCapture),
      _dispatcher(eventDispatcher.weak_from_this()),
      _dispatcherIsManager(&eventDispatcher == static_cast<runtime::EventDispatcher*>(&manage)),
      _type(eventType),
      _groups(std::move(eventGroups)) {}

EventsManager* DispatcherNode::manager() const {
    return _eManagerAlive.expired() ? nullptr : _eManager;
}

runtime::EventDispatcher* DispatcherNode::dispatcher() const {
    // A registry that registers on itself from its constructor has no weak pointer to lock, so its
    // lifetime is judged by the alive token instead.
    if (_dispatcherIsManager) return manager();
    return _dispatcher.lock().get();
}

void DispatcherNode::startEvent() {
    if (auto* d = dispatcher()) d->addEventListener(_type, _listener, _useCapture);
}

void DispatcherNode::stopEvent() {
    if (auto* d = dispatcher()) d->removeEventListener(_type, _listener, _useCapture);
}

void DispatcherNode::addToGroups(const std::vector<std::string>& eventGroups) {
    auto keep = shared_from_this();
    for (const auto& group : eventGroups)
        if (auto* m = manager()) m->addNodeToGroup(this, group);
}

// With the flag set, the node leaves the groups given at creation and the list argument is
// ignored. With it clear and no list, membership is unchanged.
void DispatcherNode::removeFromGroups(bool removeFromAllGroups,
                                      const std::vector<std::string>* groupsToRemoveFrom) {
    auto keep = shared_from_this();  // a group may hold the last reference
    const std::vector<std::string>* leaving = removeFromAllGroups ? &_groups : groupsToRemoveFrom;
    if (!leaving) return;
    // A copy, so that releasing nodes during the loop cannot disturb the names being walked.
    auto names = *leaving;
    for (const auto& group : names)
        if (auto* m = manager()) m->removeNodeFromGroup(this, group);
}

}  // namespace kit
