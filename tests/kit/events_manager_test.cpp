/*
 * Checks the registry that keeps one node per listener registration, lists it by dispatcher and
 * event type, and sorts it into named groups. The tests add, remove, suspend and resume
 * registrations, then send real events and count the calls that reach a probe. Being listed, being
 * in a group and being started are separate states, and many tests check that one changes while
 * another stays. A position of -1 means that the node is not in the group, and nodes added without
 * groups sit in NO_GROUP.
 */
#include "kit/manager/events/events_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using kit::DispatcherNode;
using kit::EventsManager;
using runtime::Event;
using runtime::listen;

// Two handlers on one object, so a test can tell registrations apart by method alone while the
// object, the dispatcher and the event type stay the same.
struct Probe : runtime::Sprite {
    int pings = 0;
    int others = 0;
    void onPing(Event&) { ++pings; }
    void onOther(Event&) { ++others; }
};

// stage > registry > button; the probe only listens, the button is what is listened to.
class EventsManagerTest : public KitTest {
  protected:
    // The base class creates the stage, so it has to run first.
    void SetUp() override {
        KitTest::SetUp();
        stage->addChild(registry);
        registry->addChild(button);
    }
    // Builds a new listener on each call. The tests add with one and remove with another, so they
    // depend on listeners comparing equal when object and method are the same.
    runtime::Listener ping() { return listen(probe.get(), &Probe::onPing); }
    runtime::Listener other() { return listen(probe.get(), &Probe::onOther); }
    // Sends a bubbling "ping" from a child of the button, so capture and bubble listeners on it both hear it.
    int pingsFor(runtime::DisplayObjectContainer& target) {
        auto child = sprite("child");
        target.addChild(child);
        // The difference is returned, not the total, so earlier events in the same test do not
        // matter.
        int before = probe->pings;
        child->dispatchEvent("ping", true);
        target.removeChild(child.get());
        return probe->pings - before;
    }
    int pings() { return pingsFor(*button); }
    // Counts listed nodes, whether they are started or stopped; use pings() to learn if a handler
    // really runs.
    std::size_t nodes(const runtime::EventDispatcher* d = nullptr) {
        return registry->listedNodes(d ? d : button.get(), "ping").size();
    }

    std::shared_ptr<EventsManager> registry = std::make_shared<EventsManager>();
    std::shared_ptr<runtime::Sprite> button = sprite("button");
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
};

// A repeated add with the same capture flag reuses its node. In the last case the adds are
// capture, bubble, capture: the third matches the first, which leaves two nodes and two calls per
// event.
TEST_F(EventsManagerTest, RepeatedAddsMakeOneNodePerListenerAndCaptureFlag) {
    struct Add {
        bool capture;
    };
    const struct {
        const char* name;
        std::vector<Add> adds;
        std::size_t nodes;
        int pingsPerEvent;
    } cases[] = {
        {"same handler twice", {{false}, {false}}, 1, 1},
        {"capture and bubble", {{true}, {false}}, 2, 2},
        {"capture twice, bubble once", {{true}, {false}, {true}}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& add : c.adds)
            registry->addListener(button.get(), "ping", ping(), std::nullopt, true, add.capture);
        EXPECT_EQ(nodes(), c.nodes);
        EXPECT_EQ(pings(), c.pingsPerEvent);
        // Clears the registrations so that the next case starts from zero nodes.
        registry->removeAll();
    }
}

