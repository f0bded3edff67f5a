/*
 * Records earned achievements in a local store and passes them on to a games service. The stored
 * list decides what counts as earned: unlock() marks and flushes an entry whether or not the
 * service can be told, and onInitSuccess() sends all earned ids after a sign-in, which covers
 * those earned while signed out. Sign-in listeners are attached just before a request and taken
 * off when its result comes. initWithHandler() opens the store, directly or through init(), so it
 * has to run before unlock() or showAchievement() has any effect.
 */
#include "hub/assets/achievement/achievement_manager.h"

#include <utility>
#include <vector>

#include "hub/assets/achievement/achievement_event.h"
#include "hub/assets/achievement/android_ach.h"
#include "platform/settings.h"
#include "runtime/core/log.h"
#include "runtime/events/listener.h"

namespace hub {
namespace {

// Same order as KEYS: position k here, in table() and in a freshly stored list is the same
// achievement.
constexpr std::array<const char*, AchievementManager::TOTAL_ACHIEVEMENTS> NAMES = {
    "Library Rebel!",      "Class Clown!",       "Beach Brat!",          "Chaos Monitor!",
    "Prank Merit Lister!", "House Devil!",       "School Trickster!",    "Selfie Funster!",
    "Cafe Comedian!",      "Musical Prankster!", "Chief Mischief-Maker!"};

std::shared_ptr<AchievementManager>& instance() {
    static std::shared_ptr<AchievementManager> held;
    return held;
}

platform::Value toValue(const Achievement& a) {
    return platform::Value::object({{"android", a.android},
                                    {"ios", a.ios},
                                    {"amazon", a.amazon},
                                    {"unlock", a.unlock},
                                    {"name", a.name}});
}

bool isEarnedEntry(const platform::Value& entry) {
    return entry["unlock"].asBool();
}

}  // namespace

std::shared_ptr<AchievementManager> AchievementManager::getInstance() {
    if (!instance()) instance() = std::make_shared<AchievementManager>(Token{});
    return instance();
}

void AchievementManager::resetForTests() {
    instance().reset();
}

// Refills one static array at each call, so spans and pointers from earlier calls see their
// entries reassigned.
std::span<const Achievement> AchievementManager::table() {
    static std::array<Achievement, TOTAL_ACHIEVEMENTS> entries;
    const auto& settings = platform::Settings::current();
    for (int k = 0; k < TOTAL_ACHIEVEMENTS; ++k)
        entries[k] = Achievement{
            .android = settings.achievementId(k), .ios = "", .amazon = "", .unlock = false, .name = NAMES[k]};
    return entries;
}

const Achievement* AchievementManager::entryByName(std::string_view key) {
    for (int k = 0; k < TOTAL_ACHIEVEMENTS; ++k)
        if (KEYS[k] == key) return &table()[k];
    return nullptr;
}

void AchievementManager::init(std::string_view platform,
                              std::shared_ptr<platform::GamesService> gamesService) {
    // Stays null for other platforms; the store is still opened, and achievements are then earned
    // on the device alone.
    std::shared_ptr<ACHHandler> handler;
    if (platform == "android")
        handler = std::make_shared<AndroidACH>(std::move(gamesService),
                                               platform::Settings::current().oauthClientId());
    else
        runtime::log("achievements: platform \"" + std::string(platform) +
                     "\": no games service handler; earned achievements stay on the device");
    initWithHandler(platform, std::move(handler));
}

void AchievementManager::initWithHandler(std::string_view platform, std::shared_ptr<ACHHandler> handler) {
    if (_initialised) {
        runtime::log("achievements: init: called again; ignored");
        return;
    }
    _initialised = true;
    // Kept for later calls: unlock() and showAchievement() may come from a module's scope and
    // switch back to this one.
    _scope = runtime::currentScope();
    _platform = std::string(platform);
    _achHandler = std::move(handler);

    _achievementSharedData = platform::LocalStore::getLocal(STORE_NAME);
    const platform::Value& list = storedList();
    // A missing or shorter list is replaced whole by unearned entries: 10 stored entries where 11
    // are expected start afresh. A list that is long enough keeps its marks and the ids it was
    // saved with.
    if (!list.isArray() || list.size() < static_cast<std::size_t>(_totalAchievements)) {
        platform::Value fresh{platform::Value::Array{}};
        for (const Achievement& a : table()) fresh.push(toValue(a));
        _achievementSharedData->data()[DATA_KEY] = std::move(fresh);
        _achievementSharedData->flush();
    }

    if (!_achHandler) return;
    // Listen first, because a handler may give its result within init() itself.
    subscribeToSignIn();
    _achHandler->init();
}

// Any platform name other than "ios" or "amazon" falls back to the android id.
const std::string& AchievementManager::idOf(const platform::Value& entry) const {
    const platform::Value& id = entry[_platform == "ios"      ? "ios"
                                      : _platform == "amazon" ? "amazon"
                                                              : "android"];
    return id.asString();
}

platform::Value& AchievementManager::storedList() {
    return _achievementSharedData->data()[DATA_KEY];
}

const platform::Value& AchievementManager::storedList() const {
    // data() gives a mutable value even in a const method, as the store sits behind a pointer;
    // as_const picks the read-only lookup.
    return std::as_const(_achievementSharedData->data())[DATA_KEY];
}

void AchievementManager::unlock(const Achievement& ach) {
    if (!_initialised) {
        runtime::log("achievements: unlock: \"" + ach.name + "\" before init; ignored");
        return;
    }
    runtime::ScopeGuard scope(_scope);
    const std::string wanted = _platform == "ios"      ? ach.ios
                               : _platform == "amazon" ? ach.amazon
                                                       : ach.android;
    if (wanted.empty()) return;  // an empty id would match every entry without one

    platform::Value& list = storedList();
    platform::Value* entry = nullptr;
    // Takes the first entry with this id and passes over items that are not objects.
    for (std::size_t k = 0; k < list.size() && !entry; ++k)
        if (list.at(k).isObject() && idOf(list.at(k)) == wanted) entry = &list.at(k);
    if (!entry) return;
    // An entry earned before is neither sent nor flushed again, but the check for the last
    // achievement below still runs.
    if (!isEarnedEntry(*entry)) {
        // While signed out the entry is only marked; onInitSuccess() sends it after a later
        // sign-in.
        if (isSignedIn()) _achHandler->unlock(wanted);
        (*entry)["unlock"] = true;
        _achievementSharedData->flush();
    }

    const platform::Value& stored = std::as_const(list);
    bool tenEarned = true;
    // k + 1 < 11 walks entries 0 to 9 and leaves out the last, which is the reward for the other
    // ten.
    for (std::size_t k = 0; k + 1 < TOTAL_ACHIEVEMENTS; ++k)
        tenEarned = tenEarned && isEarnedEntry(stored[k]);
    // Once the nested call has marked the last entry, this condition is false there and the
    // recursion stops.
    if (tenEarned && !isEarnedEntry(stored[std::size_t{TOTAL_ACHIEVEMENTS - 1}]))
        unlock(table()[TOTAL_ACHIEVEMENTS - 1]);
}

void AchievementManager::showAchievement() {
    if (!_initialised) {
        runtime::log("achievements: showAchievement: before init; ignored");
        return;
    }
    runtime::ScopeGuard scope(_scope);
    if (isSignedIn()) {
        _achHandler->showAchievement();
        return;
    }
    if (!_achHandler) return;
    // Set before signIn(), since the result may arrive within that call and onInitSuccess() reads
    // the flag.
    _showAchievementAfterInit = true;
    subscribeToSignIn();
    _achHandler->signIn();
}

void AchievementManager::subscribeToSignIn() {
    _achHandler->addEventListener(AchievementEvent::ACH_INIT_SUCCESS,
                                  runtime::listen(this, &AchievementManager::onInitSuccess));
    _achHandler->addEventListener(AchievementEvent::ACH_INIT_FAIL,
                                  runtime::listen(this, &AchievementManager::onInitFail));
}

// Names the same object and methods as subscribeToSignIn(); change the two together, or a listener
// stays attached.
void AchievementManager::unsubscribeFromSignIn() {
    _achHandler->removeEventListener(AchievementEvent::ACH_INIT_SUCCESS,
                                     runtime::listen(this, &AchievementManager::onInitSuccess));
    _achHandler->removeEventListener(AchievementEvent::ACH_INIT_FAIL,
                                     runtime::listen(this, &AchievementManager::onInitFail));
}

void AchievementManager::onInitSuccess() {
    unsubscribeFromSignIn();
    AchievementEvent signedIn(AchievementEvent::ACH_INIT_SUCCESS);
    dispatchEvent(signedIn);
    // Copy the ids first: a handler may call back into unlock() while we walk.
    std::vector<std::string> earned;
    // Entries without an id for this platform are left out, as the service could not tell which
    // one is meant.
    for (const platform::Value& entry : storedList().asArray())
        if (isEarnedEntry(entry) && !idOf(entry).empty()) earned.push_back(idOf(entry));
    for (const std::string& id : earned) _achHandler->unlock(id);
    if (_showAchievementAfterInit) {
        _achHandler->showAchievement();
        _showAchievementAfterInit = false;
    }
}

// Earned marks stay in the store for a later sign-in. Unlike a success, a failure is not passed on
// to the manager's own listeners.
void AchievementManager::onInitFail() {
    unsubscribeFromSignIn();
}

}  // namespace hub
