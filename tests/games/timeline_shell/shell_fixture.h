#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/kelbrin/kelbrin_settings.h"
#include "games/module/game_module.h"
#include "games/plimbo/plimbo_settings.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/game_obj.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "kit/utils/sound_manager.h"
#include "platform/local_store.h"
#include "platform/services.h"
#include "platform/store_space.h"
#include "platform/value.h"
#include "platform/xml_document.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "testing/log_capture.h"
#include "testing/scripted_analytics.h"
#include "tests/platform/platform_test_support.h"

namespace shell_test {

// The shell as the two games set it up.
inline const timeline_shell::ShellConfig& PLIMBO = plimbo::SHELL;
inline const timeline_shell::ShellConfig& KELBRIN = kelbrin::SHELL;

using timeline_shell::DocumentClass;
using timeline_shell::GameObj;
using timeline_shell::ShellConfig;

// Everything the module does that the outside sees, in one order: stage requests, achievements handed to
// the host, analytics events and the game timeline's frames.
using Trace = std::vector<std::string>;

// A game timeline as small as the shell needs: its frames record what started them.
class TestGame : public timeline_shell::GameTimeline {
  public:
    explicit TestGame(Trace& trace) : _trace(&trace) {
        addFrameScript(1, [this] {
            titleText = DocumentClass::levelText('A');
            titleHints = DocumentClass::hints.size();
        });
        addFrameScript(2, [this] {
            std::string from = DocumentClass::cameFrom ? " from " + *DocumentClass::cameFrom : "";
            _trace->push_back("game " + std::to_string(level) + from);
        });
        addFrameScript(5, [this] { _trace->push_back("instruction"); });
    }
    std::string titleText;
    std::size_t titleHints = 0;

  private:
    Trace* _trace;
};

// The frames the shell moves the game timeline to; every one stops.
inline constexpr const char* TEST_GAME = R"({
  "frames": 5, "labels": {"game": 2, "next": 3, "gameOver": 4, "instruction": 5}, "stops": [1, 2, 3, 4, 5],
  "layers": [[{"place": {"rect": [0, 0, 1280, 720], "fill": "#336699"}}]]
})";

inline std::string readFile(const std::filesystem::path& path) {
    return platform_test::TempDir::readFile(path);
}

inline std::string moduleName(const ShellConfig& config) {
    return &config == &PLIMBO ? "Plimbo" : "Kelbrin";
}

// The module's shell art from assets/, with the test game timeline and a game sound beside it.
inline std::string libraryText(const ShellConfig& config) {
    auto art = platform::Value::parse(readFile(std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" /
                                               "timeline_shell" / (moduleName(config) + "_shell.json")));
    if (!art) return {};
    (*art)["symbols"]["mc_game_1"] = *platform::Value::parse(TEST_GAME);
    (*art)["sounds"]["GameSound"] =
        *platform::Value::parse(R"({"parts": [{"kind": "tone", "pitch": "A4", "durationMs": 5000}]})");
    return art->serialize();
}

class ScriptedHost : public games::PackageHost {
  public:
    explicit ScriptedHost(Trace& trace) : _trace(&trace) {
        auto doc = platform::XmlDocument::fromBytes(
            R"(<Record><Row A="PLAY" B="CHOOSE A LEVEL" D="LEVEL COMPLETE" E="Rate&#xD;Us!" F="GAME OVER"/></Record>)",
            "texts.xml");
        if (doc) _texts = doc->root();
    }
    std::vector<std::string> getHints() override {
        calls.push_back("getHints");
        return {"Prankster + Fuel Can", "Prankster + Girl"};
    }
    platform::XmlElement getLevelText() override {
        calls.push_back("getLevelText");
        return _texts;
    }
    void unlockAchievement(std::string_view key) override {
        _trace->push_back("achievement " + std::string(key));
    }
    std::vector<std::string> calls;

  private:
    Trace* _trace;
    platform::XmlElement _texts;
};

class AnalyticsToTrace : public testing::ScriptedAnalytics {
  public:
    explicit AnalyticsToTrace(Trace& trace) : _trace(&trace) {}
    void logEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        _trace->push_back("event " + std::string(name));
        ScriptedAnalytics::logEvent(name, params);
    }

  private:
    Trace* _trace;
};

// A stage at 24 frames per second that is ticked by hand, a data folder of its own, and a loader that
// loads the shell as a module would be loaded: in a scope of its own with its store folder and sounds.
class ShellFixture : public ::testing::Test {
  protected:
    static constexpr const char* REQUESTS[] = {games::requests::SHOWBANNER,
                                               games::requests::SHOWMINIBANNER,
                                               games::requests::HIDEBANNER,
                                               games::requests::HIDEMINIBANNER,
                                               games::requests::CHECKINTERSTITIAL,
                                               games::requests::SHOWMOREGAMES,
                                               games::requests::RATEUS,
                                               games::requests::HIDEYOYO,
                                               games::requests::SHOWYOYO,
                                               games::requests::ACHIEVEMENTS,
                                               games::requests::HOME,
                                               games::requests::LEVELCOMPLETED};

