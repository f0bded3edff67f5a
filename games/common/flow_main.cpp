/*
 * Drives a module's screen flow from its FlowDef: it takes texts from the package host, opens the
 * local store that holds the unlocks, and puts up one screen after another. The current level
 * number in _vars selects the level clip, its music and the names of its analytics events. Host,
 * store and analytics may each be absent, and the methods that use them then do nothing or return
 * a fallback.
 */
#include "games/common/flow_main.h"

#include "games/common/flow_screens.h"
#include "kit/screens/part_names.h"
#include "platform/services.h"
#include "runtime/core/log.h"

namespace common {

FlowMain::FlowMain(FlowDef def, runtime::Library library)
    : _def(std::move(def)), _library(std::move(library)) {}

// A null host leaves the hints and texts as they were.
void FlowMain::setPackageClass(games::PackageHost* pkgObj) {
    _pkgObj = pkgObj;
    if (!_pkgObj) return;
    _vars.hints = _pkgObj->getHints();
    _vars.texts = _pkgObj->getLevelText();
}

void FlowMain::unlockAchievement(std::string_view str) {
    if (_pkgObj) _pkgObj->unlockAchievement(str);
}

// When the title comes first, it is shown before this call has opened the store; with none open
// yet, isUnlocked answers false and unlock does nothing.
void FlowMain::initMain() {
    if (_def.opensStoreFirst) setSharedData();
    show(Screen::Start);
    if (!_def.opensStoreFirst) setSharedData();
}

void FlowMain::setSharedData() {
    _vars.sharedData = platform::LocalStore::getLocal(_def.gameName);
    auto& data = _vars.sharedData->data();
    // A missing entry gets the defaults silently, one of another type is logged and replaced, and
    // an existing list is kept whatever its length.
    const platform::Value* current = data.find("unlockData");
    if (current && !current->isArray())
        runtime::log("store \"" + std::string(_def.gameName) +
                     "\": unlockData: not a list; writing the first-run unlocks");
    if (!current || !current->isArray()) {
        platform::Value::Array list;
        // Elements of vector<bool> are proxies; the bool copy hands the list a real boolean.
        for (bool b : _def.unlockDefault) list.emplace_back(b);
        data["unlockData"] = platform::Value(std::move(list));
    }
    flushStore();
}

// Only a stored boolean true counts, so a number 1 reads as locked. Negative levels are refused
// before the cast would turn them into a huge index.
bool FlowMain::isUnlocked(int level) const {
    if (!_vars.sharedData || level < 0) return false;
    const auto& entry = _vars.sharedData->data()["unlockData"][static_cast<std::size_t>(level)];
    return entry.isBool() && entry.asBool();
}

// Changes the data in memory only; flushStore has to follow for the unlock to be saved.
void FlowMain::unlock(int level) {
    if (!_vars.sharedData || level < 0) return;
    _vars.sharedData->data()["unlockData"].at(static_cast<std::size_t>(level)) = true;
}

// False means either that no store is open or that the write failed.
bool FlowMain::flushStore() {
    return _vars.sharedData && _vars.sharedData->flush();
}

void FlowMain::show(Screen screen) {
    // Indexed by the value of Screen, so the names must stay in the enum's order.
    static constexpr std::string_view NAMES[] = {"StartScreen", "SelectionScreen", "InstructionScreen",
                                                 "GameScreen",  "WinScreen",       "LoseScreen"};
    auto made = makeScreen(screen);
    if (made) made->setName(std::string(NAMES[static_cast<int>(screen)]));
    addScreen(std::move(made));
}

std::shared_ptr<kit::BaseScreen> FlowMain::makeScreen(Screen screen) {
    switch (screen) {
        case Screen::Start:
            return std::make_shared<StartScreen>();
        case Screen::Selection:
            return std::make_shared<SelectionScreen>();
        case Screen::Instruction:
            return std::make_shared<InstructionScreen>();
        case Screen::Game:
            // A chapter's own play screen takes precedence, and show still names it "GameScreen".
            if (_def.gameScreen) return _def.gameScreen();
            return std::make_shared<GameScreen>();
        case Screen::Win:
            return std::make_shared<WinScreen>();
        case Screen::Lose:
            return std::make_shared<LoseScreen>();
    }
    return nullptr;
}

LevelEnv FlowMain::levelEnv() const {
    // The weak pointer is const in this const method, hence the cast. It is null while no
    // shared_ptr owns the object, as during construction.
    auto me =
        std::const_pointer_cast<FlowMain>(std::dynamic_pointer_cast<const FlowMain>(weak_from_this().lock()));
    return {_library, _vars.hints, _vars.texts, me};
}

// LEVEL counts from 0: with prefix "Level" and levelNumberBase 1, the first level is "Level1".
// Returns null after logging when the library cannot make the clip.
std::shared_ptr<runtime::MovieClip> FlowMain::createLevel() const {
    std::string name =
        std::string(_def.levelClassPrefix) + std::to_string(_vars.LEVEL + _def.levelNumberBase);
    auto level = _library.create(name);
    if (!level)
        runtime::log("flow: " + _library.fileName() + ": level " + name + ": cannot be made; no level shown");
    else
        level->setName(std::string(kit::part_names::LEVEL));
    return level;
}

std::string FlowMain::levelMusic() const {
    return std::string(_def.levelMusicPrefix) + std::to_string(_vars.LEVEL + _def.levelNumberBase);
}

// The fallback serves only when there are no texts at all.
std::string FlowMain::text(char letter, std::string_view fallback) const {
    if (!_vars.texts) return std::string(fallback);
    return levelText(_vars.texts, letter);
}

std::string FlowMain::eventName(std::string_view what) const {
    return std::string(_def.gameCode) + " - " + std::string(what);
}

// The number shown is LEVEL + 1 whatever levelNumberBase says.
std::string FlowMain::levelEventName(std::string_view what) const {
    std::string n = std::to_string(_vars.LEVEL + 1);
    return eventName(what) + (_def.levelNumberInParentheses ? " (" + n + ")" : n);
}

// The name depends on LEVEL, so start and end match only while LEVEL stays the same.
std::string FlowMain::timedEventName() const {
    return eventName("Level " + std::to_string(_vars.LEVEL + 1) + " - Time");
}

void FlowMain::logEvent(const std::string& name, const platform::AnalyticsParams& params) const {
    if (auto& analytics = platform::appServices().analytics) analytics->logEvent(name, params);
}

void FlowMain::startTimedEvent(const std::string& name) const {
    if (auto& analytics = platform::appServices().analytics) analytics->startTimedEvent(name);
}

void FlowMain::endTimedEvent(const std::string& name) const {
    if (auto& analytics = platform::appServices().analytics) analytics->endTimedEvent(name);
}

}  // namespace common
