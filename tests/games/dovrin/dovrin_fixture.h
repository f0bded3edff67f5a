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

#include "games/dovrin/dovrin_levels.h"
#include "games/dovrin/dovrin_module.h"
#include "games/dovrin/dovrin_screens.h"
#include "games/dovrin/level4.h"
#include "games/dovrin/main.h"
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

class DovrinHost : public games::PackageHost {
  public:
    std::vector<std::string> hints;
    platform::XmlElement texts;
    std::vector<std::string> achievements;

    std::vector<std::string> getHints() override { return hints; }
    platform::XmlElement getLevelText() override { return texts; }
    void unlockAchievement(std::string_view key) override { achievements.emplace_back(key); }
};

inline std::string readDovrinSource(const std::string& relative) {
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The module as the hub runs it, on the shipped art: its own scope bound to its store folder, a sound
// manager on its library, analytics through the app's services, a started stage at 24 frames a second.
// Time is the runtime clock, advanced by hand.
class DovrinTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 24;

    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        log = std::make_unique<testing::LogCapture>();
        std::string pattern = (std::filesystem::temp_directory_path() / "dovrin-XXXXXX").string();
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
        for (const char* type : {SHOWBANNER, SHOWMINIBANNER, CHECKINTERSTITIAL, SHOWMOREGAMES, RATEUS,
                                 HIDEYOYO, SHOWYOYO, ACHIEVEMENTS, HOME, "SHOWTOPBANNER", "RATEAPP"})
            stage->addEventListener(type, runtime::Listener([this](runtime::Event& e) {
                                        if (e.target() == stage.get()) requests.push_back(e.type());
                                    }));
        stage->start();
        auto language =
            hub::LanguageFile::fromBytes(readDovrinSource("localization/lang_en.xml"), "lang_en.xml");
        host.hints = language.hints("DVN");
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

    void load(bool withHost = true) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Dovrin");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(readDovrinSource("assets/Dovrin.rlib"), "Dovrin.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        document = dovrin::createModule(*library);
        main = std::dynamic_pointer_cast<dovrin::Main>(document);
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

    runtime::DisplayObjectContainer* screenArt() const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    template <class T>
    T* screenIs() const {
        return main ? dynamic_cast<T*>(main->currentScreen().get()) : nullptr;
    }
    template <class T = dovrin::MainLevel>
    T* level() const {
        return dynamic_cast<T*>(screenArt());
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

    // From the title to level n's play screen (through the instructions for level 1).
    void startLevel(unsigned n) {
        tap("play_btn");
        ASSERT_TRUE(screenIs<dovrin::SelectionScreen>());
        tap("level_" + std::to_string(n));
        if (n == 1) {
            ASSERT_TRUE(screenIs<dovrin::InstructionScreen>());
            tap("start_btn");
        }
        ASSERT_NE(level(), nullptr);
    }

    // Waits (at most maxFrames) until cond holds.
    template <class F>
    bool until(F cond, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            frames(1);
        }
        return cond();
    }

    // Plays the shown prank-clip level from its go button through every prank; stops short of the last
    // prank's playing tap with holdLast.
    void playPrankLevel(std::span<const dovrin::DovrinPrank> pranks, bool holdLast = false) {
        using Step = dovrin::PrankClipLevel::Step;
        auto* l = level<dovrin::PrankClipLevel>();
        ASSERT_NE(l, nullptr);
        tap("lets_Start.goButton");
        for (std::size_t k = 0; k < pranks.size(); ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            ASSERT_EQ(l->prank(), static_cast<int>(k));
            ASSERT_EQ(l->step(), Step::Armed);
            bool last = k + 1 == pranks.size();
            bool single = pranks[k].second.empty();
            if (holdLast && last && single) return;
            frames(5);
            tap(pranks[k].first);
            if (!single) {
                ASSERT_EQ(l->step(), Step::Primed);
                frames(2);
                if (!pranks[k].armLabel.empty()) {
                    auto shown = [&] { return clip(pranks[k].clip)->currentLabel() == pranks[k].armLabel; };
                    ASSERT_TRUE(until(shown));
                }
                if (holdLast && last) return;
                frames(1);
                tap(pranks[k].second);
            }
            ASSERT_EQ(l->step(), Step::Playing);
            if (last) return;
            ASSERT_TRUE(until([&] { return l->prank() == static_cast<int>(k + 1); }))
                << "the prank never ended";
        }
    }

    // The graduation's four pranks at a steady pace.
    void playLevel4() {
        auto* l = level<dovrin::Level4>();
        ASSERT_NE(l, nullptr);
        tap("lets_Start.goButton");
        const char* taps[4][2] = {
            {"thread", "chair"}, {"rope11", "girl112"}, {"girl2", "fan"}, {"nail", "girl1"}};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            ASSERT_EQ(l->prank(), k);
            frames(5);
            tap(taps[k - 1][0]);
            frames(3);
            tap(taps[k - 1][1]);
            ASSERT_TRUE(l->played());
            if (k == 4) return;
            ASSERT_TRUE(until([&] { return l->prank() == k + 1; }, 400)) << "the prank never ended";
        }
    }

    std::unique_ptr<testing::LogCapture> log;
    std::filesystem::path dataDir;
    std::shared_ptr<testing::ScriptedAnalytics> analytics;
    std::shared_ptr<runtime::Stage> stage;
    std::vector<std::string> requests;
    DovrinHost host;
    runtime::ScopeId scope = 0;
    std::unique_ptr<runtime::Library> library;
    std::shared_ptr<runtime::DisplayObject> document;
    std::shared_ptr<dovrin::Main> main;

  private:
    std::filesystem::path _previousDataDir;
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};
