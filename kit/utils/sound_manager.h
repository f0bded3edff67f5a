#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/utils/custom_sound.h"
#include "kit/utils/sound_source.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/scope.h"

namespace kit {

// Plays a module's library sounds by linkage name, at most one pass of each sound at a time, and keeps the
// list of what plays, so that a screen change can stop all of it. Every sound plays at volume 1; muting is
// the mixer's player-wide volume, which the managers never touch.
//
// One manager per loaded module: managers live in slots keyed by the module's scope. Module code runs in its
// scope (its listeners, timers, delayed calls and sound completions do), so callBack finds the module's own
// manager; a load opens a new scope, so it starts with an empty list, and ending the scope stops the
// module's sounds and drops its manager.
class SoundManager : public std::enable_shared_from_this<SoundManager> {
  protected:
    struct SingletonForcing {
        explicit SingletonForcing() = default;
    };

  public:
    // The manager of the module whose code runs now, made on first use (without a library, when the loader
    // has not started one: every playSound is then logged and silent).
    static SoundManager& callBack();
    // For the module loader, on every load: a fresh manager for the module's scope that plays from its
    // library. A manager the scope already had is stopped and dropped.
    static void startModule(runtime::ScopeId scope, std::shared_ptr<const SoundSource> library,
                            runtime::Mixer& mixer = runtime::mixer());

    SoundManager(SingletonForcing, std::shared_ptr<const SoundSource> library, runtime::Mixer& mixer,
                 bool writesDebugLines = true);
    virtual ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Does nothing while the same sound is listed: a playing sound is neither restarted nor doubled.
    void playSound(std::string_view linkName, bool loop = true);
    void removeAllSounds();
    // Stops and unlists every listed sound that is the same sound as cs.
    void removeFromArray(const CustomSound& cs);

    // The listed sounds, in the order they were started.
    const std::vector<std::shared_ptr<CustomSound>>& inGameSound() const { return _inGameSound; }
    runtime::Mixer& mixer() const { return *_mixer; }

  protected:
    // Stops and unlists everything without debug lines (a manager being replaced or ended).
    void stopQuietly();

  private:
    void debug(std::string_view line) const;
    std::string listedNames() const;
    static std::shared_ptr<SoundManager>& slotFor(runtime::ScopeId scope);
    static void endScope(runtime::ScopeId scope);

    std::shared_ptr<const SoundSource> _library;
    runtime::Mixer* _mixer;
    bool _writesDebugLines;
    std::vector<std::shared_ptr<CustomSound>> _inGameSound;
};

// The hub's manager: one for the app, writing no debug lines. The hub plays no sound through it.
class SoundManager_Main : public SoundManager {
  public:
    // Made on first use, without a library until the hub starts it with one.
    static SoundManager_Main& callBack();
    static void start(std::shared_ptr<const SoundSource> library, runtime::Mixer& mixer = runtime::mixer());
    SoundManager_Main(SingletonForcing, std::shared_ptr<const SoundSource> library, runtime::Mixer& mixer);
};

}  // namespace kit
