/*
 * Checks which listeners a signal calls when they are added, removed or destroyed around a
 * dispatch, including from inside a running one.
 */
#include "runtime/anim/signal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using runtime::Signal;

TEST(SignalTest, AddOnceIsGoneAfterItsFirstCall) {
    Signal s;
    int always = 0, once = 0;
    s.add([&] { ++always; });
    s.addOnce([&] { ++once; });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(always, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(s.numListeners(), 1);
}

TEST(SignalTest, ChangesDuringADispatchApplyToTheNextOne) {
    Signal s;
    std::vector<int> seen;
    // Declared before the first listener, which captures it by reference, and filled in before the
    // dispatch reads it.
    Signal::Handle second;
    s.add([&] {
        seen.push_back(1);
        s.remove(second);
        s.add([&] { seen.push_back(3); });
    });
    second = s.add([&] { seen.push_back(2); });
    s.dispatch();
    // The removal counts at once, as 2 is never seen, while the added listener waits for the next
    // dispatch.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    s.dispatch();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 3}));
}

TEST(SignalTest, OnceListenerThatDispatchesAgainRunsOnlyOnce) {
    Signal s;
    int calls = 0;
    s.addOnce([&] {
        ++calls;
        // Would recurse without end if the listener were still registered during its own call.
        s.dispatch();
    });
    s.dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, MemberListenerOfADestroyedObjectIsSkipped) {
    struct Prop : std::enable_shared_from_this<Prop> {
        int calls = 0;
        void onClicked() { ++calls; }
    };
    Signal s;
    auto p = std::make_shared<Prop>();
    s.add(p.get(), &Prop::onClicked);
    s.dispatch();
    EXPECT_EQ(p->calls, 1);
    p.reset();
    s.dispatch();  // ASan would catch a call through the dead object
}

}  // namespace
