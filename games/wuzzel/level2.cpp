/*
 * Hands the corridor's rows to MainLevel and adds no behaviour.
 */
#include "games/wuzzel/level2.h"

namespace wuzzel {

Level2::Level2(common::LevelEnv env) : MainLevel(level2::ROWS, std::move(env)) {}

}  // namespace wuzzel
