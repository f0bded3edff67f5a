/*
 * Signs in to a local games service, unlocks achievements and looks at the view that lists them.
 * Answers to init and signIn come as events on the clock, so signedIn makes both calls and then
 * runs what is due before it hands the service over. Services made in one test share a directory,
 * which lets a second one play the part of a later run.
 */
#include "platform/desktop/desktop_games_service.h"

#include "platform_test_support.h"
#include "runtime/text/text_field.h"
#include "tests/platform/desktop_ui_fixture.h"

namespace {

using platform::DesktopGamesService;
using platform::GamesServiceEvent;

class DesktopGamesServiceTest : public DesktopUiTest {
  protected:
    std::shared_ptr<DesktopGamesService> make() {
        auto s = DesktopGamesService::create(overlay, dir.path());
        for (const char* type : {GamesServiceEvent::INITIALISED, GamesServiceEvent::SIGN_IN_SUCCEEDED,
                                 GamesServiceEvent::SIGN_IN_FAILED})
            s->addEventListener(type,
                                runtime::Listener([this](runtime::Event& e) { heard.push_back(e.type()); }));
        return s;
    }
    std::shared_ptr<DesktopGamesService> signedIn() {
        auto s = make();
        s->init("client", false);
        s->signIn();
        runtime::clock().runDue();
        return s;
    }
    platform_test::TempDir dir;
    std::vector<std::string> heard;
};

TEST_F(DesktopGamesServiceTest, SignInAnswersOnTheClockAndNeedsInit) {
    auto s = make();
    platform_test::LogCapture log;
    // This call comes before init and fails, while the later one succeeds. All three answers wait
    // for runDue and then arrive in the order of the calls.
    s->signIn();
    s->init("client", false);
    s->signIn();
    EXPECT_TRUE(heard.empty());
    runtime::clock().runDue();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"gamesSignInFailed", "gamesInitialised", "gamesSignInSucceeded"}));
    EXPECT_TRUE(s->isSignedIn());
    EXPECT_TRUE(log.contains("not initialised"));
}

// What was earned survives a restart, once each; an unlock while signed out is the caller's to resend.
TEST_F(DesktopGamesServiceTest, EarnedIdsAreKeptOnceAcrossRuns) {
    {
        auto s = signedIn();
        s->unlockAchievement("ach_a");
        s->unlockAchievement("ach_a");
        s->signOut();
        s->unlockAchievement("ach_b");
    }
    // A new service over the same directory, so ach_a can only come from what the first one
    // stored. ach_b is missing because it was unlocked after signOut.
    auto s = signedIn();
    s->unlockAchievement("ach_c");
    EXPECT_EQ(s->earned(), (std::vector<std::string>{"ach_a", "ach_c"}));
}

TEST_F(DesktopGamesServiceTest, ViewListsWhatWasEarnedAndHoldsTheStageUntilClosed) {
    auto s = signedIn();
    s->unlockAchievement("ach_a");
    s->unlockAchievement("ach_b");
    s->showAchievements();
    ASSERT_TRUE(s->isViewOpen());
    auto* list = dynamic_cast<runtime::TextField*>(overlay->findByPath("achievementsView.panel.earned"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), "ach_a\nach_b");
    // A tap beside the panel is swallowed but does not close the view, unlike one beside an open
    // choice list.
    tapAt(5, 5);
    EXPECT_TRUE(beneathHeard.empty());
    EXPECT_TRUE(s->isViewOpen());
    tap(*overlay->findByPath("achievementsView.panel.close"));
    EXPECT_FALSE(s->isViewOpen());
    EXPECT_EQ(overlay->numChildren(), 0);

    s->signOut();
    // Without a sign-in the request opens nothing, although ids have been earned.
    s->showAchievements();
    EXPECT_FALSE(s->isViewOpen());
}

}  // namespace
