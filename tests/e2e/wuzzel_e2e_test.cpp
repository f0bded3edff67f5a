// The school chapter played from the carousel as a person would, on the shipped art.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/common/flow_main.h"
#include "games/common/flow_screens.h"
#include "games/wuzzel/level1.h"
#include "games/wuzzel/level2.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "runtime/core/clock.h"
#include "runtime/text/text_field.h"
#include "testing/harness.h"
#include "tests/e2e/flow_chapter_test.h"

namespace {

// Length of one frame at 24 frames a second, about 41.7 ms; drags and waits move the clock in
// these steps.
constexpr double FRAME_MS = 1000.0 / 24;

// Plays two levels that have their own classes and mix taps, drags and timed waits, so the pranks
// are written out step by step instead of read from a table. aim finds a point for tapPart and
// dragParts, and waitFor lets the scene reach the state the next step depends on. The tapPart and
// clock declared here are used in place of those of the base fixture.
class WuzzelEndToEndTest : public e2e::FlowChapterTest {
  protected:
    // Null unless the art now showing is this level, so playLevel1 and playLevel2 stop at once
    // when run on the wrong screen.
    wuzzel::Level1* level1() const { return dynamic_cast<wuzzel::Level1*>(screenArt()); }
    wuzzel::Level2* level2() const { return dynamic_cast<wuzzel::Level2*>(screenArt()); }

    // The middle of the part of the shown screen; fails when something else is there.
    void aim(std::string_view path, double& x, double& y) {
        auto* art = screenArt();
        ASSERT_NE(art, nullptr);
        auto* o = art->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto b = o->getBounds(nullptr);
        x = b.x + b.width / 2;
        y = b.y + b.height / 2;
        // Asks the stage what a finger would hit at that point. The part itself or something
        // inside it will do; anything else lies on top and would take the touch.
        auto* hit = h->stage().hitTarget(x, y);
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o);
        ASSERT_TRUE(hit == o || (c && c->contains(hit)))
            << path << " at " << x << "," << y << " is covered by " << (hit ? hit->path() : "nothing");
    }
    void tapPart(std::string_view path) {
        double x = 0, y = 0;
        // Without this check a failed aim would return only from aim, and the press would land at
        // 0,0.
        ASSERT_NO_FATAL_FAILURE(aim(path, x, y));
        h->press(x, y);
        h->release(x, y);
        h->advance(600);  // a person's pace
    }
    // Down on one part, across the stage over a few frames, up on the other.
    void dragParts(std::string_view from, std::string_view to) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_NO_FATAL_FAILURE(aim(from, x0, y0));
        // Both ends are checked before the press, since the dragged part may lie over the target
        // once it follows the finger.
        ASSERT_NO_FATAL_FAILURE(aim(to, x1, y1));
        h->press(x0, y0);
        // Six equal steps, the last exactly on the target: from x 100 to x 400 the finger passes
        // 150, 200, 250, 300, 350 and 400, taking 250 ms.
        for (int i = 1; i <= 6; ++i) {
            h->move(x0 + (x1 - x0) * i / 6, y0 + (y1 - y0) * i / 6);
            h->advance(FRAME_MS);
        }
        h->release(x1, y1);
        h->advance(600);
    }
    // Tests the condition before advancing, so one that already holds costs no time, and once more
    // after the last frame. Ten seconds are about 240 frames.
    bool waitFor(const std::function<bool()>& condition, double maxSeconds) {
        for (double t = 0; t < maxSeconds * 1000; t += FRAME_MS) {
            if (condition()) return true;
            h->advance(FRAME_MS);
        }
        return condition();
    }
    // Gives an empty text when there is no clock on the shown art, so a comparison fails instead
    // of crashing.
    std::string clock() const {
        auto* art = screenArt();
        auto* field = art ? dynamic_cast<runtime::TextField*>(art->findByPath("timer_txt")) : nullptr;
        return field ? field->text() : "";
    }

    // The classroom's four pranks in hint order.
    void playLevel1() {
        // l belongs to the shown screen and is good only while the level is up; the wait after the
        // last prank therefore asks for the win screen and leaves l alone.
        auto* l = level1();
        ASSERT_NE(l, nullptr);
        expectClearOfHomeButton({"timer_txt", "hint_btn.mc", "ianim_fan_mc", "ianim_paper_mc", "spidey_mc",
                                 "teacher1_mc", "wt_mc", "rb_mc", "glue_mc", "t_c_mc"});
        tapPart("ianim_fan_mc");
        tapPart("ianim_paper_mc");
        // currentPrank moves on when a prank is done, so the next tap waits for it instead of a
        // fixed time.
        ASSERT_TRUE(waitFor([&] { return l->currentPrank == 1; }, 10)) << "she never got up";
        tapPart("hint_btn");
        // The spider is dragged only once teacher_look is false; the wait comes first because that
        // flag changes as the scene runs.
        ASSERT_TRUE(waitFor([&] { return !l->teach1->teacher_look; }, 10)) << "she never stood still";
        dragParts("spidey_mc.sp", "teacher1_mc");
        // Checked apart from the prank's end, so a drop that was not accepted shows up here and
        // not as a wait that ran out.
        ASSERT_TRUE(l->spider_used);
        ASSERT_TRUE(waitFor([&] { return l->currentPrank == 2; }, 10));
        tapPart("wt_mc");
        tapPart("rb_mc");
        ASSERT_TRUE(waitFor([&] { return l->currentPrank == 3; }, 20)) << "the fall never ended";
        // Picked up with one tap, placed with the next.
        tapPart("glue_mc");
        tapPart("t_c_mc.h1");
        ASSERT_TRUE(waitFor([&] { return showing<common::WinScreen>(); }, 10));
    }

    // The corridor's three pranks in hint order.
    void playLevel2() {
        auto* l = level2();
        ASSERT_NE(l, nullptr);
        expectClearOfHomeButton({"timer_txt", "hint_btn.mc", "itch_mc", "g_locker_mc", "bucket_mc",
                                 "top_door_mc", "dustbin_mc", "hit_mc"});
        tapPart("itch_mc");
        tapPart("g_locker_mc");
        // The prank index runs on across the levels: the classroom waits for 1, 2 and 3, the
        // corridor for 5 and 6.
        ASSERT_TRUE(waitFor([&] { return l->currentPrank == 5; }, 12));
        tapPart("bucket_mc");
        tapPart("top_door_mc");
        ASSERT_TRUE(waitFor([&] { return l->currentPrank == 6; }, 10));
        tapPart("dustbin_mc");
        tapPart("hit_mc");
        ASSERT_TRUE(waitFor([&] { return showing<common::WinScreen>(); }, 10));
    }

    // Tile 8 from the intro page, up to the title of the chapter.
    void openChapter() {
        ASSERT_NO_FATAL_FAILURE(reachCarousel());
        EXPECT_FALSE(h->find("levelSelect.firstScreen.game_8.heart_mc")->visible()) << "a first run";
        bringIntoView("levelSelect.firstScreen.game_8");
        auto step = h->tap("levelSelect.firstScreen.game_8");
        ASSERT_TRUE(step) << step.error;
        h->advance(200);
        ASSERT_NE(module(), nullptr) << "the module did not load";
        ASSERT_TRUE(showing<common::StartScreen>());
    }

    // Start Screen and End Screen carry no chapter prefix and are matched by their full names; the
    // order of sending is kept.
    std::vector<std::string> wzlEvents() const {
        std::vector<std::string> out;
        for (auto& n : h->services().analytics->eventNames())
            if (n.rfind("WZL", 0) == 0 || n == "Start Screen" || n == "End Screen") out.push_back(n);
        return out;
    }
};