// The removals miss the one real registration by a single detail each: dispatcher, type, handler
// or capture flag. After each of them the handler must still run and the node must keep its place
// in NO_GROUP.
TEST_F(EventsManagerTest, RemovingWhatWasNeverAddedChangesNothing) {
    auto stranger = sprite("stranger");
    registry->addListener(button.get(), "ping", ping());
    auto node = registry->getNode(button.get(), "ping", ping());
    const struct {
        const char* name;
        std::function<void()> remove;
    } cases[] = {
        {"unknown dispatcher", [&] { registry->removeListener(stranger.get(), "ping", ping()); }},
        {"null dispatcher", [&] { registry->removeListener(nullptr, "ping", ping()); }},
        {"unknown type", [&] { registry->removeListener(button.get(), "pong", ping()); }},
        {"other handler, known type", [&] { registry->removeListener(button.get(), "ping", other()); }},
        {"other capture flag", [&] { registry->removeListener(button.get(), "ping", ping(), true, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.remove();
        EXPECT_EQ(pings(), 1);
        EXPECT_EQ(registry->getNodePositionInGroup(node.get(), EventsManager::NO_GROUP), 0);
    }
    // Such misses are silent, unlike a bad addListener call, which is logged.
    EXPECT_TRUE(logLines.empty());
}

// Removal stops the node and takes it out of its group but keeps it listed. The next add finds it
// there, starts it and puts it back at position 0, so a pointer held by a caller stays valid as
// the registration.
TEST_F(EventsManagerTest, RemoveThenAddStartsTheSameNodeAgain) {
    registry->addListener(button.get(), "ping", ping());
    auto node = registry->getNode(button.get(), "ping", ping());
    registry->removeListener(button.get(), "ping", ping());
    EXPECT_EQ(pings(), 0);
    EXPECT_EQ(nodes(), 1u);  // stopped, still listed
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), EventsManager::NO_GROUP), -1);

    registry->addListener(button.get(), "ping", ping());
    EXPECT_EQ(pings(), 1);
    ASSERT_EQ(nodes(), 1u);
    EXPECT_EQ(registry->listedNodes(button.get(), "ping")[0], node.get());
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), EventsManager::NO_GROUP), 0);
}

// The false passed to removeListener separates the two halves of a removal: the node leaves both
// groups, yet the handler goes on receiving events.
TEST_F(EventsManagerTest, RemoveWithoutAutoRemoveOnlyLeavesTheGroups) {
    registry->addListener(button.get(), "ping", ping(), std::vector<std::string>{"menu", "hud"});
    auto node = registry->getNode(button.get(), "ping", ping());
    registry->removeListener(button.get(), "ping", ping(), false);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "menu"), -1);
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "hud"), -1);
}

TEST_F(EventsManagerTest, RemoveFromNamedGroupsOnly) {
    registry->addListener(button.get(), "ping", ping(), std::vector<std::string>{"menu", "hud"});
    auto node = registry->getNode(button.get(), "ping", ping());
    // The list is passed by pointer, so it needs a variable that lives through the call. Groups
    // not named in it are kept.
    std::vector<std::string> leave{"hud"};
    registry->removeListener(button.get(), "ping", ping(), false, false, false, &leave);
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "menu"), 0);
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "hud"), -1);
    EXPECT_EQ(pings(), 1);
}

// Four registrations differ in handler, capture flag and dispatcher, so clearing only one kind
// would show up in the counts. After removeAll the list is empty, and the same add therefore has
// to build a new node.
TEST_F(EventsManagerTest, RemoveAllStopsEverythingAndLaterAddsMakeFreshNodes) {
    auto second = sprite("second");
    registry->addChild(second);
    registry->addListener(button.get(), "ping", ping());
    registry->addListener(button.get(), "ping", other());
    registry->addListener(button.get(), "ping", ping(), std::nullopt, true, true);
    registry->addListener(second.get(), "ping", ping(), std::vector<std::string>{"hud"});
    // Holding the old node keeps its memory in use, so the later comparison with the fresh one
    // cannot be fooled by a reused address.
    auto old = registry->getNode(button.get(), "ping", ping());

    registry->removeAll();
    EXPECT_EQ(countLines("all listeners removed"), 1);
    EXPECT_EQ(pings(), 0);
    EXPECT_EQ(pingsFor(*second), 0);
    EXPECT_EQ(probe->others, 0);
    EXPECT_EQ(nodes(), 0u);
    EXPECT_EQ(registry->getNodePositionInGroup(old.get(), EventsManager::NO_GROUP), -1);

    registry->addListener(button.get(), "ping", ping());
    auto fresh = registry->getNode(button.get(), "ping", ping());
    EXPECT_NE(fresh, old);
    EXPECT_EQ(nodes(), 1u);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(registry->getNodePositionInGroup(fresh.get(), EventsManager::NO_GROUP), 0);
}

// With false the registry forgets its nodes but the handlers stay on the dispatcher. From then on
// the listed nodes no longer tell which handlers still run.
TEST_F(EventsManagerTest, RemoveAllWithoutAutoRemoveLeavesHandlersRegistered) {
    registry->addListener(button.get(), "ping", ping());
    registry->removeAll(false);
    EXPECT_EQ(nodes(), 0u);
    EXPECT_EQ(pings(), 1);
}

