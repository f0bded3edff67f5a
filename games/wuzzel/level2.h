#pragma once

#include "games/wuzzel/level2_rows.h"
#include "games/wuzzel/main_level.h"

namespace wuzzel {

// The corridor: three pranks in hint order: itching powder in the locker (a girl's walk), a bucket over the
// classroom door (the wet teacher), and the dustbin's banana skin for the teacher, the final prank (the
// principal's walk). Its rows stand in level2_rows.h.
class Level2 : public MainLevel {
  public:
    static constexpr int PRINCIPAL_END_FRAME = level2::PRINCIPAL_END_FRAME;

    explicit Level2(common::LevelEnv env);
};

}  // namespace wuzzel
