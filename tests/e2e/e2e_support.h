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
#include "testing/carousel_drag.h"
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

    // Past the intro page and the first visit's panel, signed in: the carousel as a player meets it.
    void reachCarousel() {
        h->advance(hub::PackageClass::INTRO_DELAY_MS);
        ASSERT_TRUE(h->tap("tap_click")) << "intro page";
        h->advance(500);
        if (h->find("help_snd.start_btn")) {
            ASSERT_TRUE(h->tap("help_snd.start_btn")) << "first-visit panel";
        }
        h->services().gamesService->fireSignIn(true);
    }

    // Drags the carousel strip until the tile's middle is on the stage, as a finger would.
    void bringIntoView(std::string_view path) {
        auto dragged = testing::bringIntoView(*h, path);
        ASSERT_TRUE(dragged) << dragged.error;
    }

    std::unique_ptr<testing::Harness> h;

  private:
    std::filesystem::path _previousRoot;
};

}  // namespace e2e
