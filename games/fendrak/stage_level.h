#pragma once

#include <string_view>

#include "games/common/go_button_level.h"

namespace fendrak {

// The stage photo. What differs from the rows: the bird lets go on girl 1 only once she has been tapped,
// and each flight past her spends that tap.
class Level2 : public common::GoButtonLevel {
  public:
    explicit Level2(common::LevelEnv env);

    bool canBirdShit = false;

    void callback(std::string_view name) override;
};

}  // namespace fendrak
