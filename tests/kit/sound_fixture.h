/*
 * Gives the kit tests a working sound set-up: a small library of generated sounds, a mixer driven
 * by the test clock, and a module scope with its own sound manager. Tests start sounds through the
 * manager, then follow them by name from its list to the channel. The helpers therefore see only
 * listed sounds.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kit/utils/sound_manager.h"
#include "kit/utils/sound_source.h"
#include "kit_fixture.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/scope.h"

// Sounds of a given length, by linkage name.
class MapSoundSource : public kit::SoundSource {
  public:
    void add(const std::string& name, double ms) {
        auto pcm = std::make_shared<runtime::PcmSound>();
        // Length becomes a sample count: 200 ms gives a fifth of SAMPLE_RATE.
        pcm->samples.assign(static_cast<std::size_t>(ms * runtime::SAMPLE_RATE / 1000), 1000);
        _sounds[name] = std::move(pcm);
    }
    std::shared_ptr<const runtime::PcmSound> findSound(std::string_view linkName) const override {
        auto it = _sounds.find(std::string(linkName));
        return it == _sounds.end() ? nullptr : it->second;
    }

  private:
    std::map<std::string, std::shared_ptr<const runtime::PcmSound>> _sounds;
};

// KitTest, with the test running as a loaded module: its own scope and a sound manager playing from a
// small library on a mixer of the test's clock.
class SoundKitTest : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        mixer = std::make_unique<runtime::Mixer>(runtime::clock());
        library->add("music", 1000);
        library->add("music2", 1500);
        library->add("fx", 200);
        library->add("tap", 100);
        scope = runtime::newScope();
        // The manager is started for the scope before the guard enters it, so code run by a test
        // finds it through callBack().
        kit::SoundManager::startModule(scope, library, *mixer);
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
    }
    // The reverse of SetUp: leave the scope, end it, detach the main manager, and only then
    // destroy the mixer they may use. The clock is reset last, by the base class.
    void TearDown() override {
        _inModule.reset();
        runtime::endScope(scope);
        kit::SoundManager_Main::start(nullptr);
        mixer.reset();
        KitTest::TearDown();
    }
    static kit::SoundManager& sounds() { return kit::SoundManager::callBack(); }
    // The listed sound of that name; null when it is not listed.
    static std::shared_ptr<kit::CustomSound> listed(std::string_view name) {
        for (auto& s : sounds().inGameSound())
            if (s->linkName() == name) return s;
        return nullptr;
    }
    static std::shared_ptr<runtime::SoundChannel> channelOf(std::string_view name) {
        auto s = listed(name);
        return s ? s->soundChannel() : nullptr;
    }
    // False both for an unlisted sound and for a listed one that has stopped.
    static bool isHeard(std::string_view name) {
        auto c = channelOf(name);
        return c && c->isPlaying();
    }
    static double positionOf(std::string_view name) {
        auto c = channelOf(name);
        // Here -1 means no channel, which keeps it apart from 0, the start of a sound.
        return c ? c->position() : -1;
    }

    std::unique_ptr<runtime::Mixer> mixer;
    std::shared_ptr<MapSoundSource> library = std::make_shared<MapSoundSource>();
    runtime::ScopeId scope = 0;

  private:
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};
