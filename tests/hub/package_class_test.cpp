/*
 * Drives the hub through its public surface and a set of scripted platform services, then reads
 * the result from page labels, texts, popups, static flags and the services' call logs. Time moves
 * only when a test advances it, and platform answers such as network status or sign-in arrive when
 * a test fires them, so the gaps between request and answer can be checked too. Tests that loop
 * over cases boot a new hub for each one: they reset the singletons first, and empty the stage and
 * release the hub at the end. The service doubles mostly live on between cases, so some tests
 * clear their logs as well.
 */
#include "hub/package_class.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/module/game_module.h"
#include "tests/hub/hub_fixture.h"

namespace {

using hub::PackageClass;
using hub_test::HubFixture;
using testing::ElementsAre;

// Message, title, button is the order in which the alert double logs the arguments of "show", so
// comparing against this list pins the order as well as the texts.
const std::vector<std::string> NET_ALERT = {std::string(PackageClass::NET_ALERT_MESSAGE),
                                            std::string(PackageClass::NET_ALERT_TITLE),
                                            std::string(PackageClass::NET_ALERT_BUTTON)};

class PackageClassTest : public HubFixture {};

// The doubles write what reaches them into one list, so the order across services shows.
struct Trace {
    // The tracing doubles hold the Trace by reference, so no traced method may be called once it
    // has gone out of scope.
    std::vector<std::string> steps;
};
class TracingFullScreen : public testing::ScriptedFullScreen {
  public:
    explicit TracingFullScreen(Trace& t) : _t(t) {}
    // The step is noted before the base class runs, so whatever the base sets off in turn is
    // listed after it. Forwarding keeps the scripted answer and the base's own log working.
    bool requestStickyImmersive() override {
        _t.steps.push_back("immersive");
        return ScriptedFullScreen::requestStickyImmersive();
    }

  private:
    Trace& _t;
};
class TracingPush : public testing::ScriptedPush {
  public:
    explicit TracingPush(Trace& t) : _t(t) {}
    void registerForNotifications(std::string_view id) override {
        // The count is taken at the moment of the call. That places file reads in the sequence
        // although no double stands for them: 0 at the reachability step and 1 here mean that a
        // read began between the two.
        _t.steps.push_back("push, reads: " + std::to_string(platform::Files::pending()));
        ScriptedPush::registerForNotifications(id);
    }

  private:
    Trace& _t;
};
class TracingDeviceInfo : public testing::ScriptedDeviceInfo {
  public:
    explicit TracingDeviceInfo(Trace& t) : _t(t) {}
    void requestProperties(bool debug) override {
        // The flag changes the text, so expecting plain "device info" also proves that the hub
        // asked with debug off.
        _t.steps.push_back(debug ? "device info (debug)" : "device info");
        ScriptedDeviceInfo::requestProperties(debug);
    }

  private:
    Trace& _t;
};
class TracingGames : public testing::ScriptedGamesService {
  public:
    explicit TracingGames(Trace& t) : _t(t) {}
    void init(std::string_view id, bool sandbox) override {
        _t.steps.push_back("games service");
        ScriptedGamesService::init(id, sandbox);
    }

  private:
    Trace& _t;
};
class TracingAds : public testing::ScriptedAds {
  public:
    explicit TracingAds(Trace& t) : _t(t) {}
    platform::AdId createBanner(std::string_view unit, platform::AdFormat f, bool refresh) override {
        // Creating a banner is the moment to look whether the stage already listens for game
        // requests; LEVELCOMPLETED stands in for the whole group. With no current stage the entry
        // says "no" instead of dereferencing null.
        auto* stage = runtime::Stage::current();
        _t.steps.push_back(
            std::string("ads, requests heard: ") +
            (stage && stage->hasEventListener(games::requests::LEVELCOMPLETED) ? "yes" : "no"));
        return ScriptedAds::createBanner(unit, f, refresh);
    }

