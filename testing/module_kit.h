#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/module/game_module.h"
#include "games/module/module_registry.h"
#include "platform/xml_document.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"
#include "testing/log_capture.h"
#include "testing/scripted_analytics.h"

namespace hub {
class ModuleLoader;
}
namespace runtime {
class Library;
}

namespace testing {

// Puts back every process-wide value a module or a test may have changed: the clock, tweens, the sound
// manager and the player's volume, the app's services, the file reads under way and the shell's shared
// store. Call it between two loads in one test, too.
void resetProcessState();

// The hub's side of the contract for one chapter: the shipped English hints and level texts of its code,
// and a record of what the module asked of it.
class ModuleHost : public games::PackageHost {
  public:
    std::vector<std::string> hints;
    platform::XmlElement texts;
    std::vector<std::string> achievements;
    // "getHints", "getLevelText" in the order the module called them.
    std::vector<std::string> calls;

    std::vector<std::string> getHints() override;
    platform::XmlElement getLevelText() override;
    void unlockAchievement(std::string_view key) override;

    // Where "achievement KEY" lines go as well; none when null.
    std::vector<std::string>* trace = nullptr;
};

// One game module under test, loaded as the hub loads it: through the hub's module loader, from a
// temporary app folder holding the module's library, in a scope bound to the module's store folder under
// a temporary data folder, on a started stage at the games' 24 frames a second, with analytics through
// the app's services. Stage requests and analytics are recorded. Time is the runtime clock, moved by
// frames() and seconds(). One kit at a time: the runtime is one per process.
class ModuleKit {
  public:
    static constexpr double FRAME_MS = 1000.0 / 24;

    // The chapter of that title in the product's registry; its library is the shipped one until
    // useLibrary() says otherwise.
    explicit ModuleKit(std::string_view title);
    ~ModuleKit();
    ModuleKit(const ModuleKit&) = delete;
    ModuleKit& operator=(const ModuleKit&) = delete;

    // The chapter of that title is the one the next load loads, in the same app and data folders as the
    // last, so two modules' stores lie side by side as in the app. Its library is the shipped one and the
    // host has its hints.
    void useModule(std::string_view title);
    // The library the next load reads instead of the shipped one.
    void useLibrary(std::string_view text);
    void useShippedLibrary();
    // A stand-in for the module's factory (a test game bound into the shell, say).
    void useFactory(games::ModuleFactory factory);

    // Loads the module afresh; with a host it is handed the host first, then it goes on the stage.
    // False, with the loader's log line, when the load fails. Until the unload the test runs in the
    // module's scope, so it reaches the module's sound manager and stores as the module's code does.
    bool load(bool withHost = true);
    // The hub's unload: off the stage, and everything the module started ends with its scope.
    void unload();

    runtime::Stage& stage() { return *_stage; }
    runtime::DisplayObject* document() const;
    template <class T>
    T* documentAs() const {
        return dynamic_cast<T*>(document());
    }
    std::shared_ptr<runtime::DisplayObject> documentShared() const;
    const games::ModuleRow& row() const { return *_registry.find(_title); }

    // An object by instance path below root (the document when null); null when there is none.
    runtime::DisplayObject* find(std::string_view path, const runtime::DisplayObject* root = nullptr) const;
    // The text of a text field by path; a "<no field ...>" marker when there is none.
    std::string text(std::string_view path, const runtime::DisplayObject* root = nullptr) const;
    // Press and release at the middle of the object, through the stage's hit testing. False when it is
    // missing.
    bool tap(runtime::DisplayObject* object);
    bool tap(std::string_view path, const runtime::DisplayObject* root = nullptr) {
        return tap(find(path, root));
    }

    void frames(int n);
    void seconds(double s);

    // The stage requests dispatched on the stage since the last call, in order.
    std::vector<std::string> takeRequests();
    std::vector<std::string>& requests() { return _requests; }
    // The module's library as loaded; null unless loaded.
    runtime::Library* library() const;

    // Stage requests, achievements handed to the host and analytics events in the order they happened:
    // "request SHOWBANNER", "achievement ACH_4", "event Name key=value".
    std::vector<std::string> trace;
    ModuleHost host;
    std::shared_ptr<ScriptedAnalytics> analytics;
    LogCapture log;
    const std::filesystem::path& dataDir() const { return _dataDir; }
    const std::filesystem::path& appDir() const { return _appDir; }

  private:
    std::string _title;
    games::ModuleRegistry _registry;
    std::filesystem::path _dataDir;
    std::filesystem::path _appDir;
    std::filesystem::path _previousDataDir;
    std::filesystem::path _previousRoot;
    std::shared_ptr<runtime::Stage> _stage;
    std::shared_ptr<hub::ModuleLoader> _loader;
    std::unique_ptr<runtime::ScopeGuard> _inModule;
    std::vector<std::string> _requests;
};

}  // namespace testing