    ShellFixture() {
        runtime::clock().reset();
        stage = std::make_shared<runtime::Stage>();
        for (const char* name : REQUESTS)
            stage->addEventListener(name, runtime::Listener([this, name](runtime::Event&) {
                                        trace.push_back(std::string("request ") + name);
                                    }));
        platform::Services services;
        services.analytics = analytics;
        platform::setAppServices(services);
    }
    ~ShellFixture() override {
        unload();
        DocumentClass::sharedObjectData.reset();
        platform::setAppServices({});
        runtime::clock().reset();
        for (auto& line : log.unexpectedErrors()) ADD_FAILURE() << "unexpected log line: " << line;
    }

    // Loads the module afresh; with host, the hub's part of a finished load runs before the shell's.
    DocumentClass& load(const ShellConfig& config, bool withHost = true) {
        unload();
        module = &config;
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, moduleName(config));
        // The test goes on as the module's code: its sounds and listeners are the module's.
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        runtime::Library* library = cachedLibrary(config);
        EXPECT_NE(library, nullptr);
        if (!library) return *document;
        library->classes().bind("mc_game_1", [this] { return std::make_shared<TestGame>(trace); });
        document = timeline_shell::createDocument(*library, config);
        EXPECT_TRUE(document);
        if (withHost) document->setPackageClass(&host);
        stage->addChild(document);
        runtime::clock().runDue();
        return *document;
    }
    // Rendering the music takes a while, so each module's library is read once for all the tests; every
    // load binds its classes again.
    static runtime::Library* cachedLibrary(const ShellConfig& config) {
        static std::map<const ShellConfig*, std::optional<runtime::Library>> cache;
        auto& slot = cache[&config];
        if (!slot) slot = runtime::Library::fromBytes(libraryText(config), moduleName(config) + "_test.rlib");
        return slot ? &*slot : nullptr;
    }
    void unload() {
        if (!document) return;
        stage->removeChild(document.get());
        document.reset();
        _inModule.reset();
        runtime::endScope(scope);
        scope = 0;
    }

    // What the game timeline does when its last prank ends, or when its clock has run out and the delay
    // is over.
    void win(int level) {
        game()->gotoAndStop("next");
        document->doLevelWin(0, level);
    }
    void lose(int level) {
        game()->gotoAndStop("gameOver");
        document->doGameOver("gameOver", level <= 2, 3, level);
        frames(72);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->frameTick();
    }
    // A press and release on the middle of the object, where a player's finger would land.
    void tap(runtime::DisplayObject* object) {
        ASSERT_NE(object, nullptr);
        auto bounds = object->getBounds(nullptr);
        double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        stage->press(x, y);
        stage->release(x, y);
    }
    void tap(runtime::DisplayObjectContainer* overlay, std::string_view button) {
        ASSERT_NE(overlay, nullptr);
        tap(overlay->findByPath(button));
    }

    TestGame* game() const { return document ? dynamic_cast<TestGame*>(document->game_mc()) : nullptr; }
    std::string text(runtime::DisplayObjectContainer* in, std::string_view path) const {
        auto* field = in ? dynamic_cast<runtime::TextField*>(in->findByPath(path)) : nullptr;
        return field ? field->text() : "<none>";
    }
    std::vector<std::string> listedSounds() {
        std::vector<std::string> names;
        for (auto& s : kit::SoundManager::callBack().inGameSound()) names.push_back(s->linkName());
        return names;
    }
    std::filesystem::path storeFile() const {
        return platform::StoreSpace::folderOf(moduleName(*module)) /
               (std::string(module->storeName) + ".json");
    }
    std::filesystem::path storeFile(const ShellConfig& config) const {
        return platform::StoreSpace::folderOf(moduleName(config)) / (std::string(config.storeName) + ".json");
    }
    platform::Value storedData() const {
        auto v = platform::Value::parse(readFile(storeFile()));
        return v ? *v : platform::Value();
    }
    void writeStore(const ShellConfig& config, std::string_view json) const {
        std::filesystem::create_directories(storeFile(config).parent_path());
        std::ofstream(storeFile(config), std::ios::binary) << json;
    }
    Trace takeTrace() {
        Trace t;
        t.swap(trace);
        return t;
    }

    testing::LogCapture log;
    platform_test::TempDataDir dataDir;
    Trace trace;
    ScriptedHost host{trace};
    std::shared_ptr<AnalyticsToTrace> analytics = std::make_shared<AnalyticsToTrace>(trace);
    std::shared_ptr<runtime::Stage> stage;
    const ShellConfig* module = nullptr;
    runtime::ScopeId scope = 0;
    std::shared_ptr<DocumentClass> document;

  private:
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};

}  // namespace shell_test
