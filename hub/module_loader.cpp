/*
 * Carries one module from file to running document and back. load() opens a scope and starts the
 * read; onBytes() parses the library, finds the registry row, checks the art and runs the factory,
 * and any refusal goes through fail(). The state moves from Idle to Loading, then to Loaded or
 * Failed, and unload() ends it from there or earlier. A shared pointer must own the loader before
 * load() is called, since the read callbacks hold weak references.
 */
#include "hub/module_loader.h"

#include <filesystem>

#include "hub/module_table.h"
#include "kit/screens/part_names.h"
#include "platform/store_space.h"
#include "runtime/core/log.h"
#include "runtime/library/art_check.h"
#include "runtime/library/library.h"

namespace hub {

ModuleLoader::ModuleLoader(std::string title, const games::ModuleRegistry& registry)
    : _title(std::move(title)), _file(moduleFile(_title)), _registry(&registry) {
    setName("moduleLoader");
}

// Covers a loader dropped without unload(), which otherwise sets the scope to 0 so that it is not
// ended twice.
ModuleLoader::~ModuleLoader() {
    if (_scope != 0) runtime::endScope(_scope);
}

void ModuleLoader::load(OnLoaded onLoaded, OnFailed onFailed) {
    if (_state != State::Idle) {
        runtime::log("modules: " + _file + ": load: asked twice; ignored");
        return;
    }
    _state = State::Loading;
    _onLoaded = std::move(onLoaded);
    _onFailed = std::move(onFailed);
    _scope = runtime::newScope();
    platform::StoreSpace::bind(_scope, _title);
    std::weak_ptr<ModuleLoader> weak = std::static_pointer_cast<ModuleLoader>(shared_from_this());
    // Makes the new scope current, so the read started below belongs to the module and not to the
    // caller.
    runtime::ScopeGuard guard(_scope);
    _read = platform::Files::read(
        _file,
        [weak](std::string bytes) {
            if (auto self = weak.lock()) self->onBytes(std::move(bytes));
        },
        [weak](const std::string&) {
            if (auto self = weak.lock()) self->fail("cannot be read");
        });
}

void ModuleLoader::onBytes(std::string bytes) {
    // The read is over, so unload() must not cancel it. Bytes that come after an unload are
    // dropped by the state test.
    _read = 0;
    if (_state != State::Loading) return;
    // Shared art the library includes lies in the folders beside it; it is small and read at once.
    auto folder = platform::Files::root() / std::filesystem::path(_file).parent_path();
    auto library = runtime::Library::fromBytes(bytes, _file, nullptr, runtime::Library::folderReader(folder));
    if (!library) return fail("not a library");
    const games::ModuleRow* row = _registry->find(_title);
    if (!row || !row->isBuilt()) return fail("module \"" + _title + "\" is not built into the app");
    // A library that lacks what the module's code relies on would show broken screens: refuse it whole.
    if (auto missing = runtime::checkArt(*library, row->art.requirements); !missing.empty())
        return fail("lacks what the module needs (" + missing.front() +
                    (missing.size() > 1 ? ", and " + std::to_string(missing.size() - 1) + " more" : "") +
                    ")");
    const games::ModuleFactory& factory = row->factory;
    // Moved into the member before the factory runs, because the document is built from a
    // reference to it and needs it at a lasting address.
    _library = std::make_unique<runtime::Library>(std::move(*library));
    std::shared_ptr<runtime::DisplayObject> document = factory(*_library);
    // A second, non-owning view of the same object; _content keeps it alive.
    auto* module = dynamic_cast<games::GameModule*>(document.get());
    if (!module) return fail(document ? "the document class is not a game module" : "no document class made");
    _content = std::move(document);
    _content->setName(std::string(kit::part_names::DOCUMENT));
    _module = module;
    _state = State::Loaded;
    addChild(_content);
    // The callback may drop the owner's last reference to this loader. It is moved into a local
    // first, because an unload from inside it clears the member.
    auto keep = self();
    if (auto done = std::move(_onLoaded)) done(*this);
}

// The scope is left open here; unload() or the destructor ends it. The state is set before the
// callback runs, so the callback may unload the loader at once.
void ModuleLoader::fail(std::string_view what) {
    _read = 0;
    _library.reset();
    _state = State::Failed;
    _onLoaded = nullptr;
    runtime::log("modules: " + _file + ": " + std::string(what) + "; the chapter is not opened");
    auto keep = self();
    if (auto failed = std::move(_onFailed)) failed(*this);
}

void ModuleLoader::unload() {
    if (_state == State::Unloaded) return;
    // Removing children or ending the scope may release the last outside reference, so one is held
    // until the end.
    auto keep = self();
    _onLoaded = nullptr;
    _onFailed = nullptr;
    if (_read != 0) platform::Files::cancel(_read);
    _read = 0;
    // Off the display first, so the module's own teardown runs; ending the scope then stops what is left.
    removeChildren();
    if (_scope != 0) runtime::endScope(_scope);
    _scope = 0;
    _module = nullptr;
    // The document goes before the library it was built from.
    _content.reset();
    _library.reset();
    _state = State::Unloaded;
}

}  // namespace hub
