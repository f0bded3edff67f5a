/*
 * Plays library sounds by linkage name and lists those in play, with one manager per runtime scope
 * and a separate one for the hub. startModule installs a manager with its library, callBack finds
 * the current scope's manager or makes one without a library, and endScope drops it. A one-shot
 * sound that completes calls back into removeFromArray to leave the list.
 */
#include "kit/utils/sound_manager.h"

#include <map>
#include <utility>

#include "runtime/core/log.h"

namespace kit {
namespace {

std::map<runtime::ScopeId, std::shared_ptr<SoundManager>>& moduleSlots() {
    static std::map<runtime::ScopeId, std::shared_ptr<SoundManager>> slots;
    return slots;
}

std::shared_ptr<SoundManager_Main>& hubSlot() {
    static std::shared_ptr<SoundManager_Main> slot;
    return slot;
}

}  // namespace

std::shared_ptr<SoundManager>& SoundManager::slotFor(runtime::ScopeId scope) {
    // The static's initializer runs once, so endScope is registered a single time, before the
    // first slot is created.
    static bool registered = (runtime::addScopeEnder(&SoundManager::endScope), true);
    (void)registered;
    // An unknown scope gets an empty slot here, which callBack and startModule then fill.
    return moduleSlots()[scope];
}

SoundManager& SoundManager::callBack() {
    auto& slot = slotFor(runtime::currentScope());
    if (!slot) slot = std::make_shared<SoundManager>(SingletonForcing{}, nullptr, runtime::mixer());
    return *slot;
}

void SoundManager::startModule(runtime::ScopeId scope, std::shared_ptr<const SoundSource> library,
                               runtime::Mixer& mixer) {
    auto fresh = std::make_shared<SoundManager>(SingletonForcing{}, std::move(library), mixer);
    // The new manager is in place before the old one is stopped, so a lookup during the stop finds
    // the new one.
    auto old = std::exchange(slotFor(scope), std::move(fresh));
    if (old) old->stopQuietly();
}

void SoundManager::endScope(runtime::ScopeId scope) {
    auto it = moduleSlots().find(scope);
    if (it == moduleSlots().end()) return;
    // Taken out before the erase, which would otherwise drop the slot's reference before the
    // sounds are stopped.
    auto ended = std::move(it->second);
    moduleSlots().erase(it);
    if (ended) ended->stopQuietly();
}

SoundManager::SoundManager(SingletonForcing, std::shared_ptr<const SoundSource> library,
                           runtime::Mixer& mixer, bool writesDebugLines)
    : _library(std::move(library)), _mixer(&mixer), _writesDebugLines(writesDebugLines) {}

SoundManager::~SoundManager() = default;

void SoundManager::debug(std::string_view line) const {
    if (_writesDebugLines) runtime::log(line);
}

std::string SoundManager::listedNames() const {
    std::string out;
    for (const auto& s : _inGameSound) {
        if (!out.empty()) out += ",";
        out += s->linkName();
    }
    return out;
}

void SoundManager::playSound(std::string_view linkName, bool loop) {
    auto pcm = _library ? _library->findSound(linkName) : nullptr;
    if (!pcm) {
        std::string file = _library ? _library->fileName() : std::string();
        runtime::log(
            "sound: " + (file.empty() ? std::string() : file + ": ") + "playSound \"" +
            std::string(linkName) +
            (_library ? "\": no sound of that linkage name" : "\": the module has no sound library") +
            "; nothing played");
        return;
    }
    auto sound = std::make_shared<CustomSound>(std::string(linkName), std::move(pcm), weak_from_this());
    // A name is listed at most once. Asking for a sound that is still listed does nothing: the new
    // object is discarded and the listed one keeps its position and its loop setting.
    for (auto it = _inGameSound.rbegin(); it != _inGameSound.rend(); ++it)
        if ((*it)->isSameSound(*sound)) return;
    sound->setLoopStatus(loop);
    debug("instance = " + sound->linkName());
    _inGameSound.push_back(sound);
    sound->playSound();
}

void SoundManager::removeAllSounds() {
    // The list is emptied before any sound is stopped, so nothing that runs during the stops sees
    // a half-cleared list.
    auto sounds = std::move(_inGameSound);
    _inGameSound.clear();
    for (auto& s : sounds) {
        debug("Removed All Sounds " + s->linkName());
        s->stopSound();
    }
}

void SoundManager::removeFromArray(const CustomSound& cs) {
    auto keep = cs.shared_from_this();  // cs may be one of the entries that go
    // Runs backwards so that an erase does not shift entries still to be visited. The test comes
    // before the decrement: with two entries the body sees 1, then 0, and with none it never runs.
    for (std::size_t i = _inGameSound.size(); i-- > 0;) {
        if (!_inGameSound[i]->isSameSound(cs)) continue;
        debug("matched");
        auto entry = std::move(_inGameSound[i]);
        _inGameSound.erase(_inGameSound.begin() + static_cast<std::ptrdiff_t>(i));
        entry->stopSound();
    }
    debug("array after sound removal called = " + listedNames());
}

// Does the work of removeAllSounds without its debug lines, for a manager that is being replaced
// or whose scope has ended.
void SoundManager::stopQuietly() {
    auto sounds = std::move(_inGameSound);
    _inGameSound.clear();
    for (auto& s : sounds) s->stopSound();
}

// Passing false mutes the debug lines only. The message about a missing sound goes straight to the
// log and still appears.
SoundManager_Main::SoundManager_Main(SingletonForcing token, std::shared_ptr<const SoundSource> library,
                                     runtime::Mixer& mixer)
    : SoundManager(token, std::move(library), mixer, false) {}

// Hides the base version: the hub's manager is the same whichever scope is current.
SoundManager_Main& SoundManager_Main::callBack() {
    auto& slot = hubSlot();
    if (!slot) slot = std::make_shared<SoundManager_Main>(SingletonForcing{}, nullptr, runtime::mixer());
    return *slot;
}

void SoundManager_Main::start(std::shared_ptr<const SoundSource> library, runtime::Mixer& mixer) {
    auto old = std::exchange(
        hubSlot(), std::make_shared<SoundManager_Main>(SingletonForcing{}, std::move(library), mixer));
    if (old) old->stopQuietly();
}

}  // namespace kit
