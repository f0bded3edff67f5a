#pragma once

// For test executables only: the testing library itself does not link GoogleTest.
#include <gtest/gtest.h>

#include <memory>

#include "testing/harness.h"

namespace testing {

// A test on a booted app. It fails on "failed:" log lines the test did not allow.
class HarnessFixture : public ::testing::Test {
  protected:
    Harness& boot(HarnessDef def = {}) {
        _harness.reset();
        _harness = std::make_unique<Harness>(std::move(def));
        return *_harness;
    }
    Harness& harness() { return _harness ? *_harness : boot(); }

    void TearDown() override {
        if (!_harness) return;
        for (auto& line : _harness->log().unexpectedErrors())
            ADD_FAILURE() << "unexpected log line: " << line;
        _harness.reset();
    }

  private:
    std::unique_ptr<Harness> _harness;
};

}  // namespace testing
