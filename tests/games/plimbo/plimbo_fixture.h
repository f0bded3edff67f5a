#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/module/game_module.h"
#include "games/plimbo/mc_game_1.h"
#include "games/plimbo/plimbo_module.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "kit/utils/sound_manager.h"
#include "platform/services.h"
#include "platform/store_space.h"
#include "platform/xml_document.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "testing/log_capture.h"
#include "testing/scripted_analytics.h"
#include "tests/platform/platform_test_support.h"

namespace plimbo_test {

using plimbo::mc_game_1;
using timeline_shell::DocumentClass;

// What the outside sees, in one order: stage requests, achievements and analytics events.
using Trace = std::vector<std::string>;

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The hub's side, with the shipped English texts and the chapter's hints (or a shorter list).
class ScriptedHost : public games::PackageHost {
  public:
    explicit ScriptedHost(Trace& trace) : _trace(&trace) {
        auto path = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "localization" / "lang_en.xml";
        _doc = platform::XmlDocument::fromBytes(readFile(path), "lang_en.xml");
        if (!_doc) return;
        _texts = _doc->root().child("Record", 2);
        for (auto& record : _doc->root().children("Record")) {
            auto row = record.child("Row");
            if (row.attribute("A") != "PLB") continue;
            for (auto& a : row.attributes())
                if (a.name != "A") hints.emplace_back(a.value);
        }
    }
    std::vector<std::string> getHints() override { return hints; }
    platform::XmlElement getLevelText() override { return _texts; }
    void unlockAchievement(std::string_view key) override {
        _trace->push_back("achievement " + std::string(key));
    }

    std::vector<std::string> hints;

  private:
    Trace* _trace;
    std::optional<platform::XmlDocument> _doc;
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

// The module loaded from assets/Plimbo.rlib as the hub loads it (its own scope, store folder and sounds)
// on a running stage, played on the virtual clock.
class PlimboFixture : public ::testing::Test {
  protected:
    static constexpr const char* REQUESTS[] = {
        games::requests::SHOWBANNER, games::requests::SHOWMINIBANNER, games::requests::CHECKINTERSTITIAL,
        games::requests::SHOWYOYO,   games::requests::HIDEYOYO,       games::requests::HOME};

    PlimboFixture() {
        runtime::clock().reset();
        stage = std::make_shared<runtime::Stage>();
        for (const char* name : REQUESTS)
            stage->addEventListener(name, runtime::Listener([this, name](runtime::Event&) {
                                        trace.push_back(std::string("request ") + name);
                                    }));
        stage->start();
        platform::Services services;
        services.analytics = analytics;
        platform::setAppServices(services);
    }
    ~PlimboFixture() override {
        unload();
        DocumentClass::sharedObjectData.reset();
        platform::setAppServices({});
        stage->stop();
        runtime::clock().reset();
        for (auto& line : log.unexpectedErrors()) ADD_FAILURE() << "unexpected log line: " << line;
    }

    // Rendering the music takes a while: the file is read once, and every load binds its classes again.
    static runtime::Library* library() {
        static std::optional<runtime::Library> cached = runtime::Library::fromBytes(
            readFile(std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / "Plimbo.rlib"), "Plimbo.rlib");
        return cached ? &*cached : nullptr;
    }

    // Loads the module afresh and leaves it on its title.
    void load(bool withHost = true) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Plimbo");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        ASSERT_NE(library(), nullptr);
        document = std::dynamic_pointer_cast<DocumentClass>(plimbo::createModule(*library()));
        ASSERT_TRUE(document);
        if (withHost) document->setPackageClass(&host);
        stage->addChild(document);
        runtime::clock().runDue();
    }
    void unload() {
        if (!document) return;
        stage->removeChild(document.get());
        document.reset();
        _inModule.reset();
        runtime::endScope(scope);
        scope = 0;
    }
    // Title, PLAY, instructions, start: the level has just been set up.
    void startLevel(bool withHost = true) {
        load(withHost);
        tap("playBtn");
        tap("start_btn");
        ASSERT_EQ(game()->currentLabel(), "LEVEL2");
    }

