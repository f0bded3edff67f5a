#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/plimbo/mc_game_1.h"
#include "tests/games/timeline_shell/shell_module_test.h"

namespace plimbo_test {

using plimbo::mc_game_1;
using timeline_shell::DocumentClass;

// What the outside sees, in one order: stage requests, achievements and analytics events.
using Trace = std::vector<std::string>;

// The module loaded from assets/Plimbo.rlib as the hub loads it, through the module kit.
class PlimboFixture : public shell_test::ShellModuleTest<mc_game_1> {
  protected:
    PlimboFixture() : ShellModuleTest("Plimbo") {}

    // Title, PLAY, instructions, start: the level has just been set up.
    void startLevel(bool withHost = true) {
        load(withHost);
        tap("playBtn");
        tap("start_btn");
        ASSERT_EQ(game()->currentLabel(), "LEVEL2");
    }

    runtime::MovieClip* scene() const { return clip("characters"); }
    runtime::MovieClip* prankClip() const { return clip("characters.mc"); }

    runtime::Point centre(runtime::DisplayObject* object) const {
        auto b = object->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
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
};

}  // namespace plimbo_test
