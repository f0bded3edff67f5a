// Every text of the chapter's screens, hints included, is read whole in each shipped language on the
// shipped art: it fits its field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "tests/games/common/texts_fit.h"
#include "trobble_fixture.h"

namespace {

class TrobbleTextsFitTest : public TrobbleTest {
  protected:
    // The trace puts the screen's name on the failures reported from here. A null art ends only
    // this helper, and the caller goes on to its next step.
    void check(const std::string& where) {
        SCOPED_TRACE(where);
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        gamestest::expectTextsFit(*art);
    }
};

TEST_F(TrobbleTextsFitTest, EveryScreenAndHintInEveryLanguage) {
    for (const char* file : {"lang_en.xml", "lang_in.xml"}) {
        SCOPED_TRACE(file);
        auto language =
            hub::LanguageFile::fromBytes(readSourceFile(std::string("localization/") + file), file);
        host.hints = language.hints("TRB");
        host.texts = language.levelText();
        // The loops below open the hints of five pranks in each of two levels, 2 * 5 = 10, so
        // another count stops the test here.
        ASSERT_EQ(host.hints.size(), 10u);
        // Stores left by the first language would carry over into the second; they go before
        // load() so that both passes begin alike.
        std::filesystem::remove_all(dataDir / "stores");
        load(true, true);
        check("title");
        tap("play_btn");
        check("level select");
        tap("level_0");
        check("instructions");
        tap("start_btn");
        for (int index = 0; index < 2; ++index) {
            for (int k = 1; k <= 5; ++k) {
                ASSERT_NE(level(), nullptr);
                frames(10);
                tap("hint_btn.mc");
                // The panel has to be at rest before its text is measured, which the next
                // assertion confirms.
                frames(12);
                ASSERT_EQ(clip("hint_btn.panel")->x(), -360) << "open and at rest";
                check("level " + std::to_string(index + 1) + ", hint of prank " + std::to_string(k));
                tapRow(k, true);
                frames(5);
                tapRow(k, false);
                ASSERT_TRUE(playToEnd()) << "prank " << k;
            }
            ASSERT_TRUE(screenIs<common::WinScreen>());
            check("win of level " + std::to_string(index + 1));
            // After level 1 this leads on to level 2. After level 2 it starts a new game, which is
            // left untouched until the clock runs out.
            tap(index == 0 ? "next_btn" : "playagain_btn");
        }
        seconds(220);
        ASSERT_TRUE(screenIs<common::LoseScreen>());
        check("lose");
        unload();
    }
}

}  // namespace
