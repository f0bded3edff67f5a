#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "kit/utils/library_sound_source.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "testing/log_capture.h"

// A hand-written library in a module's own scope, its sounds through the module's sound manager, over a
// started stage at the games' 24 frames a second. Bind classes to `library` before creating anything.
class LibrarySceneTest : public ::testing::Test {
  public:
    static constexpr double FRAME_MS = 1000.0 / 24;

    void loadLibrary(std::string_view json) {
        runtime::clock().reset();
        scope = runtime::newScope();
        inScope = std::make_unique<runtime::ScopeGuard>(scope);
        auto lib = runtime::Library::fromBytes(json, "scene.rlib");
        ASSERT_TRUE(lib.has_value());
        library = std::make_unique<runtime::Library>(*lib);
        kit::SoundManager::startModule(scope, std::make_shared<kit::LibrarySoundSource>(*library));
        stage = std::make_shared<runtime::Stage>();
        stage->setFrameRate(24);
        stage->start();
    }
    void TearDown() override {
        if (stage) stage->stop();
        dropScene();
        stage.reset();
        inScope.reset();
        runtime::endScope(scope);
        library.reset();
        runtime::clock().reset();
    }
    // What the test holds of the scene goes before the stage and the scope end.
    virtual void dropScene() {}
    void frames(int n) { runtime::clock().advance(n * FRAME_MS + 0.01); }
    static bool listed(std::string_view name) {
        for (auto& s : kit::SoundManager::callBack().inGameSound())
            if (s->linkName() == name) return true;
        return false;
    }

    testing::LogCapture log;
    runtime::ScopeId scope = 0;
    std::unique_ptr<runtime::ScopeGuard> inScope;
    std::unique_ptr<runtime::Library> library;
    std::shared_ptr<runtime::Stage> stage;
};