  private:
    Trace& _t;
};

TEST_F(PackageClassTest, StartUpRunsItsStepsInOrder) {
    Trace trace;
    // The tracers go in before services() is called, so that the services handed to create() lead
    // to them.
    doubles.fullScreen = std::make_shared<TracingFullScreen>(trace);
    doubles.push = std::make_shared<TracingPush>(trace);
    doubles.deviceInfo = std::make_shared<TracingDeviceInfo>(trace);
    doubles.gamesService = std::make_shared<TracingGames>(trace);
    // This has to follow the swap: availability set on the earlier double would be lost with it.
    doubles.gamesService->setAvailable(true);
    doubles.ads = std::make_shared<TracingAds>(trace);
    platform::Services services = doubles.services();
    // Reachability comes from a factory function, so it is wrapped here and not subclassed. The
    // first factory is copied out because a lambda that called services.makeReachability would end
    // up calling itself.
    auto makeMonitor = services.makeReachability;
    services.makeReachability = [&trace, makeMonitor](std::string_view address) {
        trace.steps.push_back("reachability, reads: " + std::to_string(platform::Files::pending()));
        return makeMonitor(address);
    };

    // Creating the hub and adding it to the stage are kept apart so that the trace can be read in
    // between.
    hub = PackageClass::create(services, modules);
    // Nothing but the store runs before the hub is on the stage.
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_TRUE(data.exists("stores/app/LevelData.json"));
    // Adding the hub runs the whole start-up before addChild() returns; no time is advanced before
    // the trace is compared.
    stage->addChild(hub);

    // The ads helper makes the banner slot, then the exit banner's.
    EXPECT_THAT(trace.steps,
                ElementsAre("immersive", "reachability, reads: 0", "push, reads: 1", "device info",
                            "games service", "ads, requests heard: yes", "ads, requests heard: yes"));
    ASSERT_EQ(doubles.network->monitors().size(), 1u);
    EXPECT_TRUE(doubles.network->monitors()[0]->isStarted());
    for (const char* type : {platform::Application::NETWORK_CHANGE, runtime::KeyboardEvent::KEY_DOWN,
                             runtime::Event::ACTIVATE, runtime::Event::DEACTIVATE})
        EXPECT_TRUE(doubles.application->hasEventListener(type)) << type;
    using namespace games::requests;
    for (const char* type : {SHOWBANNER, SHOWMINIBANNER, HIDEBANNER, HIDEMINIBANNER, CHECKINTERSTITIAL,
                             SHOWMOREGAMES, RATEUS, HIDEYOYO, SHOWYOYO, ACHIEVEMENTS, HOME, LEVELCOMPLETED})
        EXPECT_TRUE(stage->hasEventListener(type)) << type;
    // The monitor is running but has not reported yet, and until it does the hub counts as
    // offline.
    EXPECT_FALSE(PackageClass::netConnectionAvailable);

    // Tests both sides of the limit: one millisecond short of the delay the hub is still on frame
    // 1, and the next millisecond brings the intro page.
    advance(PackageClass::INTRO_DELAY_MS - 1);
    EXPECT_EQ(hub->currentFrame(), 1);
    advance(1);
    EXPECT_EQ(label(), "IntroPage");
    EXPECT_EQ(text("tap_txt"), "TAP TO CONTINUE...");
}

TEST_F(PackageClassTest, DeviceModelIsAskedOnlyOfAnAndroidMaker) {
    // The maker's name only has to contain "android" in either case: "Google Android" and
    // "android" both count, while "Linux" and an empty name do not.
    const struct {
        const char* manufacturer;
        bool asked;
    } cases[] = {
        {"Android", true}, {"android", true}, {"Google Android", true}, {"Linux", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manufacturer);
        // MODEL is static, so it must not carry over: the second case expects it empty at the
        // start although the first left "Pixel 9" in it.
        resetSingletons();
        doubles.deviceInfo = std::make_shared<testing::ScriptedDeviceInfo>();
        doubles.deviceInfo->setManufacturer(c.manufacturer);
        boot();
        EXPECT_EQ(doubles.deviceInfo->log.count("requestProperties"), c.asked ? 1u : 0u);
        EXPECT_EQ(PackageClass::MODEL, "");
        // The answer is fired even where nothing was asked. MODEL must then stay empty, which
        // shows that the hub takes the answer only after its own request.
        doubles.deviceInfo->fireProperties("Pixel 9");
        EXPECT_EQ(PackageClass::MODEL, c.asked ? "Pixel 9" : "");
        stage->removeChildren();
        hub.reset();
    }
}

TEST_F(PackageClassTest, ALongerSideOfFiveInchesOrMoreIsATablet) {
    // The longer side in pixels divided by dpi gives the inches: 800 / 160 = 5.0 is a tablet in
    // either orientation, 799 / 160 is just under 5 and a phone, and 1280 / 320 = 4 is a phone
    // despite having more pixels. A dpi of 0 gives no size and counts as a phone.
    const struct {
        int width, height, dpi;
        bool phone;
    } cases[] = {{800, 480, 160, false},
                 {480, 800, 160, false},
                 {799, 480, 160, true},
                 {1280, 720, 320, true},
                 {1280, 720, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
        resetSingletons();
        doubles.fullScreen->setScreen({.fullScreenWidth = c.width,
                                       .fullScreenHeight = c.height,
                                       .screenWidth = c.width,
                                       .screenHeight = c.height,
                                       .dpi = c.dpi});
        boot();
        EXPECT_EQ(PackageClass::isPhone, c.phone);
        stage->removeChildren();
        hub.reset();
    }
}

TEST_F(PackageClassTest, TheNewestMonitorDecidesTheOnlineFlag) {
    boot();
    // Kept in a variable of its own, because the network change below adds a second monitor to the
    // list.
    auto first = doubles.network->monitors().at(0);
    first->fireStatus(true);
    EXPECT_TRUE(PackageClass::netConnectionAvailable);
    doubles.application->fireNetworkChange();
    ASSERT_EQ(doubles.network->monitors().size(), 2u);
    EXPECT_TRUE(first->isStarted());  // earlier monitors go on
    // The old monitor still says online, but the new one has not answered yet.
    first->fireStatus(true);
    // The flag was true before the network change, so false here shows two things: the change
    // dropped the old result, and a late answer from the replaced monitor does not bring it back.
    EXPECT_FALSE(PackageClass::netConnectionAvailable);
    doubles.network->monitors()[1]->fireStatus(true);
    EXPECT_TRUE(PackageClass::netConnectionAvailable);
}

TEST_F(PackageClassTest, EveryTouchAndActivationAsksForImmersiveMode) {
    // With the immersive request refused, the hub falls back to requestLean each time, so both
    // calls show up in equal numbers.
    doubles.fullScreen->setImmersiveAccepted(false);
    boot();
    EXPECT_THAT(doubles.fullScreen->log.calls(),
                ElementsAre(testing::Call{"requestStickyImmersive", {}}, testing::Call{"requestLean", {}}));
    doubles.fullScreen->log.clear();
    stage->press(5, 5);
    stage->release(5, 5);
    doubles.application->fireActivate();
    // A press and its release make one request between them, and the activation makes the other: 1
    // + 1 = 2. The log was cleared after boot, so the start-up request is not counted.
    EXPECT_EQ(doubles.fullScreen->log.count("requestStickyImmersive"), 2u);
    EXPECT_EQ(doubles.fullScreen->log.count("requestLean"), 2u);
}

TEST_F(PackageClassTest, SwitchingAwayAndBackRestoresTheVolumeTheSwitchShows) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        resetSingletons();
        boot();
        // The name reads the other way round: muteStatus is true while the sound is on, and coming
        // back then sets the volume to 1. With false the volume stays at 0.
        PackageClass::muteStatus = soundOn;
        doubles.application->fireDeactivate();
        EXPECT_EQ(runtime::mixer().volume(), 0);
        EXPECT_EQ(doubles.analytics->log.count("endSession"), 1u);
        // Cleared so that the single immersive request expected below can only come from the
        // activation.
        doubles.fullScreen->log.clear();
        doubles.application->fireActivate();
        EXPECT_EQ(runtime::mixer().volume(), soundOn ? 1 : 0);
        EXPECT_EQ(doubles.fullScreen->log.count("requestStickyImmersive"), 1u);
        EXPECT_TRUE(doubles.analytics->isInSession());
        EXPECT_EQ(doubles.analytics->log.last("setEventLogging")->args, std::vector<std::string>{"false"});
        EXPECT_EQ(doubles.analytics->log.last("startSession")->args,
                  std::vector<std::string>{platform::Settings::current().analyticsKey()});
        stage->removeChildren();
        hub.reset();
        // The analytics double is shared by both cases, and without this the second one would
        // count two endSession calls.
        doubles.analytics->log.clear();
    }
}

