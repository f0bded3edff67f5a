#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/level_timeline.h"
#include "games/quessa/game_screen.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "placeholder_library.h"
#include "platform/local_store.h"
#include "tests/games/common/flow_module_test.h"

namespace quessatest {

using flow_test::readSourceFile;

// The module as the hub runs it, through the module kit.
class QuessaTest : public flow_test::FlowModuleTest<> {
  protected:
    QuessaTest() : FlowModuleTest("Quessa") {}

    void load(bool withHost = true, bool shippedArt = false) {
        loadWith(shippedArt ? std::string() : placeholder::libraryText(), withHost);
    }

    quessa::GameScreen* game() const { return screenIs<quessa::GameScreen>(); }
    common::LevelTimeline* levelUI() const { return game() ? game()->levelUI() : nullptr; }
    // The art of a menu screen; on the play screen, the level clip, then the head-up display.
    runtime::DisplayObject* part(std::string_view path) const override {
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
    runtime::MovieClip* screenArt() const override {
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::MovieClip*>(screen->getChildAt(screen->numChildren() - 1));
    }

    // Waits until the level stands at a stop (or has left the play screen), at most maxFrames.
    bool untilStopped(int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            auto* l = levelUI();
            if (!l || !l->isPlaying()) return true;
            frames(1);
        }
        return false;
    }
    // Every tap of the shown level, each at its stop; returns with the last animation under way.
    void tapThrough() {
        int level = static_cast<int>(main->vars().LEVEL);
        for (int k = 0; k < quessa::tapsOf(level); ++k) {
            ASSERT_TRUE(untilStopped()) << "tap " << k;
            ASSERT_NE(levelUI(), nullptr);
            tap("continue_btn");
            frames(1);
        }
    }
    // The whole level, to the win.
    void playLevel() {
        tapThrough();
        untilStopped();
        frames(1);
    }
};

}  // namespace quessatest
