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
#include "games/common/flow_screens.h"
#include "games/module/game_module.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_screen.h"
#include "games/tombrel/tombrel_module.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "platform/data_dir.h"
#include "platform/local_store.h"
#include "platform/services.h"
#include "platform/store_space.h"
#include "runtime/anim/tween.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "testing/log_capture.h"
#include "testing/scripted_analytics.h"

namespace tombrel_test {

inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The hub's side of the contract: the English hints and level texts, and the keys handed on.
class FakeHost : public games::PackageHost {
  public:
    std::vector<std::string> hints;
    platform::XmlElement texts;
    std::vector<std::string> achievements;

    std::vector<std::string> getHints() override { return hints; }
    platform::XmlElement getLevelText() override { return texts; }
    void unlockAchievement(std::string_view key) override { achievements.emplace_back(key); }
};

// The module as the hub runs it, on the shipped art: its own scope bound to its store folder, analytics
// through the app's services, on a started stage at the game frame rate. Time is the runtime clock.
class TombrelTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 24;

    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        log = std::make_unique<testing::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "tombrel-XXXXXX").string();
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
        host.hints = language.hints("TMB");
        host.texts = language.levelText();
        _art = readSourceFile("assets/Tombrel.rlib");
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
    void load(bool withHost = true) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Tombrel");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(_art, "Tombrel.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        document = tombrel::createModule(*library);
        main = std::dynamic_pointer_cast<common::FlowMain>(document);
        ASSERT_TRUE(main);
        if (withHost) main->setPackageClass(&host);
        stage->addChild(document);
    }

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

    template <class T>
    T* screenIs() const {
        return main ? dynamic_cast<T*>(main->currentScreen().get()) : nullptr;
    }
    tombrel::GameScreen* game() const { return screenIs<tombrel::GameScreen>(); }
    // The shown screen's art; on the play screen, the scene.
    runtime::DisplayObjectContainer* screenArt() const {
        if (auto* g = game()) return g->levelUI();
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    runtime::DisplayObject* part(std::string_view path) const {
        auto* art = screenArt();
        return art ? art->findByPath(path) : nullptr;
    }
    std::string text(std::string_view path) const {
        auto* field = dynamic_cast<runtime::TextField*>(part(path));
        return field ? field->text() : "<no field " + std::string(path) + ">";
    }
    std::string hudText(std::string_view path) const {
        auto* hud = game() ? game()->hud() : nullptr;
        auto* field = hud ? dynamic_cast<runtime::TextField*>(hud->findByPath(path)) : nullptr;
        return field ? field->text() : "<no field " + std::string(path) + ">";
    }
    runtime::DisplayObject* hudPart(std::string_view path) const {
        auto* hud = game() ? game()->hud() : nullptr;
        return hud ? hud->findByPath(path) : nullptr;
    }

    // The middle of the object, through the stage's hit testing.
    runtime::Point middleOf(const runtime::DisplayObject& o) const {
        auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(std::string_view path) {
        auto* o = part(path);
        ASSERT_NE(o, nullptr) << "no " << path;
        auto p = middleOf(*o);
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    void tapHint() {
        auto* o = hudPart("hint_btn.mc");
        ASSERT_NE(o, nullptr);
        auto p = middleOf(*o);
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    // A finger going down on the middle of the scene's object (the play screen reacts to the press), then
    // up again a moment later.
    void press(std::string_view name) {
        auto* o = part(name);
        ASSERT_NE(o, nullptr) << "no " << name << " on the scene's frame";
        auto p = middleOf(*o);
        auto* hit = stage->hitTarget(p.x, p.y);
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o);
        ASSERT_TRUE(hit == o || (c && hit && c->contains(hit)))
            << name << " at " << p.x << "," << p.y << " is covered by " << (hit ? hit->path() : "nothing");
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    void frames(int n) { runtime::clock().advance(n * FRAME_MS + 0.01); }
    void seconds(double s) { runtime::clock().advance(s * 1000); }

    const tombrel::EventPair& pair(int prank) const {
        return tombrel::eventsOf(main->vars().LEVEL)[static_cast<std::size_t>(prank)];
    }
    // Frames until the shown prank ends (the play screen moves on or leaves); false when it never does.
    bool playToEnd(int maxFrames = 500) {
        auto* g = game();
        int before = g ? g->currentEvent() : -1;
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            if (game() != g || g->currentEvent() != before) return true;
        }
        return false;
    }
    // The shown level's pranks in hint order at a steady pace; stops before the last second press when
    // holdLast is set.
    void playLevel(bool holdLast = false) {
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            ASSERT_NE(game(), nullptr);
            ASSERT_EQ(game()->currentEvent(), k);
            frames(12);
            press(pair(k).first);
            frames(6);
            if (holdLast && k == 4) return;
            press(pair(k).second);
            ASSERT_TRUE(playToEnd()) << "prank " << k + 1 << " did not end";
        }
    }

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
    std::string _art;
    std::filesystem::path _previousDataDir;
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};

}  // namespace tombrel_test
