/*
 * Checks the achievements manager from start-up through earning, sign-in, viewing and restart,
 * against a fake games service and a real store file in a temporary data folder. An unlock is
 * written to the store at once and reaches the service only while signed in; a sign-in the manager
 * started sends the earned entries. Tests therefore compare three places: the entries in memory,
 * the file on disk, and the ids the fake received. A test calls start() first, then answers the
 * sign-in itself, and uses quit() to imitate a restart.
 */
#include "hub/assets/achievement/achievement_manager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "hub/assets/achievement/achievement_event.h"
#include "platform/local_store.h"
#include "platform/settings.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/core/scope.h"
#include "tests/hub/achievement_fixture.h"
#include "tests/platform/platform_test_support.h"

namespace {

using hub::AchievementEvent;
using hub::AchievementManager;
using hub_test::idOf;
using hub_test::ids;

// Signed out until the test answers a sign-in; records what reaches the service.
class FakeHandler : public hub::ACHHandler {
  public:
    void init() override { ++inits; }
    void signOut() override { signedIn = false; }
    void signIn() override { ++signIns; }
    void unlock(std::string_view id) override {
        // Calls made while signed out are dropped, so `sent` holds only what would have reached
        // the service.
        if (signedIn) sent.emplace_back(id);
    }
    void showAchievement() override {
        if (signedIn) ++viewsOpened;
    }
    bool isSignedIn() const override { return signedIn; }

    void answerSignIn(bool succeeded) {
        // The state must change before the event goes out: the manager reacts to it by calling
        // unlock() and showAchievement(), which this fake ignores while signed out.
        signedIn = succeeded;
        AchievementEvent event(succeeded ? AchievementEvent::ACH_INIT_SUCCESS
                                         : AchievementEvent::ACH_INIT_FAIL);
        dispatchEvent(event);
    }

    bool signedIn = false;
    int inits = 0;
    int signIns = 0;
    int viewsOpened = 0;
    std::vector<std::string> sent;
};

// Gives table indexes in ascending order, whatever the order of earning: 7, 2, 5 reads back as 2,
// 5, 7.
std::vector<int> earnedIn(const platform::Value& list) {
    std::vector<int> out;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k]["unlock"].asBool()) out.push_back(static_cast<int>(k));
    return out;
}

class AchievementManagerTest : public hub_test::AchievementFixture {
  protected:
    std::shared_ptr<AchievementManager> start() {
        auto manager = AchievementManager::getInstance();
        manager->initWithHandler("android", handler);
        return manager;
    }
    // Drops the manager, its handler and its store, as quitting the app does.
    void quit() {
        AchievementManager::resetForTests();
        // A new fake starts with zero counts and signed out, so what it records belongs to the
        // next start() alone. The store file stays on disk.
        handler = std::make_shared<FakeHandler>();
    }
    // The entries as the manager holds them (the store object is shared while it is open).
    platform::Value stored() const {
        return std::as_const(platform::LocalStore::getLocal("achievements")->data())["_achievementData"];
    }
    // Reads the file instead of the open store, which proves that a change was really written. A
    // file that does not parse gives a default Value, which fails the comparison with a full list.
    platform::Value onDisk() const {
        auto parsed = platform::Value::parse(dataDir.read("stores/app/achievements.json"));
        return parsed ? (*parsed)["_achievementData"] : platform::Value();
    }
    void writeStore(const platform::Value& list) const {
        dataDir.write("stores/app/achievements.json",
                      platform::Value::object({{"_achievementData", list}}).serialize());
    }
    // Builds the expected list from the live table, so ids and names follow it. The earned flags
    // are set last, since their entries must already be in the list.
    static platform::Value tableAsStored(std::initializer_list<int> earned) {
        platform::Value list{platform::Value::Array{}};
        for (const auto& a : AchievementManager::table())
            list.push(platform::Value::object(
                {{"android", a.android}, {"ios", ""}, {"amazon", ""}, {"unlock", false}, {"name", a.name}}));
        for (int k : earned) list.at(k)["unlock"] = true;
        return list;
    }

    std::shared_ptr<FakeHandler> handler = std::make_shared<FakeHandler>();
};

