#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/fendrak/fendrak_module.h"
#include "games/module/game_module.h"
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

namespace fendraktest {

class FakeHost : public games::PackageHost {
  public:
    std::vector<std::string> hints;
    platform::XmlElement texts;
    std::vector<std::string> achievements;

    std::vector<std::string> getHints() override { return hints; }
    platform::XmlElement getLevelText() override { return texts; }
    void unlockAchievement(std::string_view key) override { achievements.emplace_back(key); }
};

inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plain screens of boxes and empty fields, levels that are bare clips, every sound a short tone. For the
// flow's tests, which must not depend on the drawn art.
namespace placeholder {

inline std::string text(const std::string& name, int x, int y, int w = 200, int h = 40) {
    return "{\"text\": \"\", \"name\": \"" + name + "\", \"box\": [" + std::to_string(x) + ", " +
           std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
inline std::string button(const std::string& name, int x, int y, const std::string& symbol = "Button") {
    return "{\"use\": \"" + symbol + "\", \"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + "}";
}
inline std::string libraryText() {
    std::string s = "{\"symbols\": {";
    s += "\"Button\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}], ";
    s += "\"Button_play_txt\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}, " +
         text("play_txt", 0, 0, 120, 60) + "], ";
    s += "\"Button_ru_txt\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}, " +
         text("ru_txt", 0, 0, 120, 60) + "], ";
    s += "\"LevelButton\": {\"frames\": 2, \"layers\": [[{\"frame\": 1, \"place\": {\"rect\": [0, 0, 100, "
         "100], \"fill\": \"#33aa33\"}}, {\"frame\": 2, \"place\": {\"rect\": [0, 0, 100, 100], \"fill\": "
         "\"#555555\"}}]]}, ";
    s += "\"StartScreenUI\": [" + button("play_btn", 580, 500, "Button_play_txt") + "], ";
    s += "\"SelectionScreenUI\": [" + text("select_txt", 440, 40, 400);
    for (int i = 0; i < 3; ++i)
        s += ", " + button("level_" + std::to_string(i), 200 + i * 300, 300, "LevelButton");
    s += "], ";
    s += "\"InstructionScreenUI\": [" + text("inst_title_txt", 440, 40, 400) + ", " +
         text("inst_hint", 100, 200) + ", " + text("inst_0", 100, 200, 900) + ", " +
         text("inst_1", 100, 260, 900) + ", " + text("inst_2", 100, 320, 900) + ", " +
         button("start_btn", 580, 560) + "], ";
    std::string common = text("go_txt", 440, 40, 400) + ", " +
                         button("rateus_btn", 150, 400, "Button_ru_txt") + ", " +
                         button("playagain_btn", 300, 400) + ", " + button("select_btn", 500, 400) + ", " +
                         button("moregames_btn", 900, 400) + ", " + button("ach_btn", 1100, 400);
    s += "\"WinScreenUI\": {\"frames\": 2, \"layers\": [[{\"place\": [" + common + ", " +
         button("next_btn", 700, 400) + "]}]]}, ";
    s += "\"LoseScreenUI\": [" + common + "]";
    for (int level = 0; level < 3; ++level)
        s += ", \"Level" + std::to_string(level) +
             "\": [{\"rect\": [0, 0, 1280, 720], \"fill\": \"#eeeeee\"}]";
    s += "}, \"sounds\": {";
    bool first = true;
    for (const char* name : {"IntroSound", "LevelSnd_0", "LevelSnd_1", "LevelSnd_2", "tap_snd", "Laugh"}) {
        s += std::string(first ? "" : ", ") + "\"" + name +
             "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": 300}]}";
        first = false;
    }
    return s + "}}";
}

}  // namespace placeholder

// The module as the hub runs it: its own scope bound to its store folder, a sound manager playing from the
// library, analytics through the app's services, on a started stage at 24 frames a second.
class FendrakTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 24;

    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        log = std::make_unique<testing::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "fendrak-XXXXXX").string();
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
        host.hints = language.hints("FDN");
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

    // Loads the module afresh (a new scope, library and document) and puts it on the stage. bindLevels
    // lets a test put its own stand-ins in place of the levels.
    void load(bool withHost = true, const std::string& libraryText = placeholder::libraryText(),
              std::function<void(runtime::Library&)> bindLevels = standInLevels) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Fendrak");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(libraryText, "Fendrak.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        document = fendrak::createModule(*library);
        if (bindLevels) bindLevels(*library);
        main = std::dynamic_pointer_cast<common::FlowMain>(document);
        ASSERT_TRUE(main);
        if (withHost) main->setPackageClass(&host);
        stage->addChild(document);
    }

    // Bare clips in place of the levels: a test ends them by dispatching their events.
    static void standInLevels(runtime::Library& library) {
        for (int level = 0; level < 3; ++level)
            library.classes().bind<runtime::MovieClip>("Level" + std::to_string(level));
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
    common::GameScreen* game() const { return screenIs<common::GameScreen>(); }
    runtime::MovieClip* screenArt() const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::MovieClip*>(screen->getChildAt(screen->numChildren() - 1));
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

    // Press and release at the middle of the part, through the stage's hit testing.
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
    std::vector<std::string> takeRequests() { return std::exchange(requests, {}); }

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

}  // namespace fendraktest