TEST_F(EventsManagerTest, GroupOperationsOnEmptyOrUnknownNamesDoNothing) {
    registry->addListener(button.get(), "ping", ping(), std::vector<std::string>{"menu"});
    auto node = registry->getNode(button.get(), "ping", ping());
    for (const char* group : {"", "nobody"}) {
        SCOPED_TRACE(group);
        registry->suspendAllFromGroup(group);
        registry->removeAllFromGroup(group);
        // The order matters for "nobody": the add creates a membership and the next line takes it
        // away, which is why the position is -1 again at the end.
        registry->addNodeToGroup(node.get(), group);  // "" never becomes a group; "nobody" does
        registry->removeNodeFromGroup(node.get(), group);
        registry->resumeAllFromGroup(group);
        EXPECT_EQ(pings(), 1);
        EXPECT_EQ(registry->getNodePositionInGroup(node.get(), group), -1);
        EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "menu"), 0);
    }
    EXPECT_EQ(registry->getNodePositionInGroup(nullptr, "menu"), -1);
    registry->addNodeToGroup(nullptr, "menu");
    registry->removeNode(nullptr);
    EXPECT_EQ(pings(), 1);
}

// The node on the second sprite belongs to both "hud" and "menu", which shows how an operation on
// one group affects a member of another. Suspending and resuming "hud" touches its two members
// only.
TEST_F(EventsManagerTest, GroupsSuspendResumeAndRemoveTogether) {
    auto second = sprite("second");
    registry->addChild(second);
    registry->addListener(button.get(), "ping", ping(), std::vector<std::string>{"hud"});
    registry->addListener(second.get(), "ping", ping(), std::vector<std::string>{"hud", "menu"});
    registry->addListener(second.get(), "ping", other(), std::vector<std::string>{"menu"});
    auto onButton = registry->getNode(button.get(), "ping", ping());
    auto onSecond = registry->getNode(second.get(), "ping", ping());
    EXPECT_EQ(registry->getNodePositionInGroup(onButton.get(), "hud"), 0);
    EXPECT_EQ(registry->getNodePositionInGroup(onSecond.get(), "hud"), 1);

    registry->suspendAllFromGroup("hud");
    EXPECT_EQ(pings() + pingsFor(*second), 0);
    // One event went to the second sprite while "hud" was suspended, so the other handler there
    // was called once.
    EXPECT_EQ(probe->others, 1);  // "menu" only
    registry->resumeAllFromGroup("hud");
    // One call from each target, hence 2.
    EXPECT_EQ(pings() + pingsFor(*second), 2);

    registry->removeAllFromGroup("hud");
    EXPECT_EQ(pings() + pingsFor(*second), 0);
    // Leaving all of its groups takes the node out of "menu" as well; the other node there stays.
    EXPECT_EQ(registry->getNodePositionInGroup(onSecond.get(), "menu"), -1);
    // In "menu" this node was second, at position 1; once the node before it has left, it moves up
    // to 0.
    EXPECT_EQ(
        registry->getNodePositionInGroup(registry->getNode(second.get(), "ping", other()).get(), "menu"), 0);
    EXPECT_EQ(nodes(), 1u);  // still listed, stopped
}

// Suspending keeps the registration, so resuming needs no new add. An unknown type and a null
// dispatcher are accepted and change nothing.
TEST_F(EventsManagerTest, SuspendAndResumeOneRegistration) {
    registry->addListener(button.get(), "ping", ping());
    registry->suspend(button.get(), "ping", ping());
    EXPECT_EQ(pings(), 0);
    registry->resume(button.get(), "ping", ping());
    EXPECT_EQ(pings(), 1);
    registry->suspend(button.get(), "pong", ping());  // nothing to suspend
    registry->resume(nullptr, "ping", ping());
    EXPECT_EQ(pings(), 1);
}

