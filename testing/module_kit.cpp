/*
 * Runs one game module without the hub around it, with the process-wide folders and services
 * replaced for the time. The constructor resets shared state, points the data and app folders at
 * temporary ones, starts a stage and picks the chapter. load() then drives a module loader until
 * its content is on that stage, and unload() takes it off again. Stage requests, achievements and
 * analytics events append to one trace, which keeps their relative order. The destructor puts back
 * the folders the constructor found, so two kits must not overlap.
 */
#include "testing/module_kit.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "games/registry/product_modules.h"
#include "games/timeline_shell/document_class.h"
#include "hub/language_file.h"
#include "hub/module_loader.h"
#include "hub/module_table.h"
#include "kit/utils/sound_manager.h"
#include "platform/data_dir.h"
#include "platform/files.h"
#include "platform/services.h"
#include "runtime/anim/tween.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/text/text_field.h"

namespace testing {

namespace {

const std::filesystem::path SOURCE = RUMBLETON_SOURCE_DIR;

// mkdtemp() writes the unique ending over the X's in the string's own buffer, so pattern holds the
// real name afterwards. Returns an empty path when there is no temporary folder or it can't be
// created.
std::filesystem::path makeTemporaryFolder(std::string_view kind) {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / ("rumbleton-" + std::string(kind) + "-XXXXXX")).string();
    if (ec || !mkdtemp(pattern.data())) return {};
    return pattern;
}

// A file that can't be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Analytics that also write their plain events into the kit's trace.
class TracingAnalytics : public ScriptedAnalytics {
  public:
    explicit TracingAnalytics(std::vector<std::string>& trace) : _trace(&trace) {}
    // Parameters follow the name in the container's order, so Name with key=value gives "event
    // Name key=value". The base class still gets the event for its own record.
    void logEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        std::string line = "event " + std::string(name);
        for (auto& [key, value] : params) line += " " + key + "=" + value;
        _trace->push_back(line);
        ScriptedAnalytics::logEvent(name, params);
    }

  private:
    std::vector<std::string>* _trace;
};

}  // namespace

// This clears the app's services too, so whoever installs services must do it after this call, as
// the ModuleKit constructor does.
void resetProcessState() {
    platform::Files::cancelAll();
    runtime::Tween::clearAll();
    kit::SoundManager_Main::start(nullptr);
    runtime::mixer().setVolume(1);
    platform::setAppServices({});
    timeline_shell::DocumentClass::sharedObjectData.reset();
    runtime::clock().reset();
}

std::vector<std::string> ModuleHost::getHints() {
    calls.push_back("getHints");
    return hints;
}

void ModuleHost::unlockAchievement(std::string_view key) {
    achievements.emplace_back(key);
    if (trace) trace->push_back("achievement " + std::string(key));
}

platform::XmlElement ModuleHost::getLevelText() {
    calls.push_back("getLevelText");
    return texts;
}

// The previous folders are read in the initialiser list, before the body replaces them; the
// destructor needs those values.
ModuleKit::ModuleKit(std::string_view title)
    : analytics(std::make_shared<TracingAnalytics>(trace)),
      _title(title),
      _registry(games::productModules()),
      _dataDir(makeTemporaryFolder("data")),
      _appDir(makeTemporaryFolder("app")),
      _previousDataDir(platform::dataDir()),
      _previousRoot(platform::Files::root()) {
    resetProcessState();
    host.trace = &trace;
    platform::setDataDir(_dataDir);
    platform::Files::setRoot(_appDir);
    platform::Services services;
    services.analytics = analytics;
    platform::setAppServices(services);
    _stage = std::make_shared<runtime::Stage>();
    _stage->setFrameRate(24);
    using namespace games::requests;
    for (const char* type :
         {SHOWBANNER, SHOWMINIBANNER, HIDEBANNER, HIDEMINIBANNER, CHECKINTERSTITIAL, SHOWMOREGAMES, RATEUS,
          HIDEYOYO, SHOWYOYO, ACHIEVEMENTS, HOME, LEVELCOMPLETED, "SHOWTOPBANNER", "RATEAPP"})
        _stage->addEventListener(type, runtime::Listener([this](runtime::Event& e) {
                                     // Counts only requests dispatched on the stage itself; one
                                     // that bubbles up from a child has another target and is left
                                     // out.
                                     if (e.target() != _stage.get()) return;
                                     _requests.push_back(e.type());
                                     trace.push_back("request " + e.type());
                                 }));
    _stage->start();
    useModule(title);
}

void ModuleKit::useModule(std::string_view title) {
    // The loaded module belongs to the old title, so it goes before the title and the library
    // change under it.
    unload();
    _title = title;
    useShippedLibrary();
    auto language =
        hub::LanguageFile::fromBytes(readFile(SOURCE / "localization" / "lang_en.xml"), "lang_en.xml");
    const games::ModuleRow* r = _registry.find(_title);
    // A title the registry doesn't know gets no hints.
    host.hints = r ? language.hints(r->code) : std::vector<std::string>{};
    host.texts = language.levelText();
}

