#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "testing/harness.h"

namespace testing {

// Picks random steps of the headless script from what the screen shows: taps at random points and at
// the visible objects that take input, drags, the back key, leaving and coming back, network changes,
// invokes with good and broken arguments, short and long waits, and answers to an open alert. Only steps that cannot fail are picked, so the
// script written from them replays the same run in the headless runner.
class RandomScript {
  public:
    explicit RandomScript(std::uint32_t seed) : _random(seed) {}

    // The next event as script lines (a drag or a tap is several) for the harness as it stands.
    std::vector<std::string> next(Harness& harness);

  private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    std::vector<std::string> tapAt(int x, int y);

    std::mt19937 _random;
    bool _online = true;
    bool _away = false;
};

}  // namespace testing