TEST_F(PackageClassTest, BackDuringTheSplashDoesNothingAndTheIntroStillComesAtFiveSeconds) {
    boot();
    advance(1000);
    EXPECT_TRUE(back());
    EXPECT_FALSE(doubles.application->hasExited());
    EXPECT_EQ(hub->numChildren(), 1);  // the splash art only: no popup
    // 1000 + (INTRO_DELAY_MS - 1001) stops one millisecond short of the delay. If the back key
    // restarted the timer, the intro page would come 1000 ms late; if it skipped the wait, the
    // frame would already have changed.
    advance(PackageClass::INTRO_DELAY_MS - 1001);
    EXPECT_EQ(hub->currentFrame(), 1);
    advance(1);
    EXPECT_EQ(label(), "IntroPage");
}

TEST_F(PackageClassTest, BackOnTheIntroPageOpensAndClosesTheExitPopupWithItsBanner) {
    boot();
    setOnline(true);
    advance(PackageClass::INTRO_DELAY_MS);
    EXPECT_TRUE(back());
    ASSERT_NE(hub->exitPopup(), nullptr);
    EXPECT_EQ(hub->exitPopup()->parent(), hub.get());
    // The popup has to be the topmost child, since anything above it could take touches meant for
    // it.
    EXPECT_EQ(hub->getChildIndex(hub->exitPopup()), hub->numChildren() - 1);
    EXPECT_TRUE(adShown(platform::AdSlot::Exit));
    EXPECT_FALSE(tap("tap_click"));  // the popup takes every touch

    EXPECT_TRUE(back());
    EXPECT_EQ(hub->exitPopup(), nullptr);
    // Checks the display list as well as the accessor: a popup whose pointer was cleared but which
    // stayed on the hub would go on blocking the page.
    EXPECT_EQ(find("exitPopup"), nullptr);
    EXPECT_FALSE(adShown(platform::AdSlot::Exit));
    EXPECT_FALSE(doubles.application->hasExited());
    EXPECT_EQ(label(), "IntroPage");
}

