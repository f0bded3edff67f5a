#include <gtest/gtest.h>

#include "games/common/flow_screens.h"
#include "games/hobnix/game_constants.h"
#include "games/hobnix/level_timelines.h"
#include "hobnix_fixture.h"

namespace hobnixtest {
namespace {

using hobnix::GameScreen;

class HobnixPlayTest : public HobnixTest {
  protected:
    // Every level unlocked, the module on the level select.
    void loadAllUnlocked(bool withHost = true) {
        std::filesystem::create_directories(dataDir / "stores" / "Hobnix");
        std::ofstream(dataDir / "stores" / "Hobnix" / "hobnix.json")
            << R"({"unlockData": [true, true, true, false, false, false, false]})";
        load(withHost);
        tap("play_btn");
    }
    void start(int level) {
        tap("level_" + std::to_string(level));
        if (level == 0) tap("start_btn");
        ASSERT_NE(game(), nullptr);
    }
    int listed(std::string_view name) const {
        int n = 0;
        for (auto& s : kit::SoundManager::callBack().inGameSound()) n += s->linkName() == name;
        return n;
    }
    runtime::MovieClip* teacher() const { return game() ? game()->teacher() : nullptr; }
    runtime::MovieClip* panel() const { return clip("hint_btn.panel"); }
    // On the button itself: the closed panel beside it lies off the stage.
    void tapHint() {
        auto* button = part("hint_btn");
        ASSERT_NE(button, nullptr);
        auto at = button->localToGlobal({70, 30});
        stage->press(at.x, at.y);
        stage->release(at.x, at.y);
    }
    // Takes the level through its stops up to (not including) the stop at that frame.
    void playTo(int frame) {
        for (const auto& s : stopsOf(static_cast<int>(main->vars().LEVEL))) {
            if (s.frame == frame) return;
            ASSERT_TRUE(takeStop(s)) << "stop at frame " << s.frame;
        }
    }
};

TEST_F(HobnixPlayTest, EachLevelsPranksInHintOrderEachStopWaitsForItsTap) {
    const char* soundsOf[3][3] = {{"level_1_1", "level_1_2", "level_1_3"},
                                  {"level_2_1", "level_2_2", "level_2_3"},
                                  {"level_3_1", "level_3_2", "level_3_3"}};
    loadAllUnlocked();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        start(level);
        auto* l = levelUI();
        ASSERT_NE(l, nullptr);
        auto keep = l->self();
        EXPECT_EQ(l->x(), 0);
        EXPECT_EQ(l->currentFrame(), 1);
        EXPECT_FALSE(l->isPlaying());
        EXPECT_EQ(text("time_tf"), "3:20");
        EXPECT_EQ(text("hint_btn.mc.hint_txt"), "HINTS");
        EXPECT_EQ(listed("BGSound"), 1);
        EXPECT_EQ(l->getChildAt(l->numChildren() - 1), game()->tapMc());

        int prank = -1;
        for (const auto& s : stopsOf(level)) {
            if (s.step != Step::Window) {
                ASSERT_TRUE(untilStopped());
            }
            if (s.prank != prank) {
                prank = s.prank;
                EXPECT_EQ(game()->currentEvent(), prank);
                const std::string& hint = host.hints[static_cast<std::size_t>(level * 3 + prank)];
                EXPECT_EQ(text("hint_btn.panel.hint_txt"), hint);
                // One tap per object named in the hint (the teacher's board pause takes none).
                int objects = 1;
                for (char c : hint) objects += c == '+';
                int taps = 0;
                for (const auto& t : stopsOf(level)) taps += t.prank == prank && t.step != Step::Board;
                EXPECT_EQ(taps, objects) << hint;
            }
            // A stop waits: time passes and the timeline stays.
            if (s.step == Step::Hit || s.step == Step::Teacher) {
                seconds(1);
                EXPECT_EQ(l->currentFrame(), s.frame);
            }
            ASSERT_TRUE(takeStop(s)) << "stop at frame " << s.frame;
        }
        for (int i = 0; i < 300 && game(); ++i) frames(1);
        EXPECT_NE(screenIs<common::WinScreen>(), nullptr);
        EXPECT_EQ(l->currentFrame(), hobnix::WIN_FRAME[level]);
        tap("select_btn");
    }
    // Each prank sound once per level.
    for (auto& row : soundsOf)
        for (const char* sound : row) EXPECT_EQ(playedSounds(sound), 1) << sound;
}

TEST_F(HobnixPlayTest, APrankEndMovesTheHintOnAndSlidesThePanelShut) {
    loadAllUnlocked();
    start(1);
    tapHint();
    frames(1);
    EXPECT_EQ(panel()->getChild<runtime::MovieClip>("mc")->currentFrame(), 1);
    // A tap on the button while the panel slides still sends it open.
    tapHint();
    seconds(0.5);
    EXPECT_EQ(panel()->x(), -360);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Pencil Box + Globe");
    auto* field = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->formatAt(11).color, 0xFF0167u);
    playTo(43);
    ASSERT_TRUE(untilStopped());
    EXPECT_EQ(game()->currentEvent(), 1);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "Lunch Box + Bag + Big Boy");
    EXPECT_EQ(field->formatAt(10).color, 0xFF0167u);
    EXPECT_NE(field->formatAt(16).color, 0xFF0167u);
    seconds(0.5);
    EXPECT_EQ(panel()->x(), 300);
}