TEST_F(AchievementManagerTest, TableHoldsTheSettingsIdsAndKeysFindTheirEntries) {
    auto table = AchievementManager::table();
    ASSERT_EQ(table.size(), 11u);
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(table[k].android, idOf(k));
        EXPECT_FALSE(table[k].unlock);
        // Compares addresses: the lookup has to return the table's own entry, not a copy.
        EXPECT_EQ(AchievementManager::entryByName("ACH_" + std::to_string(k)), &table[k]);
    }
    EXPECT_EQ(AchievementManager::entryByName("ACH_8")->name, "Cafe Comedian!");
    EXPECT_EQ(AchievementManager::entryByName("ACH_10")->name, "Chief Mischief-Maker!");
    // Near misses: one past the last key, a leading zero, lower case, no number, a trailing space.
    // Only an exact key may match.
    for (const char* key : {"ACH_11", "ACH_08", "ach_8", "ACH_", "", "ACH_1 "}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(AchievementManager::entryByName(key), nullptr);
    }
}

TEST_F(AchievementManagerTest, StartUpSignsInAndWritesElevenUnearnedEntries) {
    start();
    EXPECT_EQ(handler->inits, 1);
    EXPECT_EQ(stored(), tableAsStored({}));
    EXPECT_EQ(onDisk(), tableAsStored({}));
}

