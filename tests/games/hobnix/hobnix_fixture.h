#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/hobnix/game_screen.h"
#include "games/hobnix/scene.h"
#include "kit/utils/sound_manager.h"
#include "placeholder_library.h"
#include "tests/games/common/flow_module_test.h"

namespace hobnixtest {

using flow_test::readSourceFile;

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

// The module as the hub runs it, through the module kit, on the placeholder library.
class HobnixTest : public flow_test::FlowModuleTest<> {
  protected:
    HobnixTest() : FlowModuleTest("Hobnix") {}

    void load(bool withHost = true) { loadWith(placeholder::libraryText(), withHost); }

    hobnix::GameScreen* game() const { return screenIs<hobnix::GameScreen>(); }
    hobnix::Scene* levelUI() const { return game() ? game()->levelUI() : nullptr; }
    // On the play screen, the level's parts and then the head-up display's.
    runtime::DisplayObject* part(std::string_view path) const override {
        if (auto* g = game()) {
            if (auto* l = g->levelUI())
                if (auto* o = l->findByPath(path)) return o;
            return g->hud() ? g->hud()->findByPath(path) : nullptr;
        }
        return FlowModuleTest::part(path);
    }
    runtime::MovieClip* screenArt() const override {
        return dynamic_cast<runtime::MovieClip*>(FlowModuleTest::screenArt());
    }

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
                for (int i = 0; i < 400 && game() && !game()->levelUI()->flag(hobnix::Scene::FEATHER_WINDOW);
                     ++i)
                    frames(1);
                if (!game() || !game()->levelUI()->flag(hobnix::Scene::FEATHER_WINDOW)) return false;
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
};

}  // namespace hobnixtest
