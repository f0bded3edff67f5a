#include "platform/desktop/desktop_services.h"

#include <string>
#include <vector>

#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_choice_box.h"
#include "platform/desktop/desktop_games_service.h"
#include "platform_test_support.h"
#include "tests/platform/desktop_ui_fixture.h"

namespace {

// Signed in, with the achievements view open; null when the service is not the desktop's.
std::shared_ptr<platform::DesktopGamesService> openAchievementsView(const platform::Services& services) {
    auto games = std::dynamic_pointer_cast<platform::DesktopGamesService>(services.gamesService);
    if (!games) return nullptr;
    games->init("client", false);
    games->signIn();
    runtime::clock().runDue();
    games->showAchievements();
    return games;
}

// The back key closes the desktop's own screens from the top down, as a phone's back key closes the
// system's screens before the app hears it.
TEST_F(DesktopUiTest, BackClosesTheAlertThenTheInterstitialThenTheAchievementsView) {
    platform_test::TempDataDir data;
    platform::Services services = platform::makeDesktopServices(overlay);
    EXPECT_FALSE(platform::closeDesktopDialog(services)) << "nothing is up: the app takes the key";

    auto games = openAchievementsView(services);
    ASSERT_TRUE(games && games->isViewOpen());

    auto& ads = *services.ads;
    platform::AdId inter = ads.createInterstitial("0123456789abcdef0123456789abcdef");
    ads.load(inter);
    runtime::clock().advance(500);
    ads.show(inter);
    ASSERT_TRUE(ads.isOnScreen(inter));

    std::vector<std::string> answers;
    services.nativeAlert->show(
        "", "Want to prank someone else?",
        {{"Yes", [&] { answers.push_back("Yes"); }}, {"No", [&] { answers.push_back("No"); }}});

    EXPECT_TRUE(platform::closeDesktopDialog(services));
    EXPECT_FALSE(services.nativeAlert->isOpen());
    EXPECT_TRUE(ads.isOnScreen(inter));
    runtime::clock().runDue();
    EXPECT_EQ(answers, std::vector<std::string>{"No"});

    EXPECT_TRUE(platform::closeDesktopDialog(services));
    EXPECT_FALSE(ads.isOnScreen(inter));
    EXPECT_TRUE(games->isViewOpen());

    EXPECT_TRUE(platform::closeDesktopDialog(services));
    EXPECT_FALSE(games->isViewOpen());
    EXPECT_FALSE(platform::closeDesktopDialog(services));
    EXPECT_TRUE(beneathHeard.empty());
}

// Escape with the feedback form's list open must not reach the game, which would close the whole form and
// lose what was typed: the list closes first, with nothing chosen.
TEST_F(DesktopUiTest, BackClosesAnOpenChoiceListBeforeTheGameHearsIt) {
    platform_test::TempDataDir data;
    platform::Services services = platform::makeDesktopServices(overlay);
    auto box = services.makeChoiceBox();
    box->setPrompt("Select");
    box->setItems({"Girl", "Boy"});
    box->setSize(240, 40);
    stage->addChildAt(box, 1);
    tap(*box);
    auto* desktopBox = dynamic_cast<platform::DesktopChoiceBox*>(box.get());
    ASSERT_TRUE(desktopBox && desktopBox->isOpen());

    EXPECT_TRUE(platform::closeDesktopDialog(services));
    EXPECT_FALSE(desktopBox->isOpen());
    EXPECT_EQ(box->selectedIndex(), -1);
    EXPECT_EQ(box->parent(), stage.get()) << "the form that holds the box stays";
    EXPECT_FALSE(platform::closeDesktopDialog(services)) << "the next back key is the game's";
}

// A banner that loads while an alert or the achievements view is up was drawn over their dimming.
TEST_F(DesktopUiTest, BannersStayBeneathAlertsAndTheAchievementsView) {
    platform_test::TempDataDir data;
    platform::Services services = platform::makeDesktopServices(overlay);
    auto& ads = *services.ads;
    auto games = openAchievementsView(services);
    ASSERT_TRUE(games && games->isViewOpen());
    services.nativeAlert->show("", "Want to prank someone else?", {{"Yes", nullptr}, {"No", nullptr}});

    platform::AdId banner =
        ads.createBanner("0123456789abcdef0123456789abcdef", platform::AdFormat::Banner, false);
    ads.load(banner);
    runtime::clock().advance(500);
    ads.show(banner);
    ASSERT_TRUE(ads.isOnScreen(banner));
    auto* alert = overlay->getChildByName("nativeAlert");
    ASSERT_NE(alert, nullptr);
    int bannerAt = overlay->getChildIndex(overlay->getChildByName("ad_" + std::to_string(banner)));
    EXPECT_GE(bannerAt, 0);
    for (int i = 0; i < overlay->numChildren(); ++i) {
        if (overlay->getChildAt(i)->name() == "ad_" + std::to_string(banner)) continue;
        EXPECT_LT(bannerAt, i) << overlay->getChildAt(i)->name() << " lies beneath the banner";
    }
    EXPECT_TRUE(platform::closeDesktopDialog(services));
    EXPECT_TRUE(platform::closeDesktopDialog(services));
}

}  // namespace
