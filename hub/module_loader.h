#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "games/module/game_module.h"
#include "games/module/module_registry.h"
#include "platform/files.h"
#include "runtime/core/scope.h"
#include "runtime/display/sprite.h"

namespace runtime {
class Library;
}

namespace hub {

// Loads one game module and holds it while it plays. Each load runs in a scope of its own, bound to the
// module's store folder, so that everything the module starts (timers, tweens, sounds, frame scripts,
// listeners, reads) can be ended together, and the module's document is made by its factory from a
// library read afresh, so nothing in memory survives from an earlier load.
class ModuleLoader : public runtime::Sprite {
  public:
    enum class State { Idle, Loading, Loaded, Failed, Unloaded };
    // Runs in the module's scope once the document exists; it is a child of the loader, not yet on the
    // stage. Not called when the load fails or the loader is unloaded first.
    using OnLoaded = std::function<void(ModuleLoader& loader)>;
    // Runs once when the load fails, after its one log line; not when the loader is unloaded first.
    using OnFailed = std::function<void(ModuleLoader& loader)>;

    ModuleLoader(std::string title, const games::ModuleRegistry& registry);
    ~ModuleLoader() override;

    // Once: reads the module's library file from the app's folder. A missing or malformed file, one that
    // lacks what the module's art table names, an unknown title or a factory that makes nothing fails the
    // load with one log line.
    void load(OnLoaded onLoaded, OnFailed onFailed = nullptr);
    // Takes the module off the display, ends everything it started and drops it whole. Also stops a load
    // under way. The loader stays empty for good.
    void unload();

    State state() const { return _state; }
    bool isLoaded() const { return _state == State::Loaded; }
    const std::string& title() const { return _title; }
    runtime::ScopeId scope() const { return _scope; }
    // Null unless loaded.
    runtime::DisplayObject* content() const { return _content.get(); }
    games::GameModule* module() const { return _module; }
    runtime::Library* library() const { return _content ? _library.get() : nullptr; }

  private:
    void onBytes(std::string bytes);
    void fail(std::string_view what);

    std::string _title;
    std::string _file;
    const games::ModuleRegistry* _registry;
    State _state = State::Idle;
    runtime::ScopeId _scope = 0;
    platform::FileReadId _read = 0;
    std::unique_ptr<runtime::Library> _library;
    std::shared_ptr<runtime::DisplayObject> _content;
    games::GameModule* _module = nullptr;
    OnLoaded _onLoaded;
    OnFailed _onFailed;
};

}  // namespace hub