// The module goes first, while its stage and folders still exist. The folders are deleted last,
// once the process points elsewhere. remove_all() deletes symbolic links without following them,
// so the shipped assets linked into the app folder survive.
ModuleKit::~ModuleKit() {
    unload();
    _stage->stop();
    _stage->removeChildren();
    _stage.reset();
    resetProcessState();
    platform::setDataDir(_previousDataDir);
    platform::Files::setRoot(_previousRoot);
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
    std::filesystem::remove_all(_appDir, ec);
}

void ModuleKit::useShippedLibrary() {
    std::error_code ec;
    // The old entry must go first, as a link can't be created over an existing name.
    std::filesystem::remove_all(_appDir / "assets", ec);
    std::filesystem::create_directory_symlink(SOURCE / "assets", _appDir / "assets", ec);
}

// Replaces the link to the shipped assets with a real folder. Were the link left in place, writing
// a file below assets would change the source tree. Only the shipped subfolders are linked in;
// files lying directly in the shipped assets folder are not.
void ModuleKit::useLibrary(std::string_view text) {
    std::error_code ec;
    std::filesystem::remove_all(_appDir / "assets", ec);
    std::filesystem::create_directories(_appDir / "assets", ec);
    // Whatever the library includes from the shipped folders stays reachable.
    for (const auto& entry : std::filesystem::directory_iterator(SOURCE / "assets", ec))
        if (entry.is_directory())
            std::filesystem::create_directory_symlink(entry.path(),
                                                      _appDir / "assets" / entry.path().filename(), ec);
    std::ofstream(_appDir / hub::moduleFile(_title), std::ios::binary) << text;
}

// Changes the kit's own registry under the current title. The factory stays with that title when
// useModule() moves on to another.
void ModuleKit::useFactory(games::ModuleFactory factory) {
    _registry.setFactory(_title, std::move(factory));
}

// The callback hands over the host before adding the loader to the stage, so the module has it by
// the time it is displayed. After a failed load no module scope is entered.
bool ModuleKit::load(bool withHost) {
    unload();
    _loader = std::make_shared<hub::ModuleLoader>(_title, _registry);
    bool done = false;
    _loader->load([this, withHost, &done](hub::ModuleLoader& loader) {
        done = true;
        if (withHost)
            if (auto* module = loader.module()) module->setPackageClass(&host);
        _stage->addChild(_loader);
    });
    // The read completes on the clock; the module is on the stage before any time passes.
    for (int i = 0; i < 1000 && _loader->state() == hub::ModuleLoader::State::Loading; ++i)
        runtime::clock().runDue();
    if (!done || !_loader->isLoaded()) return false;
    _inModule = std::make_unique<runtime::ScopeGuard>(_loader->scope());
    return true;
}

// Leaves the module's scope before the loader ends it. The move empties _loader, so document()
// already gives null and a nested unload() does nothing while the local pointer keeps the loader
// alive until it is off the stage.
void ModuleKit::unload() {
    if (!_loader) return;
    _inModule.reset();
    auto loader = std::move(_loader);
    loader->unload();
    if (auto* parent = loader->parent()) parent->removeChild(loader.get());
}

runtime::DisplayObject* ModuleKit::document() const {
    return _loader ? _loader->content() : nullptr;
}

runtime::Library* ModuleKit::library() const {
    return _loader ? _loader->library() : nullptr;
}

std::shared_ptr<runtime::DisplayObject> ModuleKit::documentShared() const {
    auto* d = document();
    return d ? d->self() : nullptr;
}

runtime::DisplayObject* ModuleKit::find(std::string_view path, const runtime::DisplayObject* root) const {
    if (!root) root = document();
    auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(root);
    return c ? c->findByPath(path) : nullptr;
}

std::string ModuleKit::text(std::string_view path, const runtime::DisplayObject* root) const {
    auto* field = dynamic_cast<runtime::TextField*>(find(path, root));
    return field ? field->text() : "<no field " + std::string(path) + ">";
}

// True means only that the object exists: hit testing may give the press to something lying over
// it. For bounds at x 100 and width 50 the press lands at x 125.
bool ModuleKit::tap(runtime::DisplayObject* object) {
    if (!object) return false;
    // Holds the object in case a press handler removes it from the stage.
    auto keep = object->self();
    auto b = object->getBounds(nullptr);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    _stage->press(x, y);
    _stage->release(x, y);
    return true;
}

// The extra 0.01 ms keeps rounding in the product from leaving the last frame just short of due: 3
// frames advance 125.01 ms.
void ModuleKit::frames(int n) {
    runtime::clock().advance(n * FRAME_MS + 0.01);
}

void ModuleKit::seconds(double s) {
    runtime::clock().advance(s * 1000);
}

// Empties the request list only; the trace keeps its "request" lines.
std::vector<std::string> ModuleKit::takeRequests() {
    return std::exchange(_requests, {});
}

}  // namespace testing
