#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/kelbrin/mc_game_1.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "tests/games/timeline_shell/shell_module_test.h"

namespace kelbrin_test {

using kelbrin::mc_game_1;
using timeline_shell::DocumentClass;

// What the outside sees, in one order: stage requests, achievements and analytics events.
using Trace = std::vector<std::string>;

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

// The module loaded from assets/Kelbrin.rlib as the hub loads it, through the module kit.
class KelbrinFixture : public shell_test::ShellModuleTest<mc_game_1> {
  protected:
    KelbrinFixture() : ShellModuleTest("Kelbrin") {}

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
};

}  // namespace kelbrin_test
