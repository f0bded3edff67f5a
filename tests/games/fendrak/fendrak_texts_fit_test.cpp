// Every text of the chapter's screens, hints included, is read whole in each shipped language on the
// shipped art: it fits its field.
#include <gtest/gtest.h>

#include <string>

#include "fendrak_fixture.h"
#include "games/common/go_button_level.h"
#include "games/common/main_level.h"
#include "hub/language_file.h"
#include "tests/games/common/texts_fit.h"

namespace fendraktest {
namespace {

class FendrakTextsFitTest : public FendrakTest {
  protected:
    void check(const std::string& where) {
        SCOPED_TRACE(where);
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        gamestest::expectTextsFit(*art);
    }
    // Opens the hint panel on each prank's frame with that prank's hint, as the level does.
    void checkHints(int level) {
        auto* l = dynamic_cast<common::GoButtonLevel*>(game()->level());
        ASSERT_NE(l, nullptr);
        for (int p = 0; p < 5; ++p) {
            int index = level * 5 + p;
            l->hintPanel().showFrame(index + 1);
            ASSERT_TRUE(l->hintPanel().open(host.hints[static_cast<std::size_t>(index)]));
            frames(12);
            check("hint " + std::to_string(index + 1));
            ASSERT_TRUE(l->hintPanel().close());
            frames(12);
        }
    }
};

TEST_F(FendrakTextsFitTest, EveryScreenAndHintInEveryLanguage) {
    for (const char* file : {"lang_en.xml", "lang_in.xml"}) {
        SCOPED_TRACE(file);
        auto language =
            hub::LanguageFile::fromBytes(readSourceFile(std::string("localization/") + file), file);
        host.hints = language.hints("FDN");
        host.texts = language.levelText();
        ASSERT_EQ(host.hints.size(), 15u);
        std::filesystem::remove_all(dataDir / "stores");
        load(true, readSourceFile("assets/Fendrak.rlib"), nullptr);
        check("title");
        tap("play_btn");
        check("level select");
        tap("level_0");
        check("instructions");
        tap("start_btn");
        for (int level = 0; level < 3; ++level) {
            ASSERT_NE(game(), nullptr);
            check("level " + std::to_string(level + 1));
            tap("lets_Start.goButton");
            checkHints(level);
            // The art is what is measured here; the levels' play is the end-to-end test's.
            game()->level()->dispatchEvent(common::MainLevel::LEVEL_WON, true);
            ASSERT_TRUE(screenIs<common::WinScreen>());
            check("win of level " + std::to_string(level + 1));
            tap(level < 2 ? "next_btn" : "playagain_btn");
        }
        tap("lets_Start.goButton");
        seconds(245);
        ASSERT_TRUE(screenIs<common::LoseScreen>());
        check("lose");
        unload();
    }
}

}  // namespace
}  // namespace fendraktest
