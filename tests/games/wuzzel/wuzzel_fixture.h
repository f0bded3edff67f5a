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
#include "games/wuzzel/level1.h"
#include "games/wuzzel/level2.h"
#include "games/wuzzel/wuzzel_module.h"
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

namespace wuzzel_test {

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
class WuzzelTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 24;
    using Screen = common::FlowMain::Screen;

    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        log = std::make_unique<testing::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "wuzzel-XXXXXX").string();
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
        host.hints = language.hints("WZL");
        host.texts = language.levelText();
        _art = readSourceFile("assets/Wuzzel.rlib");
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
        platform::StoreSpace::bind(scope, "Wuzzel");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(_art, "Wuzzel.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        document = wuzzel::createModule(*library);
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

    // Straight onto the play screen of a level (0-based), as a start from the level select does.
    void play(unsigned level) {
        load();
        main->vars().LEVEL = level;
        main->vars().INGAME_FROM = common::GameVariables::FROM_LEVEL_SELECTION;
        main->show(Screen::Game);
        requests.clear();
        log->clear();
    }

    template <class T>
    T* screenIs() const {
        return main ? dynamic_cast<T*>(main->currentScreen().get()) : nullptr;
    }
    // The shown screen's art; on the play screen, the level.
    runtime::DisplayObjectContainer* screenArt() const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    wuzzel::Level1* level1() const { return dynamic_cast<wuzzel::Level1*>(screenArt()); }
    wuzzel::Level2* level2() const { return dynamic_cast<wuzzel::Level2*>(screenArt()); }
    runtime::DisplayObject* part(std::string_view path) const {
        auto* art = screenArt();
        return art ? art->findByPath(path) : nullptr;
    }
    runtime::MovieClip* clip(std::string_view path) const {
        return dynamic_cast<runtime::MovieClip*>(part(path));
    }
    std::string text(std::string_view path) const {
        auto* field = dynamic_cast<runtime::TextField*>(part(path));
        return field ? field->text() : "<no field " + std::string(path) + ">";
    }
    int frameOf(std::string_view path) const {
        auto* c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    // The middle of the part on the stage.
    runtime::Point centre(std::string_view path) const {
        auto* o = part(path);
        if (!o) return {-1, -1};
        auto b = o->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(std::string_view path) {
        auto p = centre(path);
        ASSERT_GE(p.x, 0) << "no " << path;
        stage->press(p.x, p.y);
    }
    void release(std::string_view path) {
        auto p = centre(path);
        ASSERT_GE(p.x, 0) << "no " << path;
        stage->release(p.x, p.y);
    }
    void tap(std::string_view path) {
        press(path);
        release(path);
    }
    // One stroke: down on the first part, across, up on the second.
    void drag(std::string_view from, std::string_view to) {
        press(from);
        auto p = centre(to);
        stage->move(p.x, p.y);
        release(to);
    }
    void frames(int n) { runtime::clock().advance(n * FRAME_MS + 0.01); }
    void seconds(double s) { runtime::clock().advance(s * 1000); }

    // The one-shot and looped sounds started since the last clear, by the sound manager's own lines.
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (auto& line : log->lines())
            if (line.rfind("instance = ", 0) == 0) out.push_back(line.substr(11));
        return out;
    }
    bool played(std::string_view name) {
        for (auto& s : soundsPlayed())
            if (s == name) return true;
        return false;
    }
    std::string hintShown() const {
        auto* f = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
        return f ? f->text() : "<none>";
    }
    double panelX() const {
        auto* p = part("hint_btn.panel");
        return p ? p->x() : -1;
    }
    std::vector<std::string> events() const { return analytics->eventNames(); }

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
    std::string _art;
};

}  // namespace wuzzel_test
