#pragma once

#include "games/common/prank_clip.h"
#include "games/fendrak/fendrak_level.h"

namespace fendrak {

// The dance class: each prank clip ends on its last frame.
class Level0 : public FendrakLevel {
  public:
    explicit Level0(common::LevelEnv env) : FendrakLevel(std::move(env), 0) {}

  protected:
    void initMain() override;
    void setUp() override;
    void onGo() override;
    void onTapped(const std::string& name) override;
    bool prankEnded(int k) const override;
    void nextPrank(int k) override;
};

// The gym with its laughing crowd: each prank clip ends at its "_over" label.
class Level1 : public FendrakLevel {
  public:
    explicit Level1(common::LevelEnv env);

    void croudLaugh();
    void croudIdle();
    // The gym's prank clips make the crowd laugh through "croudLaugh".
    void callback(std::string_view name) override;

  protected:
    void setUp() override;
    void onGo() override;
    void onTapped(const std::string& name) override;
    bool prankEnded(int k) const override;
    void nextPrank(int k) override;
};

}  // namespace fendrak