TEST_F(HobnixPlayTest, ATapWhileTheTimelinePlaysOnlyShowsTheEffect) {
    loadAllUnlocked();
    start(0);
    tap("hit_mc");
    frames(3);
    int at = levelUI()->currentFrame();
    ASSERT_TRUE(levelUI()->isPlaying());
    ASSERT_LT(at, 26);
    auto* effect = game()->tapMc();
    effect->gotoAndStop(1);
    tap("hit_mc");
    EXPECT_EQ(effect->currentFrame(), 2);
    EXPECT_TRUE(effect->isPlaying());
    frames(1);
    EXPECT_EQ(levelUI()->currentFrame(), at + 1);
    ASSERT_TRUE(untilStopped());
    EXPECT_EQ(levelUI()->currentFrame(), 26);
    EXPECT_EQ(game()->currentEvent(), 0);
    // The tap sound is not restarted while it still plays.
    EXPECT_EQ(playedSounds("tap_snd"), 1);
}

TEST_F(HobnixPlayTest, TheTeacherIsATargetOnlyWhileTheTimelineAsksForHer) {
    loadAllUnlocked();
    start(0);
    // Not a target: a tap on her changes nothing.
    tapTeacher();
    frames(2);
    EXPECT_EQ(levelUI()->currentFrame(), 1);
    playTo(128);
    ASSERT_TRUE(untilStopped());
    ASSERT_EQ(levelUI()->currentFrame(), 128);
    EXPECT_TRUE(levelUI()->armed("teacher"));
    // hit_mc plays the timeline on as well and ends her being a target.
    tap("hit_mc");
    frames(1);
    EXPECT_FALSE(levelUI()->armed("teacher"));
    EXPECT_TRUE(levelUI()->isPlaying());
    ASSERT_TRUE(untilStopped());
    EXPECT_EQ(levelUI()->currentFrame(), 251);
    tapTeacher();
    frames(2);
    EXPECT_EQ(levelUI()->currentFrame(), 251);
}

TEST_F(HobnixPlayTest, TheTeacherPatrolsTheBandAndTurnsAfterThreeSeconds) {
    loadAllUnlocked();
    start(1);
    auto* t = teacher();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(game()->teacherWalking());
    EXPECT_EQ(t->x(), placeholder::TEACHER_START_X);
    seconds(1);
    EXPECT_NEAR(t->x(), placeholder::TEACHER_START_X - 100, 3.4);
    // Left from 600: she crosses 180 after 4.2 s and stops at 200.
    seconds(3.3);
    EXPECT_FALSE(game()->teacherWalking());
    EXPECT_EQ(t->x(), 200);
    auto* walk = t->getChild<runtime::MovieClip>("mc");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->currentFrame(), 1);
    EXPECT_FALSE(walk->isPlaying());
    seconds(2.8);
    EXPECT_EQ(t->x(), 200);
    EXPECT_EQ(t->scaleX(), 1);
    seconds(0.3);
    EXPECT_TRUE(game()->teacherWalking());
    EXPECT_EQ(t->scaleX(), -1);
    EXPECT_TRUE(walk->isPlaying());
    // Right now: 700 pixels to pass 900, then she stops at 900 and turns back.
    seconds(7.2);
    EXPECT_FALSE(game()->teacherWalking());
    EXPECT_EQ(t->x(), 900);
    seconds(3.1);
    EXPECT_EQ(t->scaleX(), 1);
    seconds(1);
    EXPECT_LT(t->x(), 900);
}

