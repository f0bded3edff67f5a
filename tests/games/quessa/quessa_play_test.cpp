/*
 * Drives the Quessa levels with taps on named buttons and a simulated clock, then reads the level
 * clip, the text fields and the sound list back. The unlock store has to be on disk before the
 * module loads, so each test calls loadAllUnlocked first and enters its level from the level
 * select afterwards. From there taps alternate with steps of frames or seconds, and the expected
 * frame numbers depend on that order. The tests cover play from stop to stop, taps during an
 * animation, the countdown, the hint panel and a hint list that is too short.
 */
#include <gtest/gtest.h>

#include "games/quessa/game_constants.h"
#include "games/quessa/level_timelines.h"
#include "quessa_fixture.h"

namespace quessatest {
namespace {

using common::LoseScreen;
using common::WinScreen;
using quessa::GameScreen;

class QuessaPlayTest : public QuessaTest {
  protected:
    // Every level unlocked, the module on the level select.
    void loadAllUnlocked(bool withHost = true) {
        std::filesystem::create_directories(dataDir / "stores" / "Quessa");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before load reads it.
        std::ofstream(dataDir / "stores" / "Quessa" / "quessa.json")
            << R"({"unlockData": [true, true, true, true, true, true, true]})";
        load(withHost);
        tap("play_btn");
    }
    void start(int level) {
        tap("level_" + std::to_string(level));
        // Level 0 alone passes through another screen with its own start button; the others open
        // the play screen directly.
        if (level == 0) tap("start_btn");
        // A fatal assertion leaves this helper only, and the calling test runs on after it.
        ASSERT_NE(game(), nullptr);
    }
    // Tells a sound that is absent (0) from one listed once (1) or started a second time (2).
    int listed(std::string_view name) const {
        int n = 0;
        for (auto& s : kit::SoundManager::callBack().inGameSound()) n += s->linkName() == name;
        return n;
    }
    runtime::MovieClip* panel() { return game() ? game()->hintPanel().panel() : nullptr; }
};

TEST_F(QuessaPlayTest, TheSevenLevelsInHintOrderEachStopWaitsForItsTap) {
    const struct {
        const char* hint;
        double x;
        // An empty name goes with frame 0, which switches the sound check off for that level.
        const char* soundInTimeline;
        int soundFrame;
    } levels[] = {
        {"Headphones + Chair", 427, "", 0},
        {"Intercom + Lizard + Fan Switch", 404, "Level2", 161},
        {"Carpenter + Clock + Ladder Wheel", 404, "", 0},
        {"Girls + Bottles + Files + Mouse", 404, "", 0},
        {"Pen Cover + Window + Water Bottle + Trolley", 404, "Level5", 101},
        {"AC + Match Box + Fire Alarm", 404, "", 0},
        {"Music System + Librarian + Dustbin", 404, "", 0},
    };
    loadAllUnlocked();
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const auto& c = levels[level];
        start(level);
        auto* l = levelUI();
        ASSERT_NE(l, nullptr);
        auto keep = l->self();  // the clip goes with its screen; it is read after the win
        EXPECT_EQ(l->x(), c.x);
        EXPECT_EQ(l->y(), 300);
        EXPECT_EQ(l->currentFrame(), 1);
        EXPECT_FALSE(l->isPlaying());
        EXPECT_EQ(text("time_tf"), "1:00");
        EXPECT_EQ(text("hint_btn.panel.hint_txt"), c.hint);
        EXPECT_EQ(listed("snd_" + std::to_string(level)), 1);

        auto stops = quessa::LEVEL_TIMELINES[level].stops;
        // Words joined by " + ": one tap per object named in the hint.
        int objects = 1;
        // "Girls + Bottles + Files + Mouse" has three plus signs, so a count that starts at 1 ends
        // at 4.
        for (const char* p = c.hint; *p; ++p) objects += *p == '+';
        ASSERT_EQ(quessa::tapsOf(level), objects);
        // The tap from the next-to-last entry is made after the loop, because it leads to the win
        // screen and not to another rest. Writing the bound as k + 2 < size also keeps the
        // unsigned arithmetic from wrapping on a very short table.
        for (std::size_t k = 0; k + 2 < stops.size(); ++k) {
            // Idling for twelve frames shows that the clip rests here; an immediate comparison
            // would also pass for a clip just running through the stop.
            frames(12);
            EXPECT_EQ(l->currentFrame(), stops[k]) << "waits for tap " << k + 1;
            tap("continue_btn");
            ASSERT_TRUE(untilStopped());
            EXPECT_EQ(l->currentFrame(), stops[k + 1]);
            EXPECT_TRUE(game()) << "still playing the level";
        }
        frames(12);
        tap("continue_btn");  // the last tap plays the prank's end
        bool heard = false;
        // The sound is looked for on one exact frame, so the loop advances frame by frame. It ends
        // when the play screen is gone, and 400 frames bound the wait if the win never comes.
        for (int i = 0; i < 400 && game(); ++i) {
            frames(1);
            if (game() && c.soundFrame && l->currentFrame() == c.soundFrame)
                heard = listed(c.soundInTimeline) == 1;
        }
        ASSERT_TRUE(screenIs<WinScreen>());
        EXPECT_EQ(l->currentFrame(), quessa::lastFrameOf(level));
        if (c.soundFrame) {
            EXPECT_TRUE(heard) << c.soundInTimeline;
        }
        tap("levelSelect_btn");
    }
    // No level in the table shows these two hints, yet the host's list holds them, so the list is
    // longer than the seven levels.
    for (const char* never : {"Prankster + Fish", "Prankster"})
        EXPECT_NE(std::find(host.hints.begin(), host.hints.end(), never), host.hints.end()) << "in the row";
}

TEST_F(QuessaPlayTest, ATapWhileTheTimelinePlaysOnlyShowsTheEffectAndThePlayingTapSoundIsNotRestarted) {
    loadAllUnlocked();
    start(1);  // stops at 1, 45, 120
    auto* l = levelUI();
    tap("continue_btn");
    frames(1);
    EXPECT_EQ(listed("tap_snd"), 1);
    // The effect is found by child index, so this line depends on the order in which the play
    // screen adds its children.
    auto* effect = dynamic_cast<runtime::MovieClip*>(game()->getChildAt(1));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    auto button = l->getChildByName("continue_btn")->getBounds(nullptr);
    EXPECT_NEAR(effect->x(), button.x + button.width / 2, 0.01);
    EXPECT_NEAR(effect->y(), button.y + button.height / 2, 0.01);

    frames(4);
    int before = l->currentFrame();
    // The channel tells a tone that is still running from one stopped and started anew, which a
    // count of 1 alone cannot.
    auto firstChannel = kit::SoundManager::callBack().inGameSound().back()->soundChannel();
    tap("continue_btn");  // 300 ms tone still playing
    EXPECT_EQ(listed("tap_snd"), 1);
    EXPECT_EQ(kit::SoundManager::callBack().inGameSound().back()->soundChannel(), firstChannel);
    EXPECT_EQ(effect->currentFrame(), 2) << "the effect starts again";
    frames(1);
    EXPECT_EQ(l->currentFrame(), before + 1) << "the timeline goes on as it was";
    ASSERT_TRUE(untilStopped());
    EXPECT_EQ(l->currentFrame(), 45) << "the tap did not carry it past its stop";

    // Taps on the effect's spot still reach continue_btn.
    seconds(1);
    tap("continue_btn");
    frames(2);
    EXPECT_TRUE(l->isPlaying());
}

TEST_F(QuessaPlayTest, TheClockCountsDownAndItsEndLosesAtOnce) {
    loadAllUnlocked();
    start(0);
    seconds(1);
    EXPECT_EQ(text("time_tf"), "0:59");
    seconds(58);
    EXPECT_EQ(text("time_tf"), "0:01");
    ASSERT_TRUE(game());
    auto* timer = game()->gameTimer();
    int shownAtLastTick = -1;
    std::string lastText;
    // "0:00" stands only during the tick that also brings the lose screen, so it has to be read
    // from inside that tick; once advance returns, the play screen is gone.
    timer->addEventListener(runtime::TimerEvent::TIMER, runtime::Listener([&](runtime::Event&) {
                                shownAtLastTick = timer->currentCount();
                                lastText = text("time_tf");
                            }));
    // 59 seconds have passed, so 999 ms more leave the clock one millisecond short of its sixtieth
    // tick.
    runtime::clock().advance(999);
    EXPECT_TRUE(game());
    runtime::clock().advance(1);
    EXPECT_TRUE(screenIs<LoseScreen>());
    EXPECT_EQ(shownAtLastTick, 60);
    EXPECT_EQ(lastText, "0:00");
}

TEST_F(QuessaPlayTest, TheClockRunningOutDuringTheLastAnimationLosesAlthoughTheLastTapWasMade) {
    loadAllUnlocked();
    start(3);  // stops 1, 20, 109, 161; ends at 299: the last animation runs almost six seconds
    double started = runtime::clock().nowMs();
    // At the pace given above, 138 frames in almost six seconds, the 160 frames up to the last
    // stop take under seven. Starting at 52 s therefore puts the last tap shortly before the
    // minute is over and the end of its animation after it.
    seconds(52);
    tapThrough();
    auto* l = levelUI();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isPlaying());
    EXPECT_GT(l->currentFrame(), 161);
    EXPECT_LT(runtime::clock().nowMs() - started, 60000.0);
    // 52 and 8 seconds already make the full minute, whatever time the taps took in between.
    seconds(8);
    EXPECT_TRUE(screenIs<LoseScreen>());
    EXPECT_TRUE(analytics->eventNames().back() == "QSA - Lose (4)");
    seconds(10);
    EXPECT_TRUE(screenIs<LoseScreen>()) << "the level's end comes no more";
}

