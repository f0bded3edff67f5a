#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/flow_main.h"
#include "runtime/text/text_field.h"
#include "runtime/timeline/movie_clip.h"
#include "testing/module_kit.h"

namespace flow_test {

// A file of the source tree, whole; empty when it cannot be read.
inline std::string readSourceFile(const std::string& relative) {
    std::ifstream in(std::string(RUMBLETON_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A screen-flow module under test through the module kit, read and tapped on its shown screen.
template <class MainT = common::FlowMain>
class FlowModuleTest : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = testing::ModuleKit::FRAME_MS;

    explicit FlowModuleTest(std::string_view title) : moduleKit(title) {}
    void TearDown() override {
        unload();
        for (const auto& e : moduleKit.log.unexpectedErrors()) ADD_FAILURE() << e;
    }

    // Loads the module afresh on the library text, or on the shipped library when text is empty.
    void loadWith(std::string_view text, bool withHost) {
        main.reset();
        if (text.empty())
            moduleKit.useShippedLibrary();
        else
            moduleKit.useLibrary(text);
        ASSERT_TRUE(moduleKit.load(withHost))
            << (moduleKit.log.lines().empty() ? "" : moduleKit.log.lines().back());
        main = std::dynamic_pointer_cast<MainT>(moduleKit.documentShared());
        ASSERT_TRUE(main);
    }
    void unload() {
        main.reset();
        moduleKit.unload();
    }

    runtime::DisplayObject* find(std::string_view path) const { return moduleKit.find(path); }
    // The shown screen's art, or the level on the play screen.
    virtual runtime::DisplayObjectContainer* screenArt() const {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    template <class T>
    T* screenIs() const {
        return main ? dynamic_cast<T*>(main->currentScreen().get()) : nullptr;
    }
    virtual runtime::DisplayObject* part(std::string_view path) const {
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
    void tap(std::string_view path) { ASSERT_TRUE(moduleKit.tap(part(path))) << "no " << path; }
    void frames(int n) { moduleKit.frames(n); }
    void seconds(double s) { moduleKit.seconds(s); }
    std::vector<std::string> takeRequests() { return moduleKit.takeRequests(); }
    // Advances frame by frame (at most maxFrames) until cond holds.
    template <class F>
    bool until(F cond, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            frames(1);
        }
        return cond();
    }

    testing::ModuleKit moduleKit;
    testing::ModuleHost& host = moduleKit.host;
    std::shared_ptr<testing::ScriptedAnalytics>& analytics = moduleKit.analytics;
    testing::LogCapture* const log = &moduleKit.log;
    runtime::Stage* const stage = &moduleKit.stage();
    std::vector<std::string>& requests = moduleKit.requests();
    const std::filesystem::path& dataDir = moduleKit.dataDir();
    std::shared_ptr<MainT> main;
};

}  // namespace flow_test