TEST_F(HobnixPlayTest, ALateTickMovesHerByTheTimeThatPassedAndStopsHerOnce) {
    loadAllUnlocked();
    start(1);
    auto* t = teacher();
    ASSERT_NE(t, nullptr);
    // A tick that comes late moves her by the whole time since the last one.
    t->setX(230);
    runtime::clock().advance(1);
    double before = t->x();
    runtime::clock().advance(33);
    EXPECT_NEAR(before - t->x(), 3.3, 0.2);
    // Far out of the band she is put back at its end and stopped once, not on every tick.
    t->setX(120);
    seconds(0.1);
    EXPECT_EQ(t->x(), 200);
    EXPECT_FALSE(game()->teacherWalking());
    seconds(2.95);
    EXPECT_TRUE(game()->teacherWalking());
    seconds(0.5);
    EXPECT_GT(t->x(), 200);
    EXPECT_TRUE(game()->teacherWalking());
}

TEST_F(HobnixPlayTest, KnockedOutTheTeacherStandsTwoSecondsThenWalksHerOldWay) {
    loadAllUnlocked();
    start(1);
    auto* t = teacher();
    ASSERT_NE(t, nullptr);
    // Mirrored, out, and back: she faces her default way and keeps it.
    t->setScaleX(-1);
    levelUI()->dispatchEvent(hobnix::TEACHER_OUT);
    EXPECT_EQ(t->currentLabel(), "out");
    EXPECT_EQ(t->scaleX(), 1);
    EXPECT_FALSE(game()->teacherWalking());
    double x = t->x();
    seconds(1.9);
    EXPECT_EQ(t->x(), x);
    EXPECT_EQ(t->currentLabel(), "out");
    seconds(0.2);
    EXPECT_EQ(t->currentLabel(), "walk");
    EXPECT_EQ(t->scaleX(), 1);
    EXPECT_TRUE(game()->teacherWalking());
    seconds(1);
    EXPECT_LT(t->x(), x);
}

TEST_F(HobnixPlayTest, TwoPendingResumesEachRunWhenDue) {
    loadAllUnlocked();
    start(1);
    auto* t = teacher();
    ASSERT_NE(t, nullptr);
    t->setX(181);
    seconds(0.1);  // stopped at 200; her turn is due about 3 s from now
    ASSERT_EQ(t->x(), 200);
    seconds(1.5);
    levelUI()->dispatchEvent(hobnix::TEACHER_OUT);  // due 2 s from now, after the turn
    seconds(1.5);
    // The band stop's resume finds her "out": she walks again, the same way, and leaves the band at once.
    EXPECT_EQ(t->currentLabel(), "walk");
    EXPECT_EQ(t->scaleX(), 1);
    seconds(0.4);
    EXPECT_EQ(t->x(), 200);
    EXPECT_FALSE(game()->teacherWalking());
    // The knock-out's resume finds her on "walk": it turns her.
    seconds(0.2);
    EXPECT_EQ(t->scaleX(), -1);
    EXPECT_TRUE(game()->teacherWalking());
    EXPECT_GT(t->x(), 200);
    // The second band stop's resume still comes, and turns her once more.
    seconds(2.4);
    EXPECT_EQ(t->scaleX(), -1);
    seconds(0.4);
    EXPECT_EQ(t->scaleX(), 1);
    EXPECT_TRUE(game()->teacherWalking());
}

TEST_F(HobnixPlayTest, LevelThreeTheTeacherAtTheBoardPlaysTheTimelineOnAfterThreeSeconds) {
    loadAllUnlocked();
    start(2);
    playTo(77);
    ASSERT_TRUE(untilStopped());
    ASSERT_EQ(levelUI()->currentFrame(), 77);
    auto* t = teacher();
    EXPECT_EQ(t->x(), 536);
    EXPECT_EQ(t->currentLabel(), "stick");
    EXPECT_FALSE(game()->teacherWalking());
    seconds(2.9);
    EXPECT_EQ(levelUI()->currentFrame(), 77);
    EXPECT_EQ(t->x(), 536);
    seconds(0.2);
    EXPECT_EQ(t->currentLabel(), "walk");
    EXPECT_TRUE(game()->teacherWalking());
    ASSERT_TRUE(untilStopped());
    EXPECT_EQ(levelUI()->currentFrame(), 84);
    EXPECT_EQ(game()->currentEvent(), 1);
}

