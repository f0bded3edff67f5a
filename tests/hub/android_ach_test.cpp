/*
 * Checks how achievements reach the Android games service, through AchievementManager and, in one
 * test, through AndroidACH alone. The scripted service records the calls it gets, and the test
 * fires the initialised and sign-in results itself, so it can look at the state between the steps.
 * The order is init, initialised, sign-in, then unlocks and the view. What is earned while signed
 * out stays with the manager and goes out after a later sign-in.
 */
#include "hub/assets/achievement/android_ach.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hub/assets/achievement/achievement_event.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "platform/settings.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "testing/scripted_games_service.h"
#include "tests/hub/achievement_fixture.h"

namespace {

using hub::AchievementEvent;
using hub::AchievementManager;
using hub::AndroidACH;
using hub_test::idOf;
using hub_test::ids;

class AndroidACHTest : public hub_test::AchievementFixture {
  protected:
    std::shared_ptr<testing::ScriptedGamesService> service =
        std::make_shared<testing::ScriptedGamesService>();
};

TEST_F(AndroidACHTest, StartUpInitialisesTheServiceThenSignsIn) {
    auto manager = AchievementManager::getInstance();
    manager->init("android", service);
    ASSERT_EQ(service->log.calls().size(), 1u);
    EXPECT_EQ(service->log.calls()[0],
              (testing::Call{"init", {platform::Settings::current().oauthClientId(), "true"}}));

    // Until the service is initialised a view request cannot sign in; the start-up sign-in follows.
    manager->showAchievement();
    EXPECT_EQ(service->log.count("signIn"), 0u);
    service->fireInitialised();
    // The one sign-in serves both the start-up and the waiting view request, so the view opens
    // below without being asked for again.
    EXPECT_EQ(service->log.count("signIn"), 1u);
    service->fireSignIn(true);
    EXPECT_EQ(service->log.count("showAchievements"), 1u);
}

TEST_F(AndroidACHTest, AchievementsReachTheServiceAsThePlayerSignsInAndOut) {
    auto manager = AchievementManager::getInstance();
    manager->init("android", service);
    service->fireInitialised();
    service->fireSignIn(false);

    earn({7, 2, 5});
    EXPECT_TRUE(service->unlocked().empty());

    // A failed sign-in for the view opens nothing; the next one sends all three and opens it.
    manager->showAchievement();
    service->fireSignIn(false);
    EXPECT_TRUE(service->unlocked().empty());
    EXPECT_EQ(service->log.count("showAchievements"), 0u);
    manager->showAchievement();
    // The start-up, the failed view request and this one make three.
    EXPECT_EQ(service->log.count("signIn"), 3u);
    service->fireSignIn(true);
    // Earned as 7, 2, 5 but sent in table order.
    EXPECT_EQ(service->unlocked(), ids({2, 5, 7}));
    EXPECT_EQ(service->log.count("showAchievements"), 1u);

    earn({5});  // a second win while signed in
    EXPECT_EQ(service->unlocked(), ids({2, 5, 7}));
    earn({0, 1, 3, 4, 6, 8, 9});
    // These seven complete 0 to 9, and 10 then follows by itself as the last one.
    EXPECT_EQ(service->unlocked(), ids({2, 5, 7, 0, 1, 3, 4, 6, 8, 9, 10}));

    // Signed out, a later view request's sign-in sends every earned one again, in table order.
    service->signOut();
    manager->showAchievement();
    service->fireSignIn(true);
    std::vector<std::string> again = ids({2, 5, 7, 0, 1, 3, 4, 6, 8, 9, 10});
    // unlocked() keeps the whole history, so the 11 earlier sends stand in front of the 11 new
    // ones.
    for (int k = 0; k < 11; ++k) again.push_back(idOf(k));
    EXPECT_EQ(service->unlocked(), again);
    EXPECT_EQ(service->log.count("showAchievements"), 2u);
}

TEST_F(AndroidACHTest, UnlockReportsAtOnceOnlyWhileSignedIn) {
    auto handler = std::make_shared<AndroidACH>(service, "client");
    std::vector<std::string> reported;
    handler->addEventListener(AchievementEvent::ACH_UNLOCK_SUCCESS, runtime::Listener([&](runtime::Event& e) {
                                  auto* event = dynamic_cast<AchievementEvent*>(&e);
                                  reported.push_back(event && event->data ? *event->data : "(no id)");
                              }));
    handler->init();
    service->fireInitialised();
    // The handler drops an unlock made before the sign-in and does not send it afterwards;
    // catching up is the manager's work.
    handler->unlock("first");
    service->fireSignIn(true);
    handler->unlock("second");
    EXPECT_EQ(service->unlocked(), std::vector<std::string>{"second"});
    EXPECT_EQ(reported, std::vector<std::string>{"second"});

    handler->signIn();  // signed in already: no second sign-in
    EXPECT_EQ(service->log.count("signIn"), 1u);
}

TEST_F(AndroidACHTest, MissingServiceCountsAsSignedOut) {
    auto unavailable = std::make_shared<testing::ScriptedGamesService>();
    unavailable->setAvailable(false);
    const struct {
        const char* name;
        std::shared_ptr<testing::ScriptedGamesService> service;
    } cases[] = {{"no service", nullptr}, {"unavailable", unavailable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager and its saved file are both reset before getInstance(). Otherwise the second
        // case could find achievement 4 already earned by the first and prove nothing.
        AchievementManager::resetForTests();
        dataDir.write("stores/app/achievements.json", "{}");
        auto manager = AchievementManager::getInstance();
        manager->init("android", c.service);
        earn({4});
        manager->showAchievement();
        if (c.service) {
            // An unavailable service is not even asked to initialise.
            EXPECT_TRUE(c.service->log.calls().empty());
        }
        auto stored = platform::Value::parse(dataDir.read("stores/app/achievements.json"));
        ASSERT_TRUE(stored);
        // The win is saved although no service took it.
        EXPECT_TRUE((*stored)["_achievementData"][4]["unlock"].asBool());
    }
}

}  // namespace