TEST_F(PackageClassTest, ExitPopupButtons) {
    boot();
    advance(PackageClass::INTRO_DELAY_MS);

    back();
    EXPECT_TRUE(tap("exitPopup.no_exit"));
    EXPECT_EQ(hub->exitPopup(), nullptr);
    EXPECT_FALSE(doubles.application->hasExited());

    back();
    EXPECT_TRUE(tap("exitPopup.game_promo"));  // offline
    EXPECT_EQ(doubles.nativeAlert->log.last("show")->args, NET_ALERT);
    EXPECT_TRUE(doubles.links->opened().empty());
    // Offline the promo button only raises the alert. No link opens and the popup stays, so the
    // player can still choose to exit or go back.
    EXPECT_NE(hub->exitPopup(), nullptr);
    doubles.nativeAlert->press(0);
    setOnline(true);
    // The same button online opens the store page of the promoted app, not of this one, and leaves
    // the popup open for the exit tap that follows.
    EXPECT_TRUE(tap("exitPopup.game_promo"));
    const auto& settings = platform::Settings::current();
    EXPECT_THAT(doubles.links->opened(), ElementsAre(settings.storeLink(settings.promotedAppId())));

    EXPECT_TRUE(tap("exitPopup.yes_exit"));
    EXPECT_EQ(hub->exitPopup(), nullptr);
    EXPECT_FALSE(adShown(platform::AdSlot::Exit));
    EXPECT_TRUE(doubles.application->hasExited());
}

TEST_F(PackageClassTest, IntroTapEntersTheCarouselOnceAndLogsTheStart) {
    bootToCarousel();
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_EQ(stage->frameRate(), PackageClass::CAROUSEL_FRAME_RATE);
    EXPECT_TRUE(analyticsHas("Game Start"));
    EXPECT_EQ(text("levelSelect.chapter_mc.chaptSel_txt"), "Choose Your Mischief");
    EXPECT_EQ(text("feedback_btn.sugg_txt"), "Suggestions for us!");
}

