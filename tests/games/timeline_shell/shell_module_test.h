/*
 * A fixture template that drives a module's document through the module kit. Loading takes a share
 * of the document and checks that its game timeline is there; clips, labels and texts are then
 * looked up by path on that timeline. Taps on objects go through the stage's hit test, at a point
 * where the finger really reaches the object. Time moves by the shared runtime clock, in
 * milliseconds or in counted stage frames, so a test waits by advancing it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "kit/utils/sound_manager.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "testing/module_kit.h"

namespace shell_test {

// A timeline module under test through the module kit, read and tapped on its game timeline.
template <class GameT>
class ShellModuleTest : public ::testing::Test {
  protected:
    using DocumentClass = timeline_shell::DocumentClass;

    explicit ShellModuleTest(std::string_view title) : moduleKit(title) {}
    // Unloads first, so that lines logged while the module is taken down are among those checked.
    void TearDown() override {
        unload();
        for (auto& line : moduleKit.log.unexpectedErrors()) ADD_FAILURE() << "unexpected log line: " << line;
    }

    // Loads the module afresh from its shipped library and leaves it on its title.
    void load(bool withHost = true) {
        // The test's own reference goes before the kit loads again, otherwise it would keep the
        // earlier document alive.
        document.reset();
        ASSERT_TRUE(moduleKit.load(withHost))
            << (moduleKit.log.lines().empty() ? "" : moduleKit.log.lines().back());
        document = std::dynamic_pointer_cast<DocumentClass>(moduleKit.documentShared());
        ASSERT_TRUE(document);
        // Work already due runs before the first look at the game timeline.
        runtime::clock().runDue();
        ASSERT_NE(game(), nullptr);
    }
    void unload() {
        document.reset();
        moduleKit.unload();
    }

    GameT* game() const { return document ? dynamic_cast<GameT*>(document->game_mc()) : nullptr; }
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
    // Needs a loaded game timeline, as game() is dereferenced directly.
    runtime::DisplayObject* panel() const { return game()->findByPath("hint_btn.panel"); }
    // A clip counts as armed while it has a tap listener; a clip that is not found counts as not
    // armed.
    bool armed(std::string_view name) const {
        auto* c = clip(name);
        return c && c->hasEventListener(runtime::TouchEvent::TOUCH_TAP);
    }

    void advance(double ms) { runtime::clock().advance(ms); }
    // Exactly n stage frames.
    void frames(int n) {
        // The target is an absolute count and the clock steps from one due time to the next, so
        // the loop ends on the very frame wanted, whatever else is scheduled between frames. Zero
        // frames leaves the clock alone.
        auto target = stage->frameCount() + static_cast<std::uint64_t>(n);
        while (stage->frameCount() < target) runtime::clock().advanceToUs(runtime::clock().nextDueUs());
    }
    // Frames until the condition holds, at most `limit`; false when it never did.
    template <class F>
    bool framesUntil(F condition, int limit = 60 * 24) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last. The default limit is 60 * 24 = 1440 frames.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    // A point on the object where a finger lands on it and nothing else: its middle, or the nearest such
    // (a palm tree's middle is sky).
    std::optional<runtime::Point> aim(runtime::DisplayObject* object) const {
        auto b = object->getBounds(nullptr);
        const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        std::optional<runtime::Point> best;
        double bestDistance = 1e18;
        auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(object);
        // Tries a grid of 25 by 25 points, edges included. On an object 240 wide the columns are
        // 10 apart, and i = j = 12 is the exact middle, which wins with distance 0 if it can be
        // hit.
        for (int i = 0; i <= 24; ++i)
            for (int j = 0; j <= 24; ++j) {
                runtime::Point p{b.x + b.width * i / 24, b.y + b.height * j / 24};
                auto* hit = stage->hitTarget(p.x, p.y);
                // A hit on something inside a container counts as a hit on the container; a point
                // covered by another object is passed over.
                if (hit != object && !(container && container->contains(hit))) continue;
                double d = (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
                if (d < bestDistance) bestDistance = d, best = p;
            }
        // Empty when no grid point reaches the object.
        return best;
    }
    void tapAt(runtime::Point p) {
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    // A failed assertion returns from this helper, not from the test that called it.
    void tapObject(runtime::DisplayObject* object, std::string_view path) {
        ASSERT_NE(object, nullptr) << path;
        auto p = aim(object);
        ASSERT_TRUE(p) << path << " is covered everywhere";
        tapAt(*p);
    }
    void tap(std::string_view path) { tapObject(game() ? game()->findByPath(path) : nullptr, path); }
    template <class T>
    T* overlay() const {
        // Searches the document's direct children and takes the first of the wanted type.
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

    // Must stay ahead of the members below, which are bound to its parts as they are initialised.
    testing::ModuleKit moduleKit;
    testing::LogCapture& log = moduleKit.log;
    std::vector<std::string>& trace = moduleKit.trace;
    testing::ModuleHost& host = moduleKit.host;
    runtime::Stage* const stage = &moduleKit.stage();
    std::shared_ptr<DocumentClass> document;
};

}  // namespace shell_test
