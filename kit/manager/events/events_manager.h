#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manager/events/dispatcher_node.h"
#include "runtime/display/sprite.h"
#include "runtime/events/listener.h"

namespace kit {

// A registry of listeners, so that a screen can drop every one it made in one step. Each registration is a
// DispatcherNode listed under its dispatcher and event type, and in named groups ("noGroup" by default).
// Removing a listener only stops its node: the node stays listed, and adding the same listener again starts
// it again. Only removeAll empties the lists. The registry never owns a dispatcher.
//
// Dispatchers are passed as plain pointers, valid for the call; they must be shared-owned (display objects,
// timers), except the registry itself, which may register on itself from its constructor.
class EventsManager : public runtime::Sprite {
  public:
    static constexpr const char* NO_GROUP = "noGroup";
    using Groups = std::optional<std::vector<std::string>>;

    EventsManager();
    ~EventsManager() override;

    // No groups: the node joins "noGroup"; an empty list: it joins none. A null dispatcher is logged and
    // ignored.
    void addListener(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                     runtime::Listener eventListener, const Groups& eventGroups = std::nullopt,
                     bool autoAdd = true, bool eventUseCapture = false);
    void removeListener(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                        const runtime::Listener& eventListener, bool autoRemove = true,
                        bool eventUseCapture = false, bool autoRemoveFromAllGroup = true,
                        const std::vector<std::string>* groupsToRemoveFrom = nullptr);
    void removeNode(DispatcherNode* node, bool autoRemove = true, bool autoRemoveFromAllGroup = true,
                    const std::vector<std::string>* groupsToRemoveFrom = nullptr);
    void removeAllFromGroup(std::string_view group, bool autoRemove = true);
    void removeAll(bool autoRemove = true);
    void suspend(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                 const runtime::Listener& eventListener, bool eventUseCapture = false);
    void suspendAllFromGroup(std::string_view group);
    void resume(runtime::EventDispatcher* eventDispatcher, std::string_view eventType,
                const runtime::Listener& eventListener, bool eventUseCapture = false);
    void resumeAllFromGroup(std::string_view group);
    void addNodeToGroup(DispatcherNode* node, std::string_view group);
    void removeNodeFromGroup(DispatcherNode* node, std::string_view group);
    // -1 for no node, "", an unknown group or a node not in it.
    int getNodePositionInGroup(const DispatcherNode* node, std::string_view group) const;
    // The first node under that dispatcher and type with an equal listener and the same capture flag.
    std::shared_ptr<DispatcherNode> getNode(const runtime::EventDispatcher* eventDispatcher,
                                            std::string_view eventType,
                                            const runtime::Listener& eventListener,
                                            bool eventUseCapture = false) const;
    // Every node listed under the dispatcher and type, started or stopped, in order (checks and debugging).
    std::vector<DispatcherNode*> listedNodes(const runtime::EventDispatcher* eventDispatcher,
                                             std::string_view eventType) const;

  private:
    friend class DispatcherNode;
    using NodeList = std::vector<std::shared_ptr<DispatcherNode>>;
    using TypeMap = std::map<std::string, NodeList, std::less<>>;
    struct DispatcherEntry {
        const runtime::EventDispatcher* address;
        // Tells a live dispatcher from a later one at the same address; empty for the registry itself.
        std::weak_ptr<runtime::EventDispatcher> weak;
        TypeMap types;
    };

    const DispatcherEntry* findEntry(const runtime::EventDispatcher* eventDispatcher) const;
    const NodeList* findList(const runtime::EventDispatcher* eventDispatcher,
                             std::string_view eventType) const;

    std::vector<DispatcherEntry> _dispatchers;
    std::map<std::string, NodeList, std::less<>> _groups;
};

}  // namespace kit
