/*
 * Plays a games service whose sign-in result comes from the test: asking to sign in only logs, and
 * the state changes when the result is fired. Signing out takes effect at once and dispatches
 * nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/games_service.h"
#include "testing/call_log.h"

namespace testing {

// Sign-in answers only when the test fires them; the signed-in state follows what was fired.
class ScriptedGamesService : public platform::GamesService {
  public:
    bool isAvailable() const override { return _available; }
    void init(std::string_view clientId, bool sandbox) override {
        log.add("init", {std::string(clientId), sandbox ? "true" : "false"});
    }
    void signIn() override { log.add("signIn"); }
    void signOut() override {
        log.add("signOut");
        _signedIn = false;
    }
    bool isSignedIn() const override { return _signedIn; }
    void unlockAchievement(std::string_view id) override {
        log.add("unlockAchievement", {std::string(id)});
        // Kept whatever the signed-in and available flags say, so a test can also see an unlock
        // sent while signed out.
        _unlocked.emplace_back(id);
    }
    void showAchievements() override { log.add("showAchievements"); }

    void setAvailable(bool available) { _available = available; }
    // Dispatched at once.
    void fireInitialised() { dispatchEvent(platform::GamesServiceEvent::INITIALISED); }
    void fireSignIn(bool succeeded) {
        // Set before the dispatch, so a listener that asks isSignedIn gets the new answer. A fired
        // failure also ends an earlier sign-in.
        _signedIn = succeeded;
        dispatchEvent(succeeded ? platform::GamesServiceEvent::SIGN_IN_SUCCEEDED
                                : platform::GamesServiceEvent::SIGN_IN_FAILED);
    }
    // Every id sent, in order, repeats included.
    const std::vector<std::string>& unlocked() const { return _unlocked; }
    CallLog log;

  private:
    bool _available = true;
    bool _signedIn = false;
    std::vector<std::string> _unlocked;
};

}  // namespace testing
