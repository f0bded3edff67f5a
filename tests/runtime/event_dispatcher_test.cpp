/*
 * Sends events through display objects and checks who hears them, in which phase and in what
 * order. Listeners have an identity, so adding an equal one again has no effect and a rebuilt one
 * can remove the first. They also end on their own when their object dies or their scope ends. The
 * fixture hangs a chain of three probes under the stage, and these write to one shared order log.
 */
#include "runtime/events/event_dispatcher.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "runtime_fixture.h"

namespace {

using runtime::Event;
using runtime::EventPhase;
using runtime::Listener;

// Records a call as name and phase number, for example "a:1" while capturing, "c:2" at the target
// and "a:3" while bubbling. Without a log only the counter moves.
struct Probe : runtime::Sprite {
    std::vector<std::string>* log = nullptr;
    int calls = 0;
    void onEvent(Event& e) {
        ++calls;
        if (log) log->push_back(name() + ":" + std::to_string(static_cast<int>(e.eventPhase())));
    }
    void other(Event&) { ++calls; }
};

class EventDispatcherTest : public RuntimeTest {
  protected:
    // stage > a > b > c, each a probe
    void SetUp() override {
        // This override replaces the base SetUp, so that one has to be called by hand, before
        // stage is used.
        RuntimeTest::SetUp();
        for (auto* name : {"a", "b", "c"}) {
            auto p = std::make_shared<Probe>();
            p->setName(name);
            p->log = &order;
            probes.push_back(p);
        }
        stage->addChild(probes[0]);
        probes[0]->addChild(probes[1]);
        probes[1]->addChild(probes[2]);
    }
    std::vector<std::shared_ptr<Probe>> probes;
    std::vector<std::string> order;
};

TEST_F(EventDispatcherTest, CaptureTargetBubbleOrder) {
    const struct {
        const char* name;
        bool bubbles;
        std::vector<std::string> expected;
    } cases[] = {
        {"bubbling", true, {"a:1", "b:1", "c:2", "b:3", "a:3"}},
        {"not bubbling", false, {"a:1", "b:1", "c:2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        // The second case adds the same listeners again. They equal the ones already there and
        // have no effect; otherwise the names would show twice.
        for (auto& p : probes) {
            p->addEventListener("ping", runtime::listen(p.get(), &Probe::onEvent), true);
            p->addEventListener("ping", runtime::listen(p.get(), &Probe::onEvent), false);
        }
        Event e("ping", c.bubbles);
        probes[2]->dispatchEvent(e);
        EXPECT_EQ(order, c.expected);
        EXPECT_EQ(e.eventPhase(), EventPhase::None);
    }
}

TEST_F(EventDispatcherTest, SameMemberOfSameObjectIsOneListener) {
    auto& a = probes[0];
    a->addEventListener("ping", runtime::listen(a.get(), &Probe::onEvent));
    a->addEventListener("ping", runtime::listen(a.get(), &Probe::onEvent));
    a->addEventListener("ping", runtime::listen(a.get(), &Probe::onEvent), true);  // capture: a second one
    a->addEventListener("ping", runtime::listen(a.get(), &Probe::other));
    // Same member function but another object, so this is a separate listener: it hears events on
    // a and counts on probes[1].
    a->addEventListener("ping", runtime::listen(probes[1].get(), &Probe::onEvent));
    a->dispatchEvent("ping");
    EXPECT_EQ(a->calls, 2);  // onEvent once (capture listeners do not hear their own target), other once
    EXPECT_EQ(probes[1]->calls, 1);

    a->removeEventListener("ping", runtime::listen(a.get(), &Probe::onEvent));  // rebuilt, still equal
    a->dispatchEvent("ping");
    // Only other is left for a, so the count goes from 2 to 3.
    EXPECT_EQ(a->calls, 3);
}

TEST_F(EventDispatcherTest, PlainFunctionsEqualOnlyTheirCopies) {
    int calls = 0;
    Listener l([&](Event&) { ++calls; });
    auto& a = probes[0];
    // Both calls pass the same Listener, so it counts once. The lambda below has the same body but
    // is wrapped anew, which makes it a second listener: 2 calls, then 1 more after l is removed.
    a->addEventListener("ping", l);
    a->addEventListener("ping", l);
    a->addEventListener("ping", Listener([&](Event&) { ++calls; }));
    a->dispatchEvent("ping");
    EXPECT_EQ(calls, 2);
    a->removeEventListener("ping", l);
    a->dispatchEvent("ping");
    EXPECT_EQ(calls, 3);
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringDispatchIsNotCalledButAddedOneWaits) {
    auto& a = probes[0];
    int first = 0, second = 0, late = 0;
    Listener secondL([&](Event&) { ++second; });
    Listener lateL([&](Event&) { ++late; });
    a->addEventListener("ping", Listener([&](Event&) {
                            ++first;
                            a->removeEventListener("ping", secondL);
                            a->addEventListener("ping", lateL);
                        }));
    a->addEventListener("ping", secondL);
    a->dispatchEvent("ping");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    // This runs the first handler again, which adds lateL once more; being equal to the one
    // already there, it is still called once.
    a->dispatchEvent("ping");
    EXPECT_EQ(late, 1);
}

TEST_F(EventDispatcherTest, DestroyedOwnerIsNeverCalled) {
    auto owner = std::make_shared<Probe>();
    probes[0]->addEventListener("ping", runtime::listen(owner.get(), &Probe::onEvent));
    EXPECT_TRUE(probes[0]->hasEventListener("ping"));
    owner.reset();
    // Nothing removed the listener; the death of its owner alone makes it stop counting.
    EXPECT_FALSE(probes[0]->hasEventListener("ping"));
    probes[0]->dispatchEvent("ping");  // ASan catches a call through the dead object
}

// A new object may be built where a destroyed one lay; the old one's listener must not stand in for it.
TEST_F(EventDispatcherTest, NewOwnerAtADestroyedOwnersAddressIsSubscribed) {
    alignas(Probe) unsigned char storage[sizeof(Probe)];
    // The deleter only runs the destructor, because the storage is a local array that must not be
    // freed. Once first is reset, the second probe can be built at the very same address.
    auto build = [&] { return std::shared_ptr<Probe>(new (storage) Probe, [](Probe* p) { p->~Probe(); }); };
    auto first = build();
    probes[0]->addEventListener("ping", runtime::listen(first.get(), &Probe::onEvent));
    first.reset();
    auto second = build();
    probes[0]->addEventListener("ping", runtime::listen(second.get(), &Probe::onEvent));
    probes[0]->dispatchEvent("ping");
    EXPECT_EQ(second->calls, 1);
}

TEST_F(EventDispatcherTest, StopPropagationFinishesTheCurrentObjectStopImmediateDoesNot) {
    const struct {
        const char* name;
        bool immediate;
        int sameObjectCalls;
        int parentCalls;
    } cases[] = {{"stopPropagation", false, 1, 0}, {"stopImmediatePropagation", true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<Probe>(), parent = std::make_shared<Probe>();
        parent->addChild(target);
        int same = 0, up = 0;
        target->addEventListener("ping", Listener([&](Event& e) {
                                     if (c.immediate)
                                         e.stopImmediatePropagation();
                                     else
                                         e.stopPropagation();
                                 }));
        // This comes after the stopping listener on the same object: stopPropagation still lets it
        // run, stopImmediatePropagation does not. Neither lets the parent hear the event.
        target->addEventListener("ping", Listener([&](Event&) { ++same; }));
        parent->addEventListener("ping", Listener([&](Event&) { ++up; }));
        target->dispatchEvent("ping", true);
        EXPECT_EQ(same, c.sameObjectCalls);
        EXPECT_EQ(up, c.parentCalls);
    }
}

TEST_F(EventDispatcherTest, PriorityThenRegistrationOrderAndPreventDefault) {
    std::vector<int> seen;
    auto& a = probes[0];
    a->addEventListener("k", Listener([&](Event&) { seen.push_back(1); }), false, 0);
    a->addEventListener("k", Listener([&](Event& e) {
                            seen.push_back(2);
                            e.preventDefault();
                        }),
                        false, 5);
    a->addEventListener("k", Listener([&](Event&) { seen.push_back(3); }), false, 0);
    Event cancelable("k", false, true);
    // False means that a listener prevented the default, which this event allows through its third
    // argument.
    EXPECT_FALSE(a->dispatchEvent(cancelable));
    // Priority 5 goes first although it was registered second; the two at 0 keep their order.
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 3}));
    Event plain("k");
    EXPECT_TRUE(a->dispatchEvent(plain));  // not cancelable: preventDefault does nothing
}

TEST_F(EventDispatcherTest, EndedScopeDropsItsListenersEverywhere) {
    int moduleCalls = 0, appCalls = 0;
    auto scope = runtime::newScope();
    {
        // A listener registered while the guard lives belongs to the scope. The one added after
        // the block does not, so it survives endScope.
        runtime::ScopeGuard guard(scope);
        stage->addEventListener("ping", Listener([&](Event&) { ++moduleCalls; }));
    }
    stage->addEventListener("ping", Listener([&](Event&) { ++appCalls; }));
    runtime::endScope(scope);
    stage->dispatchEvent("ping");
    EXPECT_EQ(moduleCalls, 0);
    EXPECT_EQ(appCalls, 1);
}

}  // namespace

namespace {

// Screens and props register their own handlers while they are being built.
struct SelfListening : runtime::Sprite {
    int calls = 0;
    // listen has to cope with an object that no shared_ptr owns yet, as is the case while
    // make_shared is still running the constructor.
    SelfListening() { addEventListener("ping", runtime::listen(this, &SelfListening::onPing)); }
    void onPing(runtime::Event&) { ++calls; }
};

TEST_F(EventDispatcherTest, ListenerMadeInTheConstructorWorksAndDiesWithItsObject) {
    auto s = std::make_shared<SelfListening>();
    s->dispatchEvent("ping");
    EXPECT_EQ(s->calls, 1);
    auto other = std::make_shared<SelfListening>();
    stage->addEventListener("ping", runtime::listen(other.get(), &SelfListening::onPing));
    // The handler sits on the stage, not on the object that dies, so the stage's list is what must
    // stop counting it.
    other.reset();
    EXPECT_FALSE(stage->hasEventListener("ping"));
    stage->dispatchEvent("ping");  // ASan catches a call through the dead object
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
