// Every text of the chapter's screens, hints included, is read whole in each shipped language on the
// shipped art: it fits its field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "quessa_fixture.h"
#include "tests/games/common/texts_fit.h"

namespace quessatest {
namespace {

class QuessaTextsFitTest : public QuessaTest {
  protected:
    // The shown screen's art, or the head-up display on the play screen.
    void check(const std::string& where) {
        SCOPED_TRACE(where);
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        gamestest::expectTextsFit(*art);
    }
};

TEST_F(QuessaTextsFitTest, EveryScreenAndHintInEveryLanguage) {
    for (const char* file : {"lang_en.xml", "lang_in.xml"}) {
        SCOPED_TRACE(file);
        auto language =
            hub::LanguageFile::fromBytes(readSourceFile(std::string("localization/") + file), file);
        host.hints = language.hints("QSA");
        host.texts = language.levelText();
        ASSERT_EQ(host.hints.size(), 9u);
        std::filesystem::remove_all(dataDir / "stores");
        load(true, true);
        check("title");
        tap("play_btn");
        check("level select");
        tap("level_0");
        check("instructions");
        tap("start_btn");
        for (int level = 0; level < 7; ++level) {
            ASSERT_NE(game(), nullptr);
            tap("hint_btn.mc");
            frames(12);
            ASSERT_EQ(clip("hint_btn.panel")->x(), -370) << "open and at rest";
            check("hint of level " + std::to_string(level + 1));
            playLevel();
            ASSERT_TRUE(screenIs<common::WinScreen>());
            check("win of level " + std::to_string(level + 1));
            tap(level < 6 ? "nextLevel_btn" : "playagain_btn");
        }
        seconds(60);
        ASSERT_TRUE(screenIs<common::LoseScreen>());
        check("lose");
        unload();
    }
}

}  // namespace
}  // namespace quessatest