TEST_F(QuessaPlayTest, TheHintPanelOpensOnlyFromHiddenAndThenStaysOpen) {
    loadAllUnlocked();
    start(4);
    auto* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x(), 300);
    tap("hint_btn.mc");
    seconds(0.2);
    double halfway = p->x();
    EXPECT_LT(halfway, 300);
    EXPECT_GT(halfway, -370);
    tap("hint_btn.mc");  // while sliding: nothing, so the slide still ends on time
    // The two waits make 0.45 s from the first tap but only 0.25 s from the second.
    seconds(0.25);
    EXPECT_EQ(p->x(), -370);
    auto* mc = dynamic_cast<runtime::MovieClip*>(p->getChildByName("mc"));
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying());
    tap("hint_btn.mc");  // open: nothing
    // Two of the four taps leave the level unfinished, so the panel is watched on a play screen
    // that is still there.
    for (int i = 0; i < 2; ++i) {
        tap("continue_btn");
        ASSERT_TRUE(untilStopped());
    }
    seconds(5);
    EXPECT_EQ(p->x(), -370) << "nothing closes it";

    // Every "+" of the hint is drawn pink, the rest keeps the field's colour.
    auto* field = dynamic_cast<runtime::TextField*>(p->getChildByName("hint_txt"));
    ASSERT_NE(field, nullptr);
    const std::string& hint = field->text();
    ASSERT_EQ(hint, "Pen Cover + Window + Water Bottle + Trolley");
    for (std::size_t i = 0; i < hint.size(); ++i) {
        if (hint[i] == '+')
            EXPECT_EQ(field->formatAt(static_cast<int>(i)).color, 0xFF0167u) << i;
        else
            EXPECT_NE(field->formatAt(static_cast<int>(i)).color, 0xFF0167u) << i;
    }
}

TEST_F(QuessaPlayTest, AShortHintListShowsAnEmptyPanelAndTheLevelStillPlays) {
    // Two entries are left, too few for the level index 5 started below.
    host.hints.resize(2);
    loadAllUnlocked();
    start(5);
    EXPECT_EQ(text("hint_btn.panel.hint_txt"), "");
    playLevel();
    EXPECT_TRUE(screenIs<WinScreen>());
}

}  // namespace
}  // namespace quessatest
