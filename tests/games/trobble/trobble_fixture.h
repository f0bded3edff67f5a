#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/prank_level.h"
#include "games/module/game_module.h"
#include "games/trobble/trobble_module.h"
#include "hub/language_file.h"
#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "placeholder_library.h"
#include "platform/data_dir.h"
#include "platform/local_store.h"
#include "platform/services.h"
#include "platform/store_space.h"
#include "runtime/anim/tween.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "testing/log_capture.h"
#include "testing/scripted_analytics.h"

// The hub's side of the contract, as a test sees it: the English hints and level texts, and the keys
// handed on for unlocking.
class FakeHost : public games::PackageHost {
  public:
    std::vector<std::string> hints;
    platform::XmlElement texts;
    std::vector<std::string> achievements;
    int hintCalls = 0;
    int textCalls = 0;
    std::vector<std::string> calls;

    std::vector<std::string> getHints() override {
        calls.push_back("getHints");
        return hints;
    }
    platform::XmlElement getLevelText() override {
        calls.push_back("getLevelText");
        return texts;
    }
    void unlockAchievement(std::string_view key) override { achievements.emplace_back(key); }
};

inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The module as the hub runs it: its own scope bound to its store folder, a sound manager playing from
// its library, analytics through the app's services, on a started stage at the game frame rate. Time is
// the runtime clock, advanced by hand.
class TrobbleTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 24;

    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        log = std::make_unique<testing::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "trobble-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        _previousDataDir = platform::dataDir();
        platform::setDataDir(dataDir);
        analytics = std::make_shared<testing::ScriptedAnalytics>();
        platform::Services services;
        services.analytics = analytics;
        platform::setAppServices(services);
        stage = std::make_shared<runtime::Stage>();
        stage->setFrameRate(24);
        using namespace games::requests;
        for (const char* type :
             {SHOWBANNER, SHOWMINIBANNER, HIDEBANNER, HIDEMINIBANNER, CHECKINTERSTITIAL, SHOWMOREGAMES,
              RATEUS, HIDEYOYO, SHOWYOYO, ACHIEVEMENTS, HOME, LEVELCOMPLETED})
            stage->addEventListener(type, runtime::Listener([this](runtime::Event& e) {
                                        if (e.target() == stage.get()) requests.push_back(e.type());
                                    }));
        stage->start();
        auto language =
            hub::LanguageFile::fromBytes(readSourceFile("localization/lang_en.xml"), "lang_en.xml");
        host.hints = language.hints("TRB");
        host.texts = language.levelText();
    }

    void TearDown() override {
        unload();
        stage->stop();
        stage.reset();
        kit::SoundManager_Main::start(nullptr);
        platform::setAppServices({});
        runtime::Tween::clearAll();
        runtime::clock().reset();
        platform::setDataDir(_previousDataDir);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        EXPECT_TRUE(log->unexpectedErrors().empty()) << log->unexpectedErrors().front();
        log.reset();
    }

    // Loads the module afresh (a new scope, library and document) and puts it on the stage.
    // With shippedArt, on assets/Trobble.rlib instead of the placeholder library.
    void load(bool withHost = true, bool shippedArt = false) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Trobble");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(
            shippedArt ? readSourceFile("assets/Trobble.rlib") : placeholder::libraryText(), "Trobble.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        document = trobble::createModule(*library);
        main = std::dynamic_pointer_cast<common::FlowMain>(document);
        ASSERT_TRUE(main);
        if (withHost) main->setPackageClass(&host);
        stage->addChild(document);
    }

    // The hub's unload: off the stage, then everything the module started ends with its scope.
    void unload() {
        if (!scope) return;
        if (document) stage->removeChild(document.get());
        main.reset();
        document.reset();
        _inModule.reset();
        runtime::endScope(scope);
        platform::StoreSpace::unbind(scope);
        library.reset();
        scope = 0;
    }

    runtime::DisplayObject* find(std::string_view path) const {
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(document.get());
        return c ? c->findByPath(path) : nullptr;
    }
    // The shown screen's art, or the level on the play screen.
    runtime::DisplayObjectContainer* screenArt() const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    common::PrankLevel* level() const { return dynamic_cast<common::PrankLevel*>(screenArt()); }
    template <class T>
    T* screenIs() const {
        return main ? dynamic_cast<T*>(main->currentScreen().get()) : nullptr;
    }
    runtime::DisplayObject* part(std::string_view path) const {
        auto* art = screenArt();
        return art ? art->findByPath(path) : nullptr;
    }
    std::string text(std::string_view path) const {
        auto* field = dynamic_cast<runtime::TextField*>(part(path));
        return field ? field->text() : "<no field " + std::string(path) + ">";
    }
    runtime::MovieClip* clip(std::string_view path) const {
        return dynamic_cast<runtime::MovieClip*>(part(path));
    }

    // Press and release at the middle of the part of the shown screen, through the stage's hit testing.
    void tap(std::string_view path) {
        auto* o = part(path);
        ASSERT_NE(o, nullptr) << "no " << path;
        auto b = o->getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage->press(x, y);
        stage->release(x, y);
    }
    void frames(int n) { runtime::clock().advance(n * FRAME_MS + 0.01); }
    void seconds(double s) { runtime::clock().advance(s * 1000); }
    // Advances until the level's clip shows the end label of the prank under way, or the frames run out.
    bool playToEnd(int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            auto* l = level();
            if (!l) return true;
            int before = l->eventID;
            frames(1);
            if (level() != l || l->eventID != before) return true;
        }
        return false;
    }
    std::vector<std::string> takeRequests() { return std::exchange(requests, {}); }

    // Plays the shown level's pranks in order at a steady pace; stops before the last second tap when
    // holdLast is set.
    void playLevel(bool holdLast = false) {
        auto* l = level();
        ASSERT_NE(l, nullptr);
        int count = 5;
        for (int k = 1; k <= count; ++k) {
            l = level();
            ASSERT_NE(l, nullptr) << "prank " << k;
            auto row = l->eventID;
            ASSERT_EQ(row, k);
            frames(20);
            tapRow(k, true);
            frames(5);
            if (holdLast && k == count) return;
            tapRow(k, false);
            ASSERT_TRUE(playToEnd()) << "prank " << k << " did not end";
        }
    }
    void tapRow(int k, bool first);

    std::unique_ptr<testing::LogCapture> log;
    std::filesystem::path dataDir;
    std::shared_ptr<testing::ScriptedAnalytics> analytics;
    std::shared_ptr<runtime::Stage> stage;
    std::vector<std::string> requests;
    FakeHost host;
    runtime::ScopeId scope = 0;
    std::unique_ptr<runtime::Library> library;
    std::shared_ptr<runtime::DisplayObject> document;
    std::shared_ptr<common::FlowMain> main;

  private:
    std::filesystem::path _previousDataDir;
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};

#include "games/trobble/prank_tables.h"

inline void TrobbleTest::tapRow(int k, bool first) {
    auto level = main->vars().LEVEL;
    const auto& row = trobble::pranksOf(static_cast<int>(level))[k - 1];
    tap(first ? row.firstTap : row.secondTap);
}
