#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "hub/assets/achievement/achievement_manager.h"
#include "platform/settings.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "tests/platform/platform_test_support.h"

namespace hub_test {

// The games-service id of table entry k, as the settings give it.
inline std::string idOf(int k) {
    return platform::Settings::current().achievementId(k);
}

inline std::vector<std::string> ids(std::initializer_list<int> ks) {
    std::vector<std::string> out;
    for (int k : ks) out.push_back(idOf(k));
    return out;
}

// A fresh clock and achievements manager in a data folder of its own; a log line the test did not take
// (and clear) fails it.
class AchievementFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        hub::AchievementManager::resetForTests();
        _previousSink = runtime::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        hub::AchievementManager::resetForTests();
        runtime::setLogSink(std::move(_previousSink));
        EXPECT_TRUE(logLines.empty()) << logLines.front();
    }
    void earn(std::initializer_list<int> ks) {
        for (int k : ks) hub::AchievementManager::getInstance()->unlock(hub::AchievementManager::table()[k]);
    }

    platform_test::TempDataDir dataDir;
    std::vector<std::string> logLines;

  private:
    runtime::LogSink _previousSink;
};

}  // namespace hub_test