TEST_F(WuzzelEndToEndTest, TheSchoolFromTileEightToTheHeart) {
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
    ASSERT_NO_FATAL_FAILURE(playLevel1());
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "next_btn", "moregames_btn", "ach_btn"});

    tapPart("next_btn");
    ASSERT_TRUE(showing<common::GameScreen>()) << "level 2 without the instructions";
    ASSERT_NO_FATAL_FAILURE(playLevel2());
    const auto* ach6 = hub::AchievementManager::entryByName("ACH_6");
    ASSERT_NE(ach6, nullptr);
    // Read after both levels are won; the other test shows that winning level 1 alone unlocks
    // nothing.
    EXPECT_EQ(h->services().gamesService->unlocked(), (std::vector<std::string>{ach6->android}));

    ASSERT_NO_FATAL_FAILURE(nextGoesHomeToTheHeart(8));

    // In both levels the two screen events fall between the level's start and its win.
    EXPECT_EQ(wzlEvents(),
              (std::vector<std::string>{"WZL - Start Game", "WZL - Start (1)", "Start Screen", "End Screen",
                                        "WZL - Win (1)", "WZL - Start (2)", "Start Screen", "End Screen",
                                        "WZL - Win (2)", "WZL - Home Popup - YES"}));
}

TEST_F(WuzzelEndToEndTest, WaitingOutTheClockLosesThenPlayAgainWins) {
    ASSERT_NO_FATAL_FAILURE(openChapter());
    tapPart("play_btn");
    tapPart("level_0");
    tapPart("start_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // With the 600 ms already gone this makes 119 s of the 120, leaving one second on the clock.
    h->advance(119 * 1000 - 600);  // the clock started with the tap on start_btn, a person's pace ago
    EXPECT_EQ(clock(), "0:01");
    h->advance(1000);
    ASSERT_TRUE(showing<common::LoseScreen>()) << "the 120th second loses at once";
    expectClearOfHomeButton(
        {"go_txt", "rateus_btn", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
    tapPart("playagain_btn");
    ASSERT_TRUE(showing<common::GameScreen>());
    // The replay must begin from a fresh level: playLevel1 expects the prank index to climb from
    // the first prank again.
    ASSERT_NO_FATAL_FAILURE(playLevel1());
    EXPECT_TRUE(h->services().gamesService->unlocked().empty());
}

}  // namespace
