#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "hub/assets/achievement/ach_handler.h"
#include "hub/assets/achievement/achievement.h"
#include "platform/local_store.h"
#include "runtime/core/scope.h"
#include "runtime/events/event_dispatcher.h"

namespace platform {
class GamesService;
}

namespace hub {

// Keeps the earned achievements in the store "achievements" and reports them to the games service
// through an ACHHandler: each one as it is earned while signed in, and all earned ones again after
// every sign-in the manager asked for (start-up, or a view request while signed out).
//
// One instance for the app. It is held by a shared_ptr so handler events can reach it weakly; tests
// drop it with resetForTests() and the next getInstance() builds a fresh one.
class AchievementManager : public runtime::EventDispatcher {
  public:
    static constexpr int TOTAL_ACHIEVEMENTS = 11;
    static constexpr std::array<std::string_view, TOTAL_ACHIEVEMENTS> KEYS = {
        "ACH_0", "ACH_1", "ACH_2", "ACH_3", "ACH_4", "ACH_5", "ACH_6", "ACH_7", "ACH_8", "ACH_9", "ACH_10"};
    static constexpr std::string_view STORE_NAME = "achievements";
    static constexpr std::string_view DATA_KEY = "_achievementData";

    static std::shared_ptr<AchievementManager> getInstance();
    static void resetForTests();

    // ACH_0 to ACH_10, unearned, with the android ids of the current settings (read at each call).
    static std::span<const Achievement> table();
    // The table entry named "ACH_0" to "ACH_10"; null for any other key. Valid until the next table().
    static const Achievement* entryByName(std::string_view key);

    // Opens the store in the current scope's module folder and signs in. For "android" the handler is an
    // AndroidACH over gamesService (null counts as a missing service: always signed out).
    void init(std::string_view platform, std::shared_ptr<platform::GamesService> gamesService = nullptr);
    // As init, through a handler of the caller's choice (null: always signed out). platform names the id
    // field used: "android", "ios" or "amazon".
    void initWithHandler(std::string_view platform, std::shared_ptr<ACHHandler> handler);

    // Marks ach earned (matched by the platform's id) and sends it when signed in and not earned before;
    // earns ACH_10 in the same call once ACH_0 to ACH_9 are all earned.
    void unlock(const Achievement& ach);
    // Opens the service's view; while signed out, signs in first and opens it on success.
    void showAchievement();

  private:
    struct Token {};

  public:
    explicit AchievementManager(Token) {}

  private:
    const std::string& idOf(const platform::Value& entry) const;
    platform::Value& storedList();
    const platform::Value& storedList() const;
    void subscribeToSignIn();
    void unsubscribeFromSignIn();
    void onInitSuccess();
    void onInitFail();
    bool isSignedIn() const { return _achHandler && _achHandler->isSignedIn(); }

    std::string _platform;
    std::shared_ptr<ACHHandler> _achHandler;
    bool _showAchievementAfterInit = false;
    int _totalAchievements = TOTAL_ACHIEVEMENTS;
    std::shared_ptr<platform::LocalStore> _achievementSharedData;
    runtime::ScopeId _scope = 0;  // the hub's: work started from a module's call must outlive the module
    bool _initialised = false;
};

}  // namespace hub