    mc_game_1* game() const { return document ? dynamic_cast<mc_game_1*>(document->game_mc()) : nullptr; }
    runtime::MovieClip* clip(std::string_view path) const {
        return game() ? dynamic_cast<runtime::MovieClip*>(game()->findByPath(path)) : nullptr;
    }
    runtime::MovieClip* scene() const { return clip("characters"); }
    runtime::MovieClip* prankClip() const { return clip("characters.mc"); }
    std::string text(std::string_view path) const {
        auto* field = game() ? dynamic_cast<runtime::TextField*>(game()->findByPath(path)) : nullptr;
        return field ? field->text() : "<none>";
    }
    runtime::DisplayObject* panel() const { return game()->findByPath("hint_btn.panel"); }

    void advance(double ms) { runtime::clock().advance(ms); }
    void frames(int n) {
        auto target = stage->frameCount() + static_cast<std::uint64_t>(n);
        while (stage->frameCount() < target) runtime::clock().advanceToUs(runtime::clock().nextDueUs());
    }

    runtime::Point centre(runtime::DisplayObject* object) const {
        auto b = object->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A point where a finger on the object would land: its middle, or the nearest point of it that takes
    // the touch (a palm tree's middle is sky).
    runtime::Point aim(runtime::DisplayObject* object) const {
        auto b = object->getBounds(nullptr);
        const runtime::Point c = centre(object);
        runtime::Point best = c;
        double bestDistance = 1e18;
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                runtime::Point p{b.x + b.width * i / 20, b.y + b.height * j / 20};
                auto* hit = stage->hitTarget(p.x, p.y);
                auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(object);
                if (hit != object && !(container && container->contains(hit))) continue;
                double d = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
                if (d < bestDistance) bestDistance = d, best = p;
            }
        return best;
    }
    void tap(std::string_view path) {
        auto* object = game() ? game()->findByPath(path) : nullptr;
        ASSERT_NE(object, nullptr) << path;
        auto p = aim(object);
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    // A press on a scene object (the game reacts to the press alone), then the release.
    void touch(std::string_view sceneObject) { tap("characters." + std::string(sceneObject)); }

    // The two taps of the current prank at a human pace, then the clip plays to its end.
    void playPrank(int n) {
        static constexpr const char* FIRST[] = {"prankster_mc", "prankster_mc", "surfBoard_mc", "dog_mc",
                                                "prankster_mc"};
        static constexpr const char* SECOND[] = {"fuelCan_mc", "limboStick_mc", "lifeguard_mc",
                                                 "lifeguard_mc", "palmTree_mc"};
        ASSERT_EQ(game()->currentEvent, n);
        touch(FIRST[n - 1]);
        advance(6000);  // the first part is over by now
        touch(SECOND[n - 1]);
        for (int i = 0; i < 30 * 24 && game()->currentEvent == n && game()->currentLabel() == "LEVEL2"; ++i)
            frames(1);
    }

    template <class T>
    T* overlay() const {
        for (auto& child : document->children())
            if (auto* o = dynamic_cast<T*>(child.get())) return o;
        return nullptr;
    }
    std::vector<std::string> listedSounds() const {
        std::vector<std::string> names;
        for (auto& s : kit::SoundManager::callBack().inGameSound()) names.push_back(s->linkName());
        return names;
    }
    bool isListed(std::string_view name) const {
        for (auto& s : listedSounds())
            if (s == name) return true;
        return false;
    }
    bool contains(std::string_view line) const {
        for (auto& l : trace)
            if (l == line) return true;
        return false;
    }

    testing::LogCapture log;
    platform_test::TempDataDir dataDir;
    Trace trace;
    ScriptedHost host{trace};
    std::shared_ptr<AnalyticsToTrace> analytics = std::make_shared<AnalyticsToTrace>(trace);
    std::shared_ptr<runtime::Stage> stage;
    runtime::ScopeId scope = 0;
    std::shared_ptr<DocumentClass> document;

  private:
    std::unique_ptr<runtime::ScopeGuard> _inModule;
};

}  // namespace plimbo_test