TEST_F(PackageClassTest, BackOnTheCarouselClosesOnePopupAtATimeThenReturnsToTheIntroPage) {
    bootToCarousel();
    ASSERT_TRUE(tap("help_snd.start_btn"));  // the first visit's panel
    // Tile 5 is locked until the player has rated, so tapping it opens the rate popup and not the
    // chapter.
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_5"));
    ASSERT_TRUE(hub->isRatePopupOpen());

    EXPECT_TRUE(back());
    EXPECT_FALSE(hub->isRatePopupOpen());
    EXPECT_EQ(label(), "LevelSelect");

    // With the popup gone the second back leaves the carousel, and the banner has to go with it.
    EXPECT_TRUE(back());
    EXPECT_EQ(label(), "IntroPage");
    EXPECT_EQ(text("tap_txt"), "TAP TO CONTINUE...");
    EXPECT_FALSE(adShown(platform::AdSlot::Banner));
    // Tapping again proves that the intro page is live after a return and does not merely look
    // right.
    EXPECT_TRUE(tap("tap_click"));
    EXPECT_EQ(label(), "LevelSelect");
}

TEST_F(PackageClassTest, BackOnTheCarouselClosesOnlyTheFeedbackFormFirst) {
    // Called without an argument this leaves the hub online, which the feedback button needs:
    // offline it would show the network alert and open no form.
    bootToCarousel();
    tap("help_snd.start_btn");
    ASSERT_TRUE(tap("feedback_btn"));
    ASSERT_TRUE(hub->isFeedbackFormOpen());
    EXPECT_TRUE(back());
    EXPECT_FALSE(hub->isFeedbackFormOpen());
    EXPECT_EQ(label(), "LevelSelect");
    // Only the form took the first back, so it takes a second one to leave the carousel.
    EXPECT_TRUE(back());
    EXPECT_EQ(label(), "IntroPage");
    EXPECT_EQ(text("tap_txt"), "TAP TO CONTINUE...");
    EXPECT_TRUE(tap("tap_click"));
    EXPECT_EQ(label(), "LevelSelect");
}

TEST_F(PackageClassTest, RatePopupOfTheLockedChapter) {
    bootToCarousel(false);
    ASSERT_TRUE(tap("help_snd.start_btn"));
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_5"));
    ASSERT_TRUE(hub->isRatePopupOpen());
    EXPECT_EQ(text("RatePopup.rate_txt"), "Having fun?\rRate us and unlock new mischief!");
    EXPECT_EQ(text("RatePopup.rate_btn.yes_txt"), "Yes");
    EXPECT_EQ(label(), "LevelSelect");
    // No loader exists, so the locked tile has not started loading its chapter behind the popup.
    EXPECT_EQ(hub->moduleLoader(), nullptr);

    // Offline the popup stays and the lock with it.
    EXPECT_TRUE(tap("RatePopup.rate_btn"));
    EXPECT_EQ(doubles.nativeAlert->log.last("show")->args, NET_ALERT);
    EXPECT_TRUE(hub->isRatePopupOpen());
    EXPECT_FALSE(hub->levelData().rated());
    doubles.nativeAlert->press(0);

    setOnline(true);
    EXPECT_TRUE(tap("RatePopup.rate_btn"));
    EXPECT_FALSE(hub->isRatePopupOpen());
    // The chapter unlocks as soon as the store page is opened; the hub does not wait to learn
    // whether a rating was given.
    EXPECT_TRUE(hub->levelData().rated());
    EXPECT_TRUE(analyticsHas("Rate us"));
    EXPECT_THAT(doubles.links->opened(),
                ElementsAre(platform::Settings::current().storeLink(doubles.application->applicationId())));

    // Once rated, the tile loads its chapter.
    EXPECT_TRUE(tap("levelSelect.firstScreen.game_5"));
    EXPECT_EQ(label(), "gameScreen");
    EXPECT_EQ(hub->currentLevel(), 5);
}

