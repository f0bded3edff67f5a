// The concert chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/common/prank_level.h"
#include "games/trobble/prank_tables.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "runtime/text/text_field.h"
#include "testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace {

class TrobbleEndToEndTest : public e2e::HubTest {
  protected:
    common::FlowMain* module() const {
        auto* loader = hubDoc() ? hubDoc()->moduleLoader() : nullptr;
        return loader ? dynamic_cast<common::FlowMain*>(loader->content()) : nullptr;
    }
    runtime::DisplayObjectContainer* screenArt() const {
        auto* m = module();
        auto screen = m ? m->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    template <class T>
    bool showing() const {
        return module() && dynamic_cast<T*>(module()->currentScreen().get());
    }
    common::PrankLevel* level() const { return dynamic_cast<common::PrankLevel*>(screenArt()); }

    // A finger on the middle of the part of the shown screen; fails when something else is there.
    void tapPart(std::string_view path) {
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        auto* o = art->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto b = o->getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        auto* hit = h->stage().hitTarget(x, y);
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o);
        ASSERT_TRUE(hit == o || (c && c->contains(hit)))
            << path << " at " << x << "," << y << " is covered by " << (hit ? hit->path() : "nothing");
        h->press(x, y);
        h->release(x, y);
        h->advance(600);  // a person's pace
    }

    // The five pranks in hint order: each second tap after the first one's step, each next prank after
    // the previous animation's end. With lastSecondTapAt, the fifth second tap waits until the clock
    // shows that.
    void playLevel(int index, std::string_view lastSecondTapAt = {}) {
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k));
            auto* l = level();
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->eventID, k);
            const auto& row = trobble::pranksOf(index)[k - 1];
            h->advance(1000);
            tapPart(row.firstTap);
            ASSERT_EQ(l->step(), common::PrankLevel::Step::Primed);
            if (k == 5 && !lastSecondTapAt.empty()) {
                while (clock() != lastSecondTapAt && showing<common::GameScreen>()) h->advance(1000.0 / 24);
                ASSERT_TRUE(showing<common::GameScreen>()) << "the clock ran out first";
            }
            tapPart(row.secondTap);
            ASSERT_EQ(l->step(), common::PrankLevel::Step::Playing);
            for (int i = 0; i < 20 * 24 && level() == l && l->eventID == k; ++i) h->advance(1000.0 / 24);
            ASSERT_TRUE(level() != l || l->eventID == k + 1) << "the animation never reached its end";
        }
    }

    std::string clock() const {
        auto* field =
            level() ? dynamic_cast<runtime::TextField*>(level()->findByPath("a_mc.timer_txt")) : nullptr;
        return field ? field->text() : "";
    }

    // The hub's home button stands over every screen of every game in the top left corner: nothing the
    // player reads or taps may lie under it.
    void expectClearOfHomeButton(std::initializer_list<std::string_view> paths) {
        auto* home = h->find("btnHome");
        auto* art = screenArt();
        ASSERT_TRUE(home && home->visible() && art);
        auto hb = home->getBounds(nullptr);
        for (auto path : paths) {
            auto* o = art->findByPath(path);
            ASSERT_NE(o, nullptr) << path;
            auto b = o->getBounds(nullptr);
            bool overlaps = b.x < hb.right() && hb.x < b.right() && b.y < hb.bottom() && hb.y < b.bottom();
            EXPECT_FALSE(overlaps) << path << " lies under the home button";
        }
    }

    // Tile 7 from the intro page, up to the title of the chapter.
    void openChapter() {
        h->advance(hub::PackageClass::INTRO_DELAY_MS);
        ASSERT_TRUE(h->tap("tap_click")) << "intro page";
        h->advance(500);
        if (h->find("help_snd.start_btn")) {
            ASSERT_TRUE(h->tap("help_snd.start_btn")) << "first-visit panel";
        }
        h->services().gamesService->fireSignIn(true);
        EXPECT_FALSE(h->find("levelSelect.firstScreen.game_7.heart_mc")->visible()) << "a first run";
        bringIntoView("levelSelect.firstScreen.game_7");
        auto step = h->tap("levelSelect.firstScreen.game_7");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        ASSERT_NE(module(), nullptr) << "the module did not load";
        ASSERT_TRUE(showing<common::StartScreen>());
    }
};

TEST_F(TrobbleEndToEndTest, TheConcertFromTileSevenToTheHeart) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    expectClearOfHomeButton({"play_btn"});

    tapPart("play_btn");
    ASSERT_TRUE(showing<common::SelectionScreen>());
    expectClearOfHomeButton({"select_txt", "level_0", "level_1"});
    tapPart("level_0");
    ASSERT_TRUE(showing<common::InstructionScreen>());
    expectClearOfHomeButton({"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"});
    playLevel(0);
    ASSERT_TRUE(showing<common::WinScreen>());
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "ach_btn"});

    tapPart("next_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    expectClearOfHomeButton({"a_mc", "hint_btn.mc"});
    playLevel(1);
    ASSERT_TRUE(showing<common::WinScreen>());
    const auto* ach8 = hub::AchievementManager::entryByName("ACH_8");
    ASSERT_NE(ach8, nullptr);
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach8->android}));

    auto* art = screenArt();
    auto* next = art->findByPath("next_btn");
    auto b = next->getBounds(nullptr);
    h->press(b.x + b.width / 2, b.y + b.height / 2);
    h->release(b.x + b.width / 2, b.y + b.height / 2);
    h->advance(1000);
    EXPECT_EQ(module(), nullptr) << "HOME leaves the module";
    EXPECT_EQ(hubDoc()->currentLabel(), "LevelSelect");
    EXPECT_TRUE(h->find("levelSelect.firstScreen.game_7.heart_mc")->visible());

    std::vector<std::string> trb;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("TRB", 0) == 0) trb.push_back(n);
    EXPECT_EQ(trb, (std::vector<std::string>{"TRB - Start Game", "TRB - Start (1)", "TRB - Win (1)",
                                             "TRB - Start (2)", "TRB - Win (2)", "TRB - Home Popup - YES"}));
}

TEST_F(TrobbleEndToEndTest, ALoseByWaitingOutTheClockThenAWinWithTheLastTapAt001) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    tapPart("play_btn");
    tapPart("level_0");
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    h->advance(219 * 1000 - 600);  // the clock started with the tap on start_btn, a person's pace ago
    EXPECT_EQ(clock(), "0:01");
    h->advance(1000);
    ASSERT_TRUE(showing<common::LoseScreen>()) << "the 220th second loses at once";
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});

    tapPart("playagain_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    playLevel(0, "0:01");
    ASSERT_TRUE(showing<common::WinScreen>()) << "a prank set off in time wins after the 220 s";

    std::vector<std::string> trb;
    for (auto& n : h->services().analytics->eventNames())
        if (n.rfind("TRB", 0) == 0) trb.push_back(n);
    EXPECT_EQ(trb, (std::vector<std::string>{"TRB - Start Game", "TRB - Start (1)", "TRB - Lose (1)",
                                             "TRB - Start (1)", "TRB - Win (1)"}));
}

}  // namespace
