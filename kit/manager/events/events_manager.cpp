/*
 * Keeps two indexes over the same shared nodes: one by dispatcher and event type, to find a
 * registration again, and one by group name, to stop or start many together. addListener revives
 * an equal node if one is listed and otherwise makes one, and the new node calls back into
 * addNodeToGroup before it is listed. Removal stops a node and takes it out of groups, while the
 * first index keeps it until removeAll.
 */
#include "kit/manager/events/events_manager.h"

#include <algorithm>

#include "runtime/core/log.h"

namespace kit {

EventsManager::EventsManager() = default;

EventsManager::~EventsManager() = default;

// Matches by address and then by lifetime. If a dispatcher is destroyed and a new one takes its
// address, the old entry is skipped and the result is null, so addListener appends a second entry
// with the same address.
const EventsManager::DispatcherEntry* EventsManager::findEntry(
    const runtime::EventDispatcher* eventDispatcher) const {
    if (!eventDispatcher) return nullptr;
    const runtime::EventDispatcher* self = this;
    for (const auto& entry : _dispatchers) {
        if (entry.address != eventDispatcher) continue;
        // An expired entry belongs to a destroyed dispatcher whose address was taken again.
        if (entry.address == self || !entry.weak.expired()) return &entry;
    }
    return nullptr;
}

// Gives null both for an unknown dispatcher and for a type it has no list for. An existing list
// may still be empty after removeAll.
const EventsManager::NodeList* EventsManager::findList(const runtime::EventDispatcher* eventDispatcher,
                                                       std::string_view eventType) const {
    const DispatcherEntry* entry = findEntry(eventDispatcher);
    if (!entry) return nullptr;
    auto it = entry->types.find(eventType);
    return it == entry->types.end() ? nullptr : &it->second;
}

void EventsManager::addListener(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                                runtime::Listener eventListener, const Groups& eventGroups, bool autoAdd,
                                bool eventUseCapture) {
    std::string where = "events: addListener \"" + std::string(eventType) + "\"";
    if (!eventDispatcher) {
        runtime::log(where + ": no object to listen to; ignored");
        return;
    }
    if (!eventListener) {
        runtime::log(where + ": no listener; ignored");
        return;
    }
    // The registry may call this from its own constructor, when weak_from_this is still empty, so
    // it is exempt from the shared-ownership check below.
    bool onSelf = eventDispatcher == static_cast<runtime::EventDispatcher*>(this);
    std::weak_ptr<runtime::EventDispatcher> weak;
    if (!onSelf) {
        weak = eventDispatcher->weak_from_this();
        if (weak.expired()) {
            runtime::log(where + ": the object is not shared-owned, so it cannot be held weakly; ignored");
            return;
        }
    }
    std::vector<std::string> groups = eventGroups ? *eventGroups : std::vector<std::string>{NO_GROUP};

    // The cast is sound because the entry belongs to this object's own table and this method is
    // not const.
    auto* entry = const_cast<DispatcherEntry*>(findEntry(eventDispatcher));
    if (!entry) entry = &_dispatchers.emplace_back(DispatcherEntry{eventDispatcher, std::move(weak), {}});
    auto listIt = entry->types.find(eventType);
    if (listIt == entry->types.end()) listIt = entry->types.emplace(std::string(eventType), NodeList{}).first;

    // The capture flag is part of a registration's identity: the same listener added once with
    // capture and once without gets two nodes.
    for (const auto& node : listIt->second) {
        if (node->useCapture() != eventUseCapture || !(node->listener() == eventListener)) continue;
        // With autoAdd false, a node that is already listed is left as it is: it is neither
        // started nor put into the given groups.
        if (autoAdd) {
            auto keep = node;
            keep->startEvent();
            keep->addToGroups(groups);
        }
        return;
    }
    auto node = DispatcherNode::make(*this, *eventDispatcher, eventType, std::move(eventListener),
                                     std::move(groups), autoAdd, eventUseCapture);
    // Joining groups never touches the dispatcher table, so the entry is still where it was.
    listIt->second.push_back(std::move(node));
}

void EventsManager::removeListener(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                                   const runtime::Listener& eventListener, bool autoRemove,
                                   bool eventUseCapture, bool autoRemoveFromAllGroup,
                                   const std::vector<std::string>* groupsToRemoveFrom) {
    if (!findList(eventDispatcher, eventType)) return;
    // A listener that was never added gives null here, which removeNode ignores.
    auto node = getNode(eventDispatcher, eventType, eventListener, eventUseCapture);
    removeNode(node.get(), autoRemove, autoRemoveFromAllGroup, groupsToRemoveFrom);
}

// The node stays in the dispatcher index, so getNode still finds it. With autoRemove false it
// leaves its groups but its listener is not unregistered.
void EventsManager::removeNode(DispatcherNode* node, bool autoRemove, bool autoRemoveFromAllGroup,
                               const std::vector<std::string>* groupsToRemoveFrom) {
    if (!node) return;
    auto keep = node->shared_from_this();
    if (autoRemove) node->stopEvent();
    node->removeFromGroups(autoRemoveFromAllGroup, groupsToRemoveFrom);
}

void EventsManager::removeAllFromGroup(std::string_view group, bool autoRemove) {
    if (group.empty()) return;
    // The group is looked up anew each round because removeNode edits group lists. Popping the
    // node here guarantees progress even for one that joined the group after it was made, since
    // its own list of names does not include that group. With two nodes, the first round takes the
    // second, the next takes the first, and the third finds an empty list and returns.
    for (;;) {
        auto it = _groups.find(group);
        if (it == _groups.end() || it->second.empty()) return;
        auto node = std::move(it->second.back());
        it->second.pop_back();
        removeNode(node.get(), autoRemove);
    }
}

void EventsManager::removeAll(bool autoRemove) {
    runtime::log("all listeners removed");
    for (std::size_t i = 0; i < _dispatchers.size(); ++i) {
        for (auto& [type, list] : _dispatchers[i].types) {
            while (!list.empty()) {
                // The node leaves the list before it is stopped, so every round shortens the list,
                // and the local pointer keeps the node alive until it has left its groups.
                auto node = std::move(list.back());
                list.pop_back();
                if (autoRemove) node->stopEvent();
                node->removeFromGroups(true);
            }
        }
    }
    // The registry's own entry has an empty weak pointer, which always counts as expired, so it is
    // spared by address. Entries of live dispatchers stay too, with empty lists ready for reuse.
    const runtime::EventDispatcher* self = this;
    std::erase_if(_dispatchers,
                  [self](const DispatcherEntry& e) { return e.address != self && e.weak.expired(); });
}

// Group membership and listing are untouched, so resume can find the same node and start it again.
void EventsManager::suspend(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                            const runtime::Listener& eventListener, bool eventUseCapture) {
    if (auto node = getNode(eventDispatcher, eventType, eventListener, eventUseCapture)) node->stopEvent();
}

void EventsManager::resume(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                           const runtime::Listener& eventListener, bool eventUseCapture) {
    if (auto node = getNode(eventDispatcher, eventType, eventListener, eventUseCapture)) node->startEvent();
}

void EventsManager::suspendAllFromGroup(std::string_view group) {
    if (group.empty()) return;
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    // Works on a copy, which keeps the nodes alive and the loop valid if the group changes
    // meanwhile.
    auto nodes = it->second;
    for (auto& node : nodes) node->stopEvent();
}

void EventsManager::resumeAllFromGroup(std::string_view group) {
    if (group.empty()) return;
    auto it = _groups.find(group);
    if (it == _groups.end()) return;
    auto nodes = it->second;
    for (auto& node : nodes) node->startEvent();
}

// The position check keeps a node at most once in a group, which is why removeNodeFromGroup can
// stop after erasing one entry.
void EventsManager::addNodeToGroup(DispatcherNode* node, std::string_view group) {
    if (!node || group.empty() || getNodePositionInGroup(node, group) >= 0) return;
    auto it = _groups.find(group);
    if (it == _groups.end()) it = _groups.emplace(std::string(group), NodeList{}).first;
    it->second.push_back(node->shared_from_this());
}

void EventsManager::removeNodeFromGroup(DispatcherNode* node, std::string_view group) {
    int at = getNodePositionInGroup(node, group);
    if (at < 0) return;
    // The lookup cannot fail: a position of 0 or more proves that the group exists. The group's
    // name stays in the map even when its list becomes empty.
    auto& list = _groups.find(group)->second;
    auto keep = std::move(list[static_cast<std::size_t>(at)]);  // dies after the list is consistent again
    list.erase(list.begin() + at);
}

int EventsManager::getNodePositionInGroup(const DispatcherNode* node, std::string_view group) const {
    if (!node || group.empty()) return -1;
    auto it = _groups.find(group);
    if (it == _groups.end()) return -1;
    for (std::size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i].get() == node) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<DispatcherNode> EventsManager::getNode(const runtime::EventDispatcher* eventDispatcher,
                                                       std::string_view eventType,
                                                       const runtime::Listener& eventListener,
                                                       bool eventUseCapture) const {
    const NodeList* list = findList(eventDispatcher, eventType);
    if (!list) return nullptr;
    for (const auto& node : *list)
        if (node->useCapture() == eventUseCapture && node->listener() == eventListener) return node;
    return nullptr;
}

// The pointers do not own their nodes, so they are good only while the registry or another holder
// keeps those nodes.
std::vector<DispatcherNode*> EventsManager::listedNodes(const runtime::EventDispatcher* eventDispatcher,
                                                        std::string_view eventType) const {
    std::vector<DispatcherNode*> out;
    if (const NodeList* list = findList(eventDispatcher, eventType))
        for (const auto& node : *list) out.push_back(node.get());
    return out;
}

}  // namespace kit