TEST_F(HobnixPlayTest, LevelThreeATapAtTheBoardPlaysOnAtOnceAndTheEndOfThePauseSkipsNoTap) {
    loadAllUnlocked();
    start(2);
    playTo(77);
    ASSERT_TRUE(untilStopped());
    seconds(1);
    tap("hit_mc");
    ASSERT_TRUE(untilStopped());
    EXPECT_EQ(levelUI()->currentFrame(), 84);
    // The board pause ends while the timeline waits at 84 for the bird: it stays for the player's tap.
    seconds(2.5);
    EXPECT_FALSE(levelUI()->isPlaying());
    EXPECT_EQ(levelUI()->currentFrame(), 84);
    EXPECT_EQ(teacher()->currentLabel(), "walk");
    EXPECT_TRUE(game()->teacherWalking());
    tap("hit_mc");
    EXPECT_TRUE(levelUI()->isPlaying());
    frames(2);
    EXPECT_GT(levelUI()->currentFrame(), 84);
}

TEST_F(HobnixPlayTest, LevelThreeTheFeatherWindow) {
    struct Case {
        const char* name;
        bool tapInWindow;
    } cases[] = {{"tap while the feather falls", true}, {"no tap: the timeline waits at 336", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadAllUnlocked();
        start(2);
        playTo(185);
        for (int i = 0; i < 200 && !levelUI()->flag(hobnix::Scene::FEATHER_WINDOW); ++i) frames(1);
        ASSERT_TRUE(levelUI()->flag(hobnix::Scene::FEATHER_WINDOW));
        EXPECT_EQ(levelUI()->currentFrame(), 185);
        if (c.tapInWindow) {
            frames(20);
            tap("hit_mc");
            EXPECT_EQ(levelUI()->currentFrame(), 337);
            EXPECT_FALSE(levelUI()->isPlaying());
            EXPECT_FALSE(levelUI()->flag(hobnix::Scene::FEATHER_WINDOW));
        } else {
            ASSERT_TRUE(untilStopped());
            EXPECT_EQ(levelUI()->currentFrame(), 336);
            EXPECT_FALSE(levelUI()->flag(hobnix::Scene::FEATHER_WINDOW));
            tap("hit_mc");
            ASSERT_TRUE(untilStopped());
            EXPECT_EQ(levelUI()->currentFrame(), 337);
        }
        tap("hit_mc");
        ASSERT_TRUE(untilStopped());
        EXPECT_EQ(levelUI()->currentFrame(), 400);
        EXPECT_EQ(game()->currentEvent(), 2);
        EXPECT_EQ(playedSounds("level_3_2"), 1);
        unload();
        log->clear();
    }
}

TEST_F(HobnixPlayTest, TheClockCountsDownAndItsEndLosesAlsoDuringTheLastAnimation) {
    loadAllUnlocked();
    start(0);
    seconds(135);
    EXPECT_EQ(text("time_tf"), "1:05");
    const auto& stops = stopsOf(0);
    for (std::size_t k = 0; k + 1 < stops.size(); ++k) ASSERT_TRUE(takeStop(stops[k]));
    while (game()->gameTimer()->currentCount() < 196) frames(1);
    ASSERT_TRUE(takeStop(stops.back()));  // the last prank plays for about six seconds
    auto keep = game()->hud()->self();
    auto* clockText = dynamic_cast<runtime::TextField*>(game()->hud()->findByPath("time_tf"));
    while (game() && game()->gameTimer()->currentCount() < 199) frames(1);
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(levelUI()->isPlaying());
    EXPECT_EQ(clockText->text(), "0:01");
    seconds(1);
    EXPECT_NE(screenIs<common::LoseScreen>(), nullptr);
    EXPECT_EQ(clockText->text(), "0:00");
    EXPECT_EQ(analytics->eventNames().back(), "HBX - Lose (1)");
}

TEST_F(HobnixPlayTest, WithoutTheHubThePanelIsEmptyAndTheLevelStillPlays) {
    loadAllUnlocked(false);
    start(1);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
    EXPECT_EQ(text("hint_btn.mc.hint_txt"), "");
    playLevel();
    EXPECT_NE(screenIs<common::WinScreen>(), nullptr);
}

TEST_F(HobnixPlayTest, ResumesStillPendingWhenTheScreenGoesActOnlyOnTheOldLevel) {
    loadAllUnlocked();
    start(1);
    auto old = levelUI()->self();
    levelUI()->dispatchEvent(hobnix::TEACHER_OUT);
    tapHint();
    main->show(common::FlowMain::Screen::Selection);
    seconds(3);
    EXPECT_NE(screenIs<common::SelectionScreen>(), nullptr);
    EXPECT_EQ(log->unexpectedErrors().size(), 0u);
}

}  // namespace
}  // namespace hobnixtest
