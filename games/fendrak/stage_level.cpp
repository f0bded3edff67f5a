/*
 * Filters the level's calls so that the bird trips girl 1 only after her tap.
 */
#include "games/fendrak/stage_level.h"

#include "games/fendrak/fendrak_levels.h"

namespace fendrak {

Level2::Level2(common::LevelEnv env) : GoButtonLevel(levelDef(2), goDef(), std::move(env)) {}

void Level2::callback(std::string_view name) {
    if (name == "canBirdShit") {
        canBirdShit = true;
        return;
    }
    if (name == "tripGirl1AfterBirdShits") {
        // Without the flag the call ends here and TRIP_AFTER_BIRD does not run.
        if (!canBirdShit) return;
        canBirdShit = false;
    }
    GoButtonLevel::callback(name);
}

}  // namespace fendrak
