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
#include "games/hobnix/game_screen.h"
#include "games/hobnix/hobnix_module.h"
#include "games/module/game_module.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "placeholder_library.h"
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

namespace hobnixtest {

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

inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What each stop of a level waits for: a tap on hit_mc, a tap on the teacher, the teacher's three seconds
// at the board, or a tap while the feather falls.
enum class Step { Hit, Teacher, Board, Window };
struct Stop {
    int frame;
    Step step;
    int prank;  // 0 to 2
};

inline const std::vector<Stop>& stopsOf(int level) {
    static const std::vector<Stop> levels[3] = {
        {{1, Step::Hit, 0},
         {26, Step::Hit, 0},
         {111, Step::Hit, 1},
         {128, Step::Teacher, 1},
         {251, Step::Hit, 2},
         {284, Step::Hit, 2}},
        {{1, Step::Hit, 0},
         {2, Step::Hit, 0},
         {43, Step::Hit, 1},
         {44, Step::Hit, 1},
         {68, Step::Hit, 1},
         {207, Step::Hit, 2},
         {208, Step::Hit, 2},
         {209, Step::Hit, 2}},
        {{1, Step::Hit, 0},
         {2, Step::Hit, 0},
         {30, Step::Hit, 0},
         {77, Step::Board, 0},
         {84, Step::Hit, 1},
         {185, Step::Window, 1},
         {337, Step::Hit, 1},
         {400, Step::Hit, 2},
         {401, Step::Teacher, 2}},
    };
    return levels[level];
}

// The module as the hub runs it: its own scope bound to its store folder, a sound manager playing from the
// placeholder library, analytics through the app's services, on a started stage at 24 frames a second.
class HobnixTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 24;

    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        log = std::make_unique<testing::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "hobnix-XXXXXX").string();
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
        host.hints = language.hints("HBX");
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
    void load(bool withHost = true) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Hobnix");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(placeholder::libraryText(), "Hobnix.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        document = hobnix::createModule(*library);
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
    hobnix::GameScreen* game() const { return screenIs<hobnix::GameScreen>(); }
    common::LevelTimeline* levelUI() const { return game() ? game()->levelUI() : nullptr; }
    // The art of a menu screen; on the play screen, the level clip, then the head-up display.
    runtime::DisplayObject* part(std::string_view path) const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen) return nullptr;
        if (auto* g = game()) {
            if (auto* l = g->levelUI())
                if (auto* o = l->findByPath(path)) return o;
            return g->hud() ? g->hud()->findByPath(path) : nullptr;
        }
        if (screen->numChildren() == 0) return nullptr;
        auto* art =
            dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
        return art ? art->findByPath(path) : nullptr;
    }
    runtime::MovieClip* screenArt() const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::MovieClip*>(screen->getChildAt(screen->numChildren() - 1));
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

    // Starts of the sound through the sound manager so far (its debug lines).
    int playedSounds(std::string_view name) const {
        int n = 0;
        for (const auto& line : log->lines()) n += line == "instance = " + std::string(name);
        return n;
    }
    // Waits until the level stands at a stop (or has left the play screen), at most maxFrames.
    bool untilStopped(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            auto* l = levelUI();
            if (!l || !l->isPlaying()) return true;
            frames(1);
        }
        return false;
    }
    // Press and release on the teacher where she stands now.
    void tapTeacher() {
        auto* t = game() ? game()->teacher() : nullptr;
        ASSERT_NE(t, nullptr);
        auto b = t->getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage->press(x, y);
        stage->release(x, y);
    }
    // Takes the level at the stop on: waits for it, then taps what it waits for. False when the level
    // did not get there.
    bool takeStop(const Stop& s) {
        switch (s.step) {
            case Step::Hit:
            case Step::Teacher:
                if (!untilStopped() || !levelUI() || levelUI()->currentFrame() != s.frame) return false;
                if (s.step == Step::Hit)
                    tap("hit_mc");
                else
                    tapTeacher();
                break;
            case Step::Board:
                if (!untilStopped() || !levelUI() || levelUI()->currentFrame() != s.frame) return false;
                seconds(3);
                break;
            case Step::Window:
                for (int i = 0; i < 400 && game() && !game()->featherWindowOpen(); ++i) frames(1);
                if (!game() || !game()->featherWindowOpen()) return false;
                tap("hit_mc");
                break;
        }
        frames(1);
        return true;
    }
    // Every stop of the shown level; returns with the last animation under way.
    void tapThrough() {
        int level = static_cast<int>(main->vars().LEVEL);
        for (const auto& s : stopsOf(level)) ASSERT_TRUE(takeStop(s)) << "stop at frame " << s.frame;
    }
    // The whole level, to the win screen.
    void playLevel() {
        tapThrough();
        int level = static_cast<int>(main->vars().LEVEL);
        for (int i = 0; i < 400 && game(); ++i) frames(1);
        ASSERT_EQ(game(), nullptr) << "level " << level + 1 << " did not end";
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
    std::filesystem::path _previousDataDir;
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};

}  // namespace hobnixtest