TEST_F(AchievementManagerTest, LastOfTheTenEarnsTheEleventhInTheSameCall) {
    // The two cases finish on opposite ends of the table, so the eleventh has to depend on all ten
    // being earned and not on which one comes last.
    const struct {
        const char* name;
        std::initializer_list<int> first;
        int last;
    } cases[] = {
        {"ACH_9 last", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9},
        {"ACH_0 last", {9, 8, 7, 6, 5, 4, 3, 2, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quit();
        // The file outlives quit(), so the previous case's entries are wiped here. It has to
        // happen between quit() and start(), while no manager holds the store.
        dataDir.write("stores/app/achievements.json", "{}");
        start();
        handler->answerSignIn(true);
        earn(c.first);
        // Nine of ten earned: the eleventh must not have come yet.
        EXPECT_EQ(earnedIn(onDisk()).size(), 9u);
        handler->sent.clear();

        earn({c.last});
        // One call sends two ids, the one just earned and then entry 10; the second case sends 0,
        // then 10.
        EXPECT_EQ(handler->sent, ids({c.last, 10}));
        EXPECT_EQ(earnedIn(onDisk()).size(), 11u);

        // Earning again, even entry 10 directly, must add nothing to what was sent.
        earn({c.last, 10, 3});
        EXPECT_EQ(handler->sent, ids({c.last, 10}));
        EXPECT_EQ(earnedIn(onDisk()).size(), 11u);
    }
}

TEST_F(AchievementManagerTest, ASecondWinWhileSignedInSendsNothing) {
    start();
    handler->answerSignIn(true);
    earn({8});
    earn({8});
    EXPECT_EQ(handler->sent, ids({8}));
    EXPECT_EQ(earnedIn(stored()), std::vector<int>{8});
}

TEST_F(AchievementManagerTest, EarnedWhileSignedOutAreSentInTableOrderAfterEverySignInTheManagerStarts) {
    auto manager = start();
    earn({7, 2, 5});
    EXPECT_TRUE(handler->sent.empty());
    EXPECT_EQ(earnedIn(onDisk()), (std::vector<int>{2, 5, 7}));

    int heard = 0;
    manager->addEventListener(AchievementEvent::ACH_INIT_SUCCESS,
                              runtime::Listener([&](runtime::Event&) { ++heard; }));
    handler->answerSignIn(true);  // the start-up sign-in
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(handler->sent, ids({2, 5, 7}));

    // A sign-in the manager did not ask for is not its to answer.
    handler->sent.clear();
    handler->answerSignIn(true);
    EXPECT_TRUE(handler->sent.empty());
    EXPECT_EQ(heard, 1);

    // Signed out again; a view request signs in, and every earned one goes out again.
    handler->signOut();
    // Earned while signed out, so it waits in the store; the next sign-in sends it together with
    // 2, 5 and 7, although those were sent before.
    earn({0});
    manager->showAchievement();
    EXPECT_EQ(handler->signIns, 1);
    handler->answerSignIn(true);
    EXPECT_EQ(handler->sent, ids({0, 2, 5, 7}));
    // Two, not three: the manager passed on the success of the two sign-ins it started and not the
    // one in between.
    EXPECT_EQ(heard, 2);
}

TEST_F(AchievementManagerTest, ViewRequestWhileSignedOutSignsInThenOpens) {
    auto manager = start();
    handler->answerSignIn(false);  // start-up sign-in failed

    manager->showAchievement();
    EXPECT_EQ(handler->signIns, 1);
    EXPECT_EQ(handler->viewsOpened, 0);
    handler->answerSignIn(false);
    EXPECT_EQ(handler->viewsOpened, 0);

    manager->showAchievement();
    EXPECT_EQ(handler->signIns, 2);
    handler->answerSignIn(true);
    // One view, not two: a request whose sign-in failed is not kept for a later success.
    EXPECT_EQ(handler->viewsOpened, 1);

    // Signed in now: the view opens at once, and a later sign-in opens nothing more.
    manager->showAchievement();
    EXPECT_EQ(handler->signIns, 2);
    EXPECT_EQ(handler->viewsOpened, 2);
    handler->answerSignIn(true);
    EXPECT_EQ(handler->viewsOpened, 2);
}

TEST_F(AchievementManagerTest, ViewRequestFromAModuleOutlivesTheModule) {
    auto manager = start();
    handler->answerSignIn(false);
    // The request is made inside the module's scope, and that scope ends before the answer
    // arrives. The manager's wait for the sign-in must not be tied to it, or the view would never
    // open.
    runtime::ScopeId module = runtime::newScope();
    {
        runtime::ScopeGuard inModule(module);
        manager->showAchievement();
    }
    runtime::endScope(module);
    handler->answerSignIn(true);
    EXPECT_EQ(handler->viewsOpened, 1);
}

TEST_F(AchievementManagerTest, ShortOrMalformedListIsReplacedByElevenUnearnedEntries) {
    // Entries 0, 3 and 4 are earned in the ten-entry list, so the all-unearned result shows that a
    // short list is replaced whole, with nothing carried over.
    platform::Value eleven = tableAsStored({0, 3, 4});
    platform::Value::Array shortList(eleven.asArray().begin(), eleven.asArray().begin() + 10);
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"ten entries",
         platform::Value::object({{"_achievementData", platform::Value(shortList)}}).serialize()},
        {"no list", R"({"other": 1})"},
        {"not a list", R"({"_achievementData": "ACH_0"})"},
        {"empty list", R"({"_achievementData": []})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quit();
        dataDir.write("stores/app/achievements.json", c.file);
        start();
        EXPECT_EQ(stored(), tableAsStored({}));
        EXPECT_EQ(onDisk(), tableAsStored({}));
    }
}

TEST_F(AchievementManagerTest, CorruptStoreFileDoesNotStopStartUp) {
    const std::string bytes = R"({"_achievementData": [{"android": )";
    dataDir.write("stores/app/achievements.json", bytes);
    auto manager = start();
    EXPECT_EQ(handler->inits, 1);
    EXPECT_EQ(stored(), tableAsStored({}));
    EXPECT_EQ(dataDir.read("stores/app/achievements.json.corrupt"), bytes);  // kept, not deleted
    // Exactly one line may be logged. It is cleared after the check because the fixture's TearDown
    // fails on any line left over.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("achievements.json"), std::string::npos);
    logLines.clear();

    // The replaced store must still accept and save new achievements.
    earn({6});
    EXPECT_EQ(earnedIn(onDisk()), std::vector<int>{6});
}

TEST_F(AchievementManagerTest, EarnedAchievementsSurviveARestart) {
    start();
    earn({1, 6});
    quit();
    EXPECT_EQ(earnedIn(onDisk()), (std::vector<int>{1, 6}));

    start();
    EXPECT_EQ(earnedIn(stored()), (std::vector<int>{1, 6}));
    handler->answerSignIn(true);
    // What was earned before the restart comes from the file and is sent after sign-in; earning 6
    // again then sends nothing.
    EXPECT_EQ(handler->sent, ids({1, 6}));
    earn({6});
    EXPECT_EQ(handler->sent, ids({1, 6}));
}

TEST_F(AchievementManagerTest, UnknownIdsChangeNothing) {
    start();
    handler->answerSignIn(true);
    // unlock() takes a whole Achievement, so a caller can pass one that is not in the table. Such
    // a call must neither send nor store.
    hub::Achievement stranger;
    stranger.android = "notOneOfOurs000000";
    AchievementManager::getInstance()->unlock(stranger);
    hub::Achievement blank;
    AchievementManager::getInstance()->unlock(blank);
    EXPECT_TRUE(handler->sent.empty());
    EXPECT_EQ(onDisk(), tableAsStored({}));
}

TEST_F(AchievementManagerTest, WithoutAHandlerAchievementsStayOnTheDevice) {
    auto manager = AchievementManager::getInstance();
    // A null handler is accepted: unlocks are still saved, and a view request simply returns.
    manager->initWithHandler("android", nullptr);
    earn({2});
    manager->showAchievement();
    EXPECT_EQ(earnedIn(onDisk()), std::vector<int>{2});
}

}  // namespace
