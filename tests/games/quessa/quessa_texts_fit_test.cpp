// Every text of the chapter's screens, hints included, is read whole in each shipped language on the
// shipped art: it fits its field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "quessa_fixture.h"

namespace quessatest {
namespace {

class QuessaTextsFitTest : public QuessaTest {
  protected:
    static void collect(runtime::DisplayObject& o, std::vector<runtime::TextField*>& out) {
        if (!o.visible()) return;
        if (auto* t = dynamic_cast<runtime::TextField*>(&o); t && !t->text().empty()) out.push_back(t);
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o))
            for (auto& child : c->children()) collect(*child, out);
    }
    // The shown screen's art, or the head-up display on the play screen.
    void check(const std::string& where) {
        SCOPED_TRACE(where);
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        std::vector<runtime::TextField*> shown;
        collect(*art, shown);
        EXPECT_FALSE(shown.empty());
        for (auto* field : shown) {
            const runtime::Rect box = field->localBounds();
            EXPECT_LE(field->textWidth(), box.width + 1) << field->path() << " \"" << field->text() << "\"";
            EXPECT_LE(field->textHeight(), box.height + 1) << field->path() << " \"" << field->text() << "\"";
        }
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