TEST_F(PackageClassTest, RatePopupCloseButton) {
    bootToCarousel();
    tap("help_snd.start_btn");
    tap("levelSelect.firstScreen.game_5");
    EXPECT_TRUE(tap("RatePopup.close_btn"));
    EXPECT_FALSE(hub->isRatePopupOpen());
    EXPECT_EQ(find("RatePopup"), nullptr);
    // Closing is not rating, so the chapter stays locked.
    EXPECT_FALSE(hub->levelData().rated());
}

TEST_F(PackageClassTest, EveryNetworkedActionOfflineShowsOnlyTheAlert) {
    const struct {
        const char* name;
        // The actions run later, inside the loop, and reach stage and hub through the fixture, so
        // each one acts on the hub booted for its own case.
        std::function<void()> act;
    } cases[] = {
        {"SHOWMOREGAMES", [this] { stage->dispatchEvent(games::requests::SHOWMOREGAMES); }},
        {"RATEUS", [this] { stage->dispatchEvent(games::requests::RATEUS); }},
        {"ACHIEVEMENTS", [this] { stage->dispatchEvent(games::requests::ACHIEVEMENTS); }},
        {"feedback button", [this] { EXPECT_TRUE(tap("feedback_btn")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSingletons();
        doubles.nativeAlert->log.clear();
        bootToCarousel(false);
        tap("help_snd.start_btn");
        // Taken after the carousel is reached, because getting there logs events of its own such
        // as "Game Start". The comparison below then shows that the blocked action logged nothing.
        auto eventsBefore = doubles.analytics->eventNames();
        c.act();
        EXPECT_EQ(doubles.nativeAlert->log.count("show"), 1u);
        EXPECT_EQ(doubles.nativeAlert->log.last("show")->args, NET_ALERT);
        EXPECT_EQ(doubles.analytics->eventNames(), eventsBefore);
        EXPECT_TRUE(doubles.links->opened().empty());
        EXPECT_FALSE(hub->levelData().rated());
        EXPECT_EQ(doubles.gamesService->log.count("showAchievements"), 0u);
        EXPECT_EQ(doubles.gamesService->log.count("signIn"), 0u);
        EXPECT_EQ(label(), "LevelSelect");
        // Dismissed so that the next case does not start with an alert still open on the shared
        // double.
        doubles.nativeAlert->press(0);
        stage->removeChildren();
        hub.reset();
    }
}

TEST_F(PackageClassTest, WithoutNativeAlertsTheNetworkAlertDoesNothing) {
    // With no alert to show, the offline request is simply dropped: it neither fails nor goes
    // through, and the rating stays unset.
    doubles.nativeAlert->setSupported(false);
    bootToCarousel(false);
    stage->dispatchEvent(games::requests::RATEUS);
    EXPECT_FALSE(doubles.nativeAlert->isOpen());
    EXPECT_FALSE(hub->levelData().rated());
}

TEST_F(PackageClassTest, OnlineRequestsOpenTheirPagesAndStopThere) {
    bootToCarousel();
    bool heardAfterHub = false;
    // This listener is on the same stage but was added after the hub's, so it would run second.
    // That it never runs shows that the hub stops the event in its own handler.
    stage->addEventListener(games::requests::SHOWMOREGAMES,
                            runtime::Listener([&](runtime::Event&) { heardAfterHub = true; }));
    stage->dispatchEvent(games::requests::SHOWMOREGAMES);
    EXPECT_FALSE(heardAfterHub);
    stage->dispatchEvent(games::requests::RATEUS);
    const auto& settings = platform::Settings::current();
    EXPECT_THAT(doubles.links->opened(),
                ElementsAre(settings.moreGamesPage() + "?" + std::string(PackageClass::MORE_GAMES_QUERY),
                            settings.storeLink(doubles.application->applicationId())));
    EXPECT_TRUE(hub->levelData().rated());
    EXPECT_TRUE(analyticsHas("More Games"));
    EXPECT_TRUE(analyticsHas("Rate us"));
}

TEST_F(PackageClassTest, AchievementsRequestOpensTheViewAfterSigningIn) {
    bootToCarousel();
    doubles.gamesService->fireInitialised();
    // Leaves the player signed out, so the request below has to start a sign-in itself. The count
    // is read after this point and leaves out the start-up attempts.
    doubles.gamesService->fireSignIn(false);  // the start-up's own sign-in fails
    const auto signInsBefore = doubles.gamesService->log.count("signIn");

    stage->dispatchEvent(games::requests::ACHIEVEMENTS);
    EXPECT_EQ(doubles.gamesService->log.count("signIn"), signInsBefore + 1);
    EXPECT_EQ(doubles.gamesService->log.count("showAchievements"), 0u);
    EXPECT_TRUE(analyticsHas("Achievements"));
    // The view was held back until this answer; a successful sign-in completes the request without
    // a second dispatch.
    doubles.gamesService->fireSignIn(true);
    EXPECT_EQ(doubles.gamesService->log.count("showAchievements"), 1u);

    stage->dispatchEvent(games::requests::ACHIEVEMENTS);  // signed in: straight to the view
    EXPECT_EQ(doubles.gamesService->log.count("showAchievements"), 2u);
    EXPECT_FALSE(doubles.nativeAlert->isOpen());
}

TEST_F(PackageClassTest, BannerRequestsShowAndHideTheOneBanner) {
    bootToCarousel();
    // Covers all four pairings of the two show and two hide requests. The mini requests work on
    // the same slot as the plain ones, so either hide takes down what either show put up.
    const struct {
        const char* show;
        const char* hide;
    } cases[] = {{games::requests::SHOWBANNER, games::requests::HIDEBANNER},
                 {games::requests::SHOWMINIBANNER, games::requests::HIDEBANNER},
                 {games::requests::SHOWBANNER, games::requests::HIDEMINIBANNER},
                 {games::requests::SHOWMINIBANNER, games::requests::HIDEMINIBANNER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.show) + " then " + c.hide);
        stage->dispatchEvent(c.show);
        EXPECT_TRUE(adShown(platform::AdSlot::Banner));
        stage->dispatchEvent(c.hide);
        EXPECT_FALSE(adShown(platform::AdSlot::Banner));
    }
    // Names the hub does not know do nothing.
    stage->dispatchEvent("SHOWTOPBANNER");
    stage->dispatchEvent("RATEAPP");
    EXPECT_FALSE(adShown(platform::AdSlot::Banner));
    EXPECT_FALSE(hub->levelData().rated());
}

TEST_F(PackageClassTest, TheHomeButtonsTouchStopsAtTheButton) {
    bootToCarousel();
    tap("help_snd.start_btn");
    // Tile 7 is not locked, so this goes straight to the game frame, where the home button is.
    tap("levelSelect.firstScreen.game_7");
    doubles.fullScreen->log.clear();
    EXPECT_TRUE(tap("btnHome"));
    // Elsewhere a touch makes the stage ask for immersive mode. Zero here means that the button
    // kept its touch from reaching the stage.
    EXPECT_EQ(doubles.fullScreen->log.count("requestStickyImmersive"), 0u);
    EXPECT_TRUE(doubles.nativeAlert->isOpen());
    EXPECT_TRUE(tap("home_screen"));  // the home popup takes the touch; the stage still hears it
    EXPECT_EQ(doubles.fullScreen->log.count("requestStickyImmersive"), 1u);
}

TEST_F(PackageClassTest, ASecondBackOnTheGameFrameDoesNotStackAlerts) {
    bootToCarousel();
    tap("help_snd.start_btn");
    tap("levelSelect.firstScreen.game_7");
    ASSERT_EQ(label(), "gameScreen");
    EXPECT_TRUE(back());
    EXPECT_TRUE(back());
    // The first alert is still open at the second back, so the hub must not put another on top of
    // it.
    EXPECT_EQ(doubles.nativeAlert->log.count("show"), 1u);
    EXPECT_EQ(doubles.nativeAlert->first(), "");
    EXPECT_EQ(doubles.nativeAlert->second(), "Want to prank someone else?");
    EXPECT_THAT(doubles.nativeAlert->buttonLabels(), ElementsAre("Yes", "No"));
    // The home popup hangs on the hub itself and not inside the loaded chapter.
    EXPECT_EQ(hub->homePopup()->parent(), hub.get());
}

}  // namespace

namespace {

// Adds nothing to the fixture; the separate class gives the language tests a suite name of their
// own.
class HubLanguageTest : public hub_test::HubFixture {};

TEST_F(HubLanguageTest, TheDevicesLanguagePicksTheFile) {
    // The first preferred language decides, not the code: "en" with "in-ID" gets Indonesian, while
    // "in" with "en-US" first gets English. Only the older tag "in" selects Indonesian; "id-ID"
    // falls back to English just as French does.
    const struct {
        const char* code;
        std::vector<std::string> preferred;
        const char* intro;
        const char* leaveQuestion;
    } cases[] = {
        {"en", {"in-ID"}, "KETUK UNTUK MELANJUTKAN...", "Ingin menjahili orang lain?"},
        {"en", {"id-ID"}, "TAP TO CONTINUE...", "Want to prank someone else?"},
        {"in", {"en-US", "in-ID"}, "TAP TO CONTINUE...", "Want to prank someone else?"},
        {"fr", {"fr-FR"}, "TAP TO CONTINUE...", "Want to prank someone else?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.preferred.front());
        resetSingletons();
        // Set before boot(), since the hub picks its language file while starting up.
        doubles.application->setLanguages(c.code, c.preferred);
        boot();
        advance(PackageClass::INTRO_DELAY_MS);
        EXPECT_EQ(text("tap_txt"), c.intro);
        EXPECT_EQ(hub->hubText('I'), c.leaveQuestion);
        stage->removeChildren();
        hub.reset();
    }
}

TEST_F(HubLanguageTest, WithoutAReadableFileTheHubShowsItsBuiltInEnglish) {
    // The malformed file breaks off inside a Row tag, so none of its elements is ever closed. It
    // has to end the same way as a missing file.
    const struct {
        const char* name;
        const char* bytes;  // null: no file at all
    } cases[] = {{"missing", nullptr}, {"malformed", "<?xml version=\"1.0\"?><Records><Record><Row A=\"x\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSingletons();
        // This remove() takes away a link or an empty directory, returns false if nothing is
        // there, and throws on a directory that still has content.
        std::filesystem::remove(app.path() / "localization");
        if (c.bytes) app.write("localization/lang_en.xml", c.bytes);
        bootToCarousel();
        EXPECT_FALSE(hub->language().isLoaded());
        // The fallback is not silent: in both cases the log names the file that could not be used.
        EXPECT_TRUE(log.contains("localization/lang_en.xml"));
        EXPECT_EQ(text("levelSelect.chapter_mc.chaptSel_txt"), "Choose Your Mischief");
        back();
        EXPECT_EQ(text("tap_txt"), "TAP TO CONTINUE...");
        // Modules get no hints and no level texts, and fall back on their own.
        EXPECT_TRUE(hub->getHints().empty());
        EXPECT_FALSE(hub->getLevelText());
        stage->removeChildren();
        hub.reset();
        // The malformed case has written a file, so the directory is cleared with its content.
        std::filesystem::remove_all(app.path() / "localization");
    }
}

TEST_F(HubLanguageTest, HintsFollowTheLoadedChapter) {
    bootToCarousel();
    // The hint count differs for each chapter, so hints left over from the one before would show
    // up as a wrong size. Tile 5 is left out because it is locked at this point.
    const struct {
        int tile;
        std::size_t hints;
    } cases[] = {{2, 9}, {3, 16}, {7, 10}, {9, 5}};
    tap("help_snd.start_btn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        ASSERT_TRUE(tap("levelSelect.firstScreen.game_" + std::to_string(c.tile)));
        EXPECT_EQ(hub->getHints().size(), c.hints);
        // A missing attribute becomes an empty string and fails the comparison, instead of reading
        // an empty optional.
        EXPECT_EQ(std::string(hub->getLevelText().child("Row").attribute("A").value_or("")), "PLAY");
        // Leaves the chapter for the carousel, where the next round needs to find its tile.
        stage->dispatchEvent(games::requests::HOME);
    }
}

}  // namespace