// The second add puts the node into "hud", but the node's own groups() still names only "menu".
// The later removal takes it out of "menu" and leaves the "hud" membership. Code that needs a node
// out of such a group has to remove it from there by name.
TEST_F(EventsManagerTest, GroupsJoinedByARepeatedAddOutliveRemoval) {
    registry->addListener(button.get(), "ping", ping(), std::vector<std::string>{"menu"});
    registry->addListener(button.get(), "ping", ping(), std::vector<std::string>{"hud"});
    auto node = registry->getNode(button.get(), "ping", ping());
    EXPECT_EQ(node->groups(), std::vector<std::string>{"menu"});
    EXPECT_EQ(nodes(), 1u);

    registry->removeListener(button.get(), "ping", ping());
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "menu"), -1);
    EXPECT_EQ(registry->getNodePositionInGroup(node.get(), "hud"), 0);
}

// With the flag false an add only lists the node. It starts on resume, and after a removal another
// such add leaves it stopped instead of starting it as a plain add would.
TEST_F(EventsManagerTest, AddWithoutAutoAddMakesAStoppedNodeAndNeverRestartsOne) {
    registry->addListener(button.get(), "ping", ping(), std::nullopt, false);
    EXPECT_EQ(nodes(), 1u);
    EXPECT_EQ(pings(), 0);
    registry->resume(button.get(), "ping", ping());
    EXPECT_EQ(pings(), 1);
    registry->removeListener(button.get(), "ping", ping());
    registry->addListener(button.get(), "ping", ping(), std::nullopt, false);
    EXPECT_EQ(pings(), 0);
    EXPECT_EQ(nodes(), 1u);
}

// A registration does not keep its dispatcher alive, so the registry can hold nodes whose object
// is gone. Group operations and removeAll must get past them and still serve the living member of
// the same group.
TEST_F(EventsManagerTest, DestroyedDispatchersNeverFail) {
    auto doomed = sprite("doomed");
    // Kept for comparison and lookup only; it must not be dereferenced after the reset below.
    const runtime::EventDispatcher* doomedAddress = doomed.get();
    registry->addListener(doomed.get(), "ping", ping(), std::vector<std::string>{"hud"});
    doomed.reset();

    // A new object may take the old one's address; it must get its own registration.
    auto next = sprite("next");
    registry->addChild(next);
    registry->addListener(next.get(), "ping", ping(), std::vector<std::string>{"hud"});
    EXPECT_EQ(pingsFor(*next), 1);
    registry->suspendAllFromGroup("hud");
    registry->resumeAllFromGroup("hud");
    EXPECT_EQ(pingsFor(*next), 1);

    registry->removeAll();
    EXPECT_EQ(pingsFor(*next), 0);
    // If the new sprite took over the address, a lookup by it would be about the new object, so
    // the check is skipped.
    if (next.get() != doomedAddress) {
        EXPECT_TRUE(registry->listedNodes(doomedAddress, "ping").empty());
    }

    next.reset();  // destroyed after removeAll
    registry->removeAll();
    registry->addListener(button.get(), "ping", ping());
    EXPECT_EQ(pings(), 1);
}

// Nodes are shared, so a caller may hold one longer than the registry lives. The registry also
// listens to itself here, and that must not keep it alive. Most of the calls after the reset have
// no expectation: the test passes if they return normally.
TEST_F(EventsManagerTest, TheRegistryOutlivedByItsNodeAndItsListener) {
    registry->addListener(registry.get(), "ping", ping());
    registry->addListener(button.get(), "ping", ping());
    auto node = registry->getNode(button.get(), "ping", ping());
    auto onSelf = registry->getNode(registry.get(), "ping", ping());
    // The button leaves the registry and the registry leaves the stage first, so that the reset
    // releases the registry while the button lives on.
    registry->removeChild(button.get());
    stage->removeChild(registry.get());
    registry.reset();
    node->removeFromGroups();
    node->stopEvent();
    EXPECT_EQ(onSelf->dispatcher(), nullptr);
    onSelf->startEvent();
    probe.reset();  // the listener's object is gone: the registration stays, nobody is called
    button->dispatchEvent("ping");
}

TEST_F(EventsManagerTest, BadArgumentsAreLoggedAndIgnored) {
    registry->addListener(nullptr, "ping", ping());
    EXPECT_TRUE(logged("events: addListener \"ping\": no object to listen to; ignored"));
    // An object on the stack has no shared owner, which a registration requires. The add is logged
    // and no node is listed for it.
    runtime::Sprite unowned;
    registry->addListener(&unowned, "ping", ping());
    EXPECT_TRUE(logged("not shared-owned"));
    EXPECT_TRUE(registry->listedNodes(&unowned, "ping").empty());
}

}  // namespace
