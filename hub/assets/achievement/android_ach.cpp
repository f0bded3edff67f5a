/*
 * Drives a platform games service behind the handler interface and turns its sign-in results into
 * achievement events. Control runs from init() through the service's INITIALISED event to
 * signIn(), which does nothing before that event. With a null or unavailable service the requests
 * do nothing and isSignedIn() is false, so callers need no check of their own.
 */
#include "hub/assets/achievement/android_ach.h"

#include "hub/assets/achievement/achievement_event.h"
#include "platform/games_service.h"
#include "runtime/events/listener.h"

namespace hub {

AndroidACH::AndroidACH(std::shared_ptr<platform::GamesService> service, std::string clientId)
    : _service(std::move(service)), _clientId(std::move(clientId)) {}

bool AndroidACH::hasService() const {
    return _service && _service->isAvailable();
}

void AndroidACH::init() {
    if (!hasService()) return;
    _service->addEventListener(platform::GamesServiceEvent::INITIALISED,
                               runtime::listen(this, &AndroidACH::onInitialised));
    _service->init(_clientId, SANDBOX);
}

void AndroidACH::onInitialised() {
    _initialised = true;
    // Attached before signIn() below, so that a result given within that call is heard.
    _service->addEventListener(platform::GamesServiceEvent::SIGN_IN_SUCCEEDED,
                               runtime::listen(this, &AndroidACH::onSignInSucceeded));
    _service->addEventListener(platform::GamesServiceEvent::SIGN_IN_FAILED,
                               runtime::listen(this, &AndroidACH::onSignInFailed));
    signIn();
}

void AndroidACH::signIn() {
    if (!hasService() || !_initialised || _service->isSignedIn()) return;
    _service->signIn();
}

void AndroidACH::signOut() {
    if (hasService()) _service->signOut();
}

void AndroidACH::onSignInSucceeded() {
    AchievementEvent event(AchievementEvent::ACH_INIT_SUCCESS);
    dispatchEvent(event);
}

void AndroidACH::onSignInFailed() {
    AchievementEvent event(AchievementEvent::ACH_INIT_FAIL);
    dispatchEvent(event);
}

void AndroidACH::unlock(std::string_view id) {
    if (!isSignedIn()) return;
    _service->unlockAchievement(id);
    // Tells listeners that the id was handed to the service; no confirmation from the service is
    // awaited.
    AchievementEvent event(AchievementEvent::ACH_UNLOCK_SUCCESS, std::string(id));
    dispatchEvent(event);
}

void AndroidACH::showAchievement() {
    if (isSignedIn()) _service->showAchievements();
}

bool AndroidACH::isSignedIn() const {
    return hasService() && _service->isSignedIn();
}

}  // namespace hub
