#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/kelbrin/kelbrin_module.h"
#include "games/kelbrin/mc_game_1.h"
#include "games/module/game_module.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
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

namespace kelbrin_test {

using kelbrin::mc_game_1;
using timeline_shell::DocumentClass;

// What the outside sees, in one order: stage requests, achievements and analytics events.
using Trace = std::vector<std::string>;

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The taps of each level in hint order; the first tap of each prank is marked with its hint.
struct Tap {
    const char* target;
    int hint = -1;  // the hint shown from this tap's prank on; -1: not the first tap of a prank
};
inline const std::vector<Tap> LEVEL_TAPS[] = {
    {{"girl_1", 0}, {"eye_liner"}, {"drawer", 1}, {"skating"}},
    {{"mousetrap", 2}, {"stair"}, {"bowl", 3}, {"chairHit"}, {"skating", 4}, {"floorclick"}},
    {{"lizard", 5}, {"girl_2"}, {"jug", 6}, {"phone"}, {"mc_dog", 7}, {"table"}},
};

// The hub's side, with the shipped English texts and the chapter's hints.
class ScriptedHost : public games::PackageHost {
  public:
    explicit ScriptedHost(Trace& trace) : _trace(&trace) {
        auto path = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "localization" / "lang_en.xml";
        _doc = platform::XmlDocument::fromBytes(readFile(path), "lang_en.xml");
        if (!_doc) return;
        _texts = _doc->root().child("Record", 2);
        for (auto& record : _doc->root().children("Record")) {
            auto row = record.child("Row");
            if (row.attribute("A") != "KLB") continue;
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
        std::string line = "event " + std::string(name);
        for (auto& [key, value] : params) line += " " + key + "=" + value;
        _trace->push_back(line);
        ScriptedAnalytics::logEvent(name, params);
    }

  private:
    Trace* _trace;
};

// The module loaded from assets/Kelbrin.rlib as the hub loads it (its own scope, store folder and sounds)
// on a running stage, played on the virtual clock.
class KelbrinFixture : public ::testing::Test {
  protected:
    static constexpr const char* REQUESTS[] = {
        games::requests::SHOWBANNER, games::requests::SHOWMINIBANNER, games::requests::CHECKINTERSTITIAL,
        games::requests::SHOWYOYO,   games::requests::HIDEYOYO,       games::requests::HOME};

    KelbrinFixture() {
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
    ~KelbrinFixture() override {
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
            readFile(std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / "Kelbrin.rlib"),
            "Kelbrin.rlib");
        return cached ? &*cached : nullptr;
    }

    // Loads the module afresh and leaves it on its title.
    void load(bool withHost = true) {
        unload();
        scope = runtime::newScope();
        platform::StoreSpace::bind(scope, "Kelbrin");
        _inModule = std::make_unique<runtime::ScopeGuard>(scope);
        ASSERT_NE(library(), nullptr);
        document = std::dynamic_pointer_cast<DocumentClass>(kelbrin::createModule(*library()));
        ASSERT_TRUE(document);
        if (withHost) document->setPackageClass(&host);
        stage->addChild(document);
        runtime::clock().runDue();
        ASSERT_NE(game(), nullptr);
    }
    void unload() {
        if (!document) return;
        stage->removeChild(document.get());
        document.reset();
        _inModule.reset();
        runtime::endScope(scope);
        scope = 0;
    }
    // Title, PLAY, the level select's level 1, the instructions' start: level 1 has just been set up.
    void startLevel1(bool withHost = true) {
        load(withHost);
        tap("playBtn");
        tapOverlay<timeline_shell::QLOLevelSelect>("level_1");
        tap("start_btn");
        ASSERT_EQ(game()->currentLabel(), "LEVEL1");
    }
    // Straight into a level, as the level select does once it is unlocked.
    void startLevel(int n) {
        if (n == 1) return startLevel1();
        load();
        DocumentClass::cameFrom = "Level Selection";
        document->startLevel(n);
        ASSERT_EQ(game()->currentLabel(), "LEVEL" + std::to_string(n));
    }

