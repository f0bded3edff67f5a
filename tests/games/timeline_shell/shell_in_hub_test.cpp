#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/game_timeline.h"
#include "hub/module_loader.h"
#include "platform/settings.h"
#include "shell_fixture.h"
#include "tests/hub/hub_fixture.h"

namespace {

using shell_test::KELBRIN;
using shell_test::TestGame;
using shell_test::Trace;
using timeline_shell::DocumentClass;

// The shell as the hub loads it: chapter 4 from the carousel, with the hub's language file, stage requests,
// analytics and achievements.
class ShellInHubTest : public hub_test::HubFixture {
  protected:
    ShellInHubTest() {
        modules.setFactory(
            "Kelbrin", [this](runtime::Library& library) -> std::shared_ptr<runtime::DisplayObject> {
                library.classes().bind("mc_game_1", [this] { return std::make_shared<TestGame>(trace); });
                return timeline_shell::createDocument(library, KELBRIN);
            });
        app.write("assets/Kelbrin.rlib", shell_test::libraryText(KELBRIN));
        std::filesystem::create_directory_symlink(
            std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / "timeline_shell",
            app.path() / "assets" / "timeline_shell");
        platform::setAppServices(doubles.services());  // as the app's document does
    }
    ~ShellInHubTest() override { platform::setAppServices({}); }
    DocumentClass* document() const {
        auto* loader = hub->moduleLoader();
        return loader ? dynamic_cast<DocumentClass*>(loader->content()) : nullptr;
    }
    TestGame* game() const { return document() ? dynamic_cast<TestGame*>(document()->game_mc()) : nullptr; }
    bool tapIn(runtime::DisplayObjectContainer* overlay, std::string_view button) {
        auto* object = overlay ? overlay->findByPath(button) : nullptr;
        if (!object) return false;
        return tap(object->path().substr(object->path().find('.') + 1));
    }

    Trace trace;
};

TEST_F(ShellInHubTest, AChapterPlayedThroughTheHub) {
    doubles.gamesService->setAvailable(true);
    bootToCarousel();
    doubles.gamesService->fireInitialised();
    doubles.gamesService->fireSignIn(true);
    tap("help_snd.start_btn");
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_4"));
    advance(50);
    ASSERT_NE(document(), nullptr);
    // The hub's own handling came first: texts in place and the games' frame rate on the title.
    EXPECT_EQ(document()->currentFrameLabel(), "gameStart");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->titleText, "PLAY");
    EXPECT_EQ(game()->titleHints, hub->getHints().size());
    EXPECT_EQ(stage->frameRate(), hub::PackageClass::GAME_FRAME_RATE);
    EXPECT_TRUE(data.exists("stores/Kelbrin/1451.json"));

    document()->qloLevelSelect();
    ASSERT_TRUE(tapIn(document()->customLevelSelect.get(), "level_1"));
    EXPECT_EQ(trace, (Trace{"instruction"}));

    // The clock runs out: the lose overlay comes three seconds of frames later.
    game()->level = 2;
    game()->gotoAndStop("gameOver");
    document()->doGameOver("gameOver", true, 3, 2);
    advance(2900);
    EXPECT_EQ(document()->customGameOver, nullptr);
    advance(200);
    ASSERT_NE(document()->customGameOver, nullptr);
    EXPECT_TRUE(analyticsHas("KLB - Lose (2)"));
    EXPECT_TRUE(analyticsHas("End Screen"));

    // Level 3 won: the achievement reaches the games service and the chapter's heart.
    ASSERT_TRUE(tapIn(document()->customGameOver.get(), "playagain_btn"));
    game()->level = 3;
    game()->gotoAndStop("next");
    document()->doLevelWin(0, 3);
    EXPECT_TRUE(hub->levelData().levelCompleted(4));
    const auto& unlocked = doubles.gamesService->unlocked();
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), platform::Settings::current().achievementId(5)),
              1);

    // Next after the last level goes home, and the module is gone.
    std::weak_ptr<runtime::DisplayObject> gone = document()->self();
    ASSERT_TRUE(tapIn(document()->customLevelWin.get(), "next_btn"));
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(analyticsHas("KLB - Home Popup - YES"));
}

}  // namespace
