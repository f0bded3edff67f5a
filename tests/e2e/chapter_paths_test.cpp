// A script reaches any object of any chapter by its instance path from the hub: the module's document,
// its screens, levels and head-up displays all have stable names.
#include <gtest/gtest.h>

#include <string>

#include "hub/package_class.h"
#include "testing/script_runner.h"
#include "tests/e2e/e2e_support.h"

namespace {

// Empty on purpose: the harness, the carousel drag and the clean-up come from HubTest, and the
// class gives the suite its name.
class ChapterPathsTest : public e2e::HubTest {};

TEST_F(ChapterPathsTest, EveryKindOfChapterPlaysByPathsAlone) {
    struct Case {
        const char* kind;
        int tile;
        const char* script;
    };
    // Steps after the chapter's tile was tapped; "@" stands for gameContainer.moduleLoader.document.
    const Case cases[] = {
        {"screen flow with its level as the play screen's art", 7,
         "tap @.StartScreen.ui.play_btn\nwait 1000\n"
         "tap @.SelectionScreen.ui.level_0\nwait 1000\n"
         "tap @.InstructionScreen.ui.start_btn\nwait 1000\n"
         "expect-text @.GameScreen.level.hint_btn.mc.hint_txt HINTS\n"
         "tap @.GameScreen.level.hint_btn.mc\nwait 1000\n"
         "tap @.GameScreen.level.fan_mc\n"},
        {"level timeline stepped by taps, with a head-up display", 10,
         "tap @.StartScreen.ui.play_btn\nwait 1000\n"
         "tap @.SelectionScreen.ui.level_0\nwait 1000\n"
         "tap @.InstructionScreen.ui.start_btn\nwait 1000\n"
         "expect-text @.GameScreen.hud.hint_btn.panel.hint_txt Teacher's Chair + Map\n"
         "tap @.GameScreen.hud.hint_btn.mc\nwait 1000\n"
         "tap @.GameScreen.level.hit_mc\n"},
        {"one game timeline on the shell", 9,
         "tap @.game_mc.playBtn\nwait 1000\n"
         "tap @.game_mc.start_btn\nwait 1000\n"
         "tap @.game_mc.hint_btn.mc\nwait 1000\n"
         "expect-text @.game_mc.hint_btn.panel.hint_txt Prankster + Fuel Can\n"
         "tap @.game_mc.characters.prankster_mc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The fixture's constructor has already built a harness, so even the first round replaces
        // one. Without the reset, make_unique would finish the new harness before the assignment
        // destroyed the old one, and both would exist together.
        h.reset();  // one harness at a time
        h = std::make_unique<testing::Harness>(
            testing::HarnessDef{.dataDir = {}, .online = true, .document = nullptr});
        h->advance(hub::PackageClass::INTRO_DELAY_MS);
        ASSERT_TRUE(h->tap("tap_click"));
        h->advance(500);
        // The panel is optional: when it is not found, the carousel is used straight away.
        if (h->find("help_snd.start_btn")) {
            ASSERT_TRUE(h->tap("help_snd.start_btn"));
        }
        // Tile 7, for instance, gives levelSelect.firstScreen.game_7.
        std::string tile = "levelSelect.firstScreen.game_" + std::to_string(c.tile);
        bringIntoView(tile);
        ASSERT_TRUE(h->tap(tile));
        h->advance(500);
        std::string script = c.script;
        // Each pass searches from the start again and replaces one "@"; the loop ends because the
        // inserted text holds none. "tap @.game_mc.playBtn" becomes "tap
        // gameContainer.moduleLoader.document.game_mc.playBtn".
        for (std::size_t at; (at = script.find('@')) != std::string::npos;)
            script.replace(at, 1, "gameContainer.moduleLoader.document");
        // The replacement adds no line breaks, so the line number in a failure matches the case's
        // own script. A failed script is not fatal, and the remaining cases still run.
        auto r = testing::runScript(*h, script, [](std::string_view) {});
        EXPECT_TRUE(r.ok) << "line " << r.line << ": " << r.error;
    }
}

}  // namespace