    mc_game_1* game() const { return document ? dynamic_cast<mc_game_1*>(document->game_mc()) : nullptr; }
    runtime::MovieClip* clip(std::string_view path) const {
        return game() ? dynamic_cast<runtime::MovieClip*>(game()->findByPath(path)) : nullptr;
    }
    std::string label(std::string_view path) const {
        auto* c = clip(path);
        return c ? c->currentLabel() : "<none>";
    }
    std::string text(std::string_view path) const {
        auto* field = game() ? dynamic_cast<runtime::TextField*>(game()->findByPath(path)) : nullptr;
        return field ? field->text() : "<none>";
    }
    runtime::DisplayObject* panel() const { return game()->findByPath("hint_btn.panel"); }
    bool armed(std::string_view name) const {
        auto* c = clip(name);
        return c && c->hasEventListener(runtime::TouchEvent::TOUCH_TAP);
    }

    void advance(double ms) { runtime::clock().advance(ms); }
    void frames(int n) {
        auto target = stage->frameCount() + static_cast<std::uint64_t>(n);
        while (stage->frameCount() < target) runtime::clock().advanceToUs(runtime::clock().nextDueUs());
    }
    // Frames until the condition holds, at most `limit`; false when it never did.
    template <class F>
    bool framesUntil(F condition, int limit = 60 * 24) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    // A point on the object where a finger lands on it and nothing else: its middle, or the nearest such.
    std::optional<runtime::Point> aim(runtime::DisplayObject* object) const {
        auto b = object->getBounds(nullptr);
        const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        std::optional<runtime::Point> best;
        double bestDistance = 1e18;
        auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(object);
        for (int i = 0; i <= 24; ++i)
            for (int j = 0; j <= 24; ++j) {
                runtime::Point p{b.x + b.width * i / 24, b.y + b.height * j / 24};
                auto* hit = stage->hitTarget(p.x, p.y);
                if (hit != object && !(container && container->contains(hit))) continue;
                double d = (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
                if (d < bestDistance) bestDistance = d, best = p;
            }
        return best;
    }
    void tapAt(runtime::Point p) {
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    void tapObject(runtime::DisplayObject* object, std::string_view path) {
        ASSERT_NE(object, nullptr) << path;
        auto p = aim(object);
        ASSERT_TRUE(p) << path << " is covered everywhere";
        tapAt(*p);
    }
    void tap(std::string_view path) { tapObject(game() ? game()->findByPath(path) : nullptr, path); }
    template <class T>
    T* overlay() const {
        for (auto& child : document->children())
            if (auto* o = dynamic_cast<T*>(child.get())) return o;
        return nullptr;
    }
    template <class T>
    void tapOverlay(std::string_view path) {
        auto* o = overlay<T>();
        ASSERT_NE(o, nullptr) << path;
        tapObject(o->findByPath(path), path);
    }

    // Every tap of the level in hint order, each once its target is armed; then the last animation plays
    // out to the level's end.
    void playLevel(int n) {
        for (const Tap& t : LEVEL_TAPS[n - 1]) {
            SCOPED_TRACE(t.target);
            ASSERT_TRUE(framesUntil([&] { return armed(t.target); })) << t.target << " never armed";
            if (t.hint >= 0) {
                EXPECT_EQ(mc_game_1::hintBase(n) + game()->hintNo, t.hint);
            }
            tap(t.target);
            ASSERT_FALSE(armed(t.target)) << "a second tap would count";
        }
        EXPECT_FALSE(game()->gameTimer->running()) << "the last tap stops the clock";
        ASSERT_TRUE(framesUntil([&] { return game()->currentLabel() == "next"; })) << "level never won";
    }

    std::vector<std::string> listedSounds() const {
        std::vector<std::string> names;
        for (auto& s : kit::SoundManager::callBack().inGameSound()) names.push_back(s->linkName());
        return names;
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

}  // namespace kelbrin_test
