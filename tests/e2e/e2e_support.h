// What every chapter's end-to-end test does the same way: the hub on the shipped art, and a finger on
// the carousel.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>

#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "testing/harness.h"

namespace e2e {

// A fresh hub on the source tree's art, with the achievement store cleared before and after.
class HubTest : public ::testing::Test {
  protected:
    HubTest() : _previousRoot(platform::Files::root()) {
        platform::Files::setRoot(RUMBLETON_SOURCE_DIR);
        hub::AchievementManager::resetForTests();
        h = std::make_unique<testing::Harness>(
            testing::HarnessDef{.dataDir = {}, .online = true, .document = nullptr});
    }
    ~HubTest() override {
        h.reset();
        platform::Files::cancelAll();
        hub::AchievementManager::resetForTests();
        platform::Files::setRoot(_previousRoot);
    }

    hub::PackageClass* hubDoc() const { return dynamic_cast<hub::PackageClass*>(h->document()); }

    // Drags the carousel strip until the tile's middle is on the stage, as a finger would, holding still
    // before letting go so the strip does not glide on.
    void bringIntoView(std::string_view path) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            auto* tile = h->find(path);
            ASSERT_NE(tile, nullptr);
            auto b = tile->getBounds(nullptr);
            double offset = 640 - (b.x + b.width / 2);
            if (std::abs(offset) < 300) return;
            double x = 640, step = offset > 0 ? 20 : -20;
            h->press(x, 400);
            for (double moved = 0; std::abs(moved) < std::abs(offset); moved += step) {
                x += step;
                h->move(x, 400);
                h->advance(1000.0 / 60);
            }
            for (int i = 0; i < 10; ++i) h->advance(1000.0 / 60);
            h->release(x, 400);
            h->advance(1000);
        }
    }

    std::unique_ptr<testing::Harness> h;

  private:
    std::filesystem::path _previousRoot;
};

}  // namespace e2e
