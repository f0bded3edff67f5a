/*
 * Follows a game module from the tap on its tile through loading, play and leaving, using a probe
 * module in place of the Trobble game. The probe writes what happens to it into a shared trace,
 * and the tests compare that trace, the hub's frame label and the service doubles with what they
 * expect. The fixture registers the probe's factory and library before the hub boots; loadTrobble
 * then taps the tile and advances the clock until the read is done. The later tests cover loads
 * that fail or are abandoned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/module/game_module.h"
#include "hub/module_loader.h"
#include "hub/package_class.h"
#include "platform/local_store.h"
#include "runtime/anim/timer.h"
#include "runtime/library/library.h"
#include "tests/hub/hub_fixture.h"

namespace {

using hub::PackageClass;
using testing::ElementsAre;
using testing::HasSubstr;

// A small game module standing in for the real ones: it records what the hub does to it, keeps a static
// field as the games do, and leaves work running (a repeating delayed call, a stage listener) that only the
// end of its scope can stop.
namespace probe {

// Lives outside the module object, so lines written during teardown can still be read afterwards.
// It also outlives a test, which is why the fixture's constructor empties it.
std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}
// Returns a reference so that the fixture can set the count back to 0 through it.
int& ticks() {
    static int n = 0;
    return n;
}

// Static state that outlives the module object. The factory sets it to 0 on each load, and the
// tests check that a second load sees that value.
struct GameVariables {
    static int level;
};
int GameVariables::level = 0;

// Schedules itself again every 100 ms and has no stop condition of its own, so the count keeps
// growing until the hub ends the module's scope.
void tickForever() {
    ++ticks();
    runtime::clock().callLater(100, &tickForever);
}

class Main : public runtime::MovieClip, public games::GameModule {
  public:
    // Records whether the module is already on the stage and at once uses the host for hints and
    // level text, which proves that the host can answer this early. The order of the trace lines
    // is part of what the tests compare.
    void setPackageClass(games::PackageHost* host) override {
        _host = host;
        trace().push_back(std::string("setPackageClass, on stage: ") + (stage() ? "yes" : "no"));
        hints = host->getHints();
        trace().push_back("getHints: " + std::to_string(hints.size()));
        auto text = host->getLevelText();
        trace().push_back("getLevelText: " + std::string(text.child("Row").attribute("A").value_or("none")));
    }
    void unlockAchievement(std::string_view key) override {
        // Before the hub has handed itself over there is no host, and the call does nothing.
        if (_host) _host->unlockAchievement(key);
    }
    std::vector<std::string> hints;
    // -1 means that timelineReady has not run yet; a real load replaces it with the level found at
    // that moment.
    int levelSeen = -1;

  protected:
    // Runs after the factory has reset the level, so levelSeen shows whether a value from the
    // previous game leaked in. The listeners for closing and resuming are what put gameClosed and
    // gameResumed into the trace.
    void timelineReady() override {
        levelSeen = GameVariables::level;
        addEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &Main::onStage));
        addEventListener(games::GameModule::GAME_CLOSED, runtime::listen(this, &Main::onClosed));
        addEventListener(games::GameModule::GAME_RESUMED, runtime::listen(this, &Main::onResumed));
    }

  private:
    void onStage() {
        trace().push_back("on stage");
        // The store is asked for by its bare name. The folder it lands in depends on the scope
        // this code runs in, and a test looks for it under stores/Trobble.
        auto store = platform::LocalStore::getLocal("unlockData");
        store->data()["seen"] = true;
        store->flush();
        runtime::clock().callLater(100, &tickForever);
        // Registered on the stage and not on the module, so taking the module off the stage would
        // not remove it.
        stage()->addEventListener(runtime::TouchEvent::TOUCH_BEGIN, runtime::Listener([](runtime::Event&) {
                                      trace().push_back("module heard a touch");
                                  }));
    }
    void onClosed() { trace().push_back("gameClosed"); }
    void onResumed() { trace().push_back("gameResumed"); }
    games::PackageHost* _host = nullptr;
};

// The single frame is a filled 1280 by 720 rectangle. It would take a touch meant for btnHome if
// the module were placed above the button.
constexpr const char* LIBRARY = R"({"symbols": {"TrobbleMain": {"frames": 1, "layers": [
    [{"frame": 1, "place": {"rect": [0, 0, 1280, 720], "fill": "#336699"}}]]}}})";

games::ModuleFactory factory() {
    return [](runtime::Library& library) -> std::shared_ptr<runtime::DisplayObject> {
        // The level is reset before the document is created because timelineReady reads it. The
        // class must likewise be bound before create, or the symbol would not become a Main.
        GameVariables::level = 0;
        library.classes().bind<Main>("TrobbleMain");
        return library.create("TrobbleMain");
    };
}

}  // namespace probe

class ModuleLoadingTest : public hub_test::HubFixture {
  protected:
    // Replaces the blank module and empty library that the base fixture set up for this chapter.
    // The probe's statics are cleared as they may hold values from an earlier test.
    ModuleLoadingTest() {
        probe::trace().clear();
        probe::ticks() = 0;
        probe::GameVariables::level = 0;
        modules.setFactory("Trobble", probe::factory());
        app.write("assets/Trobble.rlib", probe::LIBRARY);
    }

    // From the carousel: tap chapter 7 and let the read finish.
    probe::Main* loadTrobble() {
        // On a first visit the help panel is closed and the trace emptied. On a later load the
        // button is no longer there to tap, so the trace is kept and callers clear it themselves.
        if (tap("help_snd.start_btn")) probe::trace().clear();
        EXPECT_TRUE(tap("levelSelect.firstScreen.game_7"));
        // Enough for the read to finish, yet short of the probe's first tick 100 ms after it
        // reaches the stage.
        advance(50);
        return module();
    }
    // Null while nothing is loaded, and also when the loaded content is not the probe.
    probe::Main* module() const {
        auto* loader = hub->moduleLoader();
        return loader ? dynamic_cast<probe::Main*>(loader->content()) : nullptr;
    }
    runtime::DisplayObjectContainer* gameContainer() const {
        return dynamic_cast<runtime::DisplayObjectContainer*>(find("gameContainer"));
    }
};

TEST_F(ModuleLoadingTest, TheHubHandsItselfOverBeforeTheModuleIsOnTheStage) {
    bootToCarousel();
    // Due work is held back here so that the state between the tap and the finished load can be
    // seen.
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_7", false));
    EXPECT_EQ(label(), "gameScreen");
    EXPECT_EQ(gameContainer()->numChildren(), 0);  // nothing shows until the module has loaded
    EXPECT_NE(find("btnHome"), nullptr);
    EXPECT_TRUE(analyticsHas("Select - TRB"));
    EXPECT_EQ(hub->currentLevel(), 7);
    EXPECT_EQ(hub->levelNum(), 7);

    advance(50);
    ASSERT_NE(module(), nullptr);
    // The host is handed over while the module is still off the stage, and being added comes last.
    // The ten hints match the ten attributes after A in the TRB row.
    EXPECT_THAT(probe::trace(), ElementsAre("setPackageClass, on stage: no", "getHints: 10",
                                            "getLevelText: PLAY", "on stage"));
    EXPECT_EQ(module()->hints.front(), hub->getHints().front());
    EXPECT_EQ(stage->frameRate(), PackageClass::GAME_FRAME_RATE);
    EXPECT_TRUE(gameContainer()->contains(module()));
    // The module's stores live in its own folder, apart from the hub's.
    EXPECT_TRUE(data.exists("stores/Trobble/unlockData.json"));
    EXPECT_FALSE(data.exists("stores/app/unlockData.json"));
    // The home button stays above the module.
    EXPECT_TRUE(tap("btnHome"));
    EXPECT_TRUE(doubles.nativeAlert->isOpen());
}

TEST_F(ModuleLoadingTest, EachLoadStartsTheModuleAfreshAndLeavingStopsItWhole) {
    bootToCarousel();
    // A weak pointer, so the test does not keep the module alive and can see that leaving destroys
    // it.
    std::weak_ptr<runtime::DisplayObject> first = loadTrobble()->self();
    // Stands for a game in progress; the second load below must start from 0 and not from this 3.
    probe::GameVariables::level = 3;
    advance(1000);
    EXPECT_GT(probe::ticks(), 0);

    stage->dispatchEvent(games::requests::HOME);
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_EQ(stage->frameRate(), PackageClass::CAROUSEL_FRAME_RATE);
    EXPECT_TRUE(first.expired());
    // Taken after leaving: a tick in the next second would show that the delayed call survived its
    // module.
    const int ticksAtHome = probe::ticks();
    advance(1000);
    // A touch on the bare stage would reach the probe's stage listener if it were still
    // registered.
    stage->press(5, 5);
    stage->release(5, 5);
    EXPECT_EQ(probe::ticks(), ticksAtHome);
    EXPECT_EQ(std::count(probe::trace().begin(), probe::trace().end(), "module heard a touch"), 0);

    probe::trace().clear();
    auto* second = loadTrobble();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->levelSeen, 0);
    EXPECT_THAT(probe::trace(), ElementsAre("setPackageClass, on stage: no", "getHints: 10",
                                            "getLevelText: PLAY", "on stage"));
}

TEST_F(ModuleLoadingTest, HomeAndTheLeaveAlertsAnswers) {
    const struct {
        const char* name;
        bool viaAlert;
        const char* answer;  // "Yes", "No", or none for "HOME"
        bool leaves;
    } cases[] = {{"HOME", false, nullptr, true},
                 {"home button, Yes", true, "Yes", true},
                 {"back key, Yes", true, "Yes", true},
                 {"home button, No", true, "No", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSingletons();
        // New doubles for each case, so open alerts, loaded adverts and recorded events do not
        // carry over. They must be in place before boot, which passes the services to the hub.
        doubles.ads = std::make_shared<testing::ScriptedAds>();
        doubles.nativeAlert = std::make_shared<testing::ScriptedNativeAlert>();
        doubles.analytics = std::make_shared<testing::ScriptedAnalytics>();
        bootToCarousel();
        ASSERT_NE(loadTrobble(), nullptr);
        // Drops the lines from loading, so the trace compared below holds just what the answer
        // caused.
        probe::trace().clear();
        // An interstitial is ready and its interval is over, so the check after leaving shows it.
        const auto interstitial = doubles.ads->slotOf(
            platform::Settings::current().adUnit(platform::AdSlot::Interstitial, PackageClass::isPhone));
        doubles.ads->fireLoaded(interstitial);
        advance(61000);
        // Puts the banner up, so that the later check that it is gone after leaving has something
        // to prove.
        stage->dispatchEvent(games::requests::SHOWBANNER);

        if (!c.viaAlert) {
            stage->dispatchEvent(games::requests::HOME);
            EXPECT_FALSE(doubles.nativeAlert->isOpen());
        } else {
            // The case's name picks the way in: a name starting with back uses the back key, the
            // others tap the button.
            if (std::string(c.name).starts_with("back"))
                back();
            else
                EXPECT_TRUE(tap("btnHome"));
            ASSERT_TRUE(doubles.nativeAlert->isOpen());
            EXPECT_EQ(hub->homePopup()->parent(), hub.get());
            // The last child is drawn on top, so the popup lies above the game and the home
            // button.
            EXPECT_EQ(hub->getChildIndex(hub->homePopup()), hub->numChildren() - 1);
            // Emptied just before the answer, so the single request counted below belongs to the
            // answer.
            doubles.fullScreen->log.clear();
            doubles.nativeAlert->press(c.answer);
            runtime::clock().runDue();
            EXPECT_EQ(doubles.fullScreen->log.count("requestStickyImmersive"), 1u);
            EXPECT_EQ(hub->homePopup()->parent(), nullptr);
        }
        if (c.leaves) {
            // Leaving tells the module that it is closed and nothing else; answering No tells it
            // that it is resumed, and it stays loaded.
            EXPECT_THAT(probe::trace(), ElementsAre("gameClosed"));
            EXPECT_EQ(label(), "LevelSelect");
            EXPECT_EQ(hub->moduleLoader(), nullptr);
            EXPECT_FALSE(adShown(platform::AdSlot::Banner));
            // The YES event is expected for the HOME request too, although no alert was shown in
            // that case.
            EXPECT_TRUE(analyticsHas("TRB - Home Popup - YES"));
            EXPECT_TRUE(adShown(platform::AdSlot::Interstitial));
        } else {
            EXPECT_THAT(probe::trace(), ElementsAre("gameResumed"));
            EXPECT_EQ(label(), "gameScreen");
            EXPECT_NE(module(), nullptr);
            EXPECT_TRUE(analyticsHas("TRB - Home Popup - NO"));
            EXPECT_FALSE(analyticsHas("TRB - Home Popup - YES"));
            EXPECT_FALSE(adShown(platform::AdSlot::Interstitial));
        }
        stage->removeChildren();
        hub.reset();
    }
}

// With no alert to ask the question, the button acts like a Yes. The trace is not cleared after
// loading here, so the four loading lines come before gameClosed.
TEST_F(ModuleLoadingTest, WithoutNativeAlertsHomeLeavesAtOnce) {
    doubles.nativeAlert->setSupported(false);
    bootToCarousel();
    ASSERT_NE(loadTrobble(), nullptr);
    EXPECT_TRUE(tap("btnHome"));
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_EQ(hub->homePopup()->parent(), nullptr);
    EXPECT_THAT(probe::trace(), ElementsAre("setPackageClass, on stage: no", "getHints: 10",
                                            "getLevelText: PLAY", "on stage", "gameClosed"));
}

TEST_F(ModuleLoadingTest, AnAchievementMarksTheLoadedChapterNotTheKeysNumber) {
    doubles.gamesService->setAvailable(true);
    bootToCarousel();
    // The service has to be initialised and signed in before an unlock can be expected to arrive
    // there.
    doubles.gamesService->fireInitialised();
    doubles.gamesService->fireSignIn(true);
    auto* game = loadTrobble();
    ASSERT_NE(game, nullptr);

    // The key's number picks the achievement, the loaded chapter picks the progress entry: ACH_8
    // sent from chapter 7 unlocks achievement 8 and completes chapter 7.
    game->unlockAchievement("ACH_8");
    EXPECT_TRUE(hub->levelData().levelCompleted(7));
    EXPECT_FALSE(hub->levelData().levelCompleted(8));
    EXPECT_THAT(doubles.gamesService->unlocked(),
                ElementsAre(platform::Settings::current().achievementId(8)));

    // The list counts from 0, so entry 6 is chapter 7. Clearing it lets the next call show its own
    // effect.
    hub->levelData().store().data()["levelCompleted"].at(6) = false;
    // An unknown key still completes the chapter but unlocks nothing further in the service.
    game->unlockAchievement("ACH_99");
    EXPECT_TRUE(hub->levelData().levelCompleted(7));
    EXPECT_EQ(doubles.gamesService->unlocked().size(), 1u);

    hub->levelData().store().data()["levelCompleted"].at(6) = false;
    // This request completes the chapter without touching the achievements.
    stage->dispatchEvent(games::requests::LEVELCOMPLETED);
    EXPECT_TRUE(hub->levelData().levelCompleted(7));
    EXPECT_EQ(doubles.gamesService->unlocked().size(), 1u);
}

// The cases fail at successive points: reading the file, parsing it, finding a factory, making a
// document, the document's type and the required art. All of them must end the same way, with the
// carousel on screen, no loader left and one log line.
TEST_F(ModuleLoadingTest, AFailedLoadLeavesTheCarouselOnScreen) {
    const games::ModuleFactory nothing = [](runtime::Library&) { return nullptr; };
    const games::ModuleFactory notAModule = [](runtime::Library&) -> std::shared_ptr<runtime::DisplayObject> {
        return std::make_shared<runtime::MovieClip>();
    };
    const struct {
        const char* name;
        const char* library;           // null: no file
        games::ModuleFactory factory;  // null: not built in
        const char* logged;
        // Placed last with an empty default, so just the final case has to name art. It asks for a
        // play_btn and a TitleScreen, neither of which the probe's library has.
        runtime::ArtTable art = {};  // what the module needs of its library
    } cases[] = {
        {"missing file", nullptr, probe::factory(), "modules: assets/Trobble.rlib: cannot be read"},
        {"not a library", "{\"symbols\": [", probe::factory(), "modules: assets/Trobble.rlib: not a library"},
        {"module not built in", probe::LIBRARY, nullptr, "is not built into the app"},
        {"no document made", probe::LIBRARY, nothing, "no document class made"},
        {"document is no module", probe::LIBRARY, notAModule, "the document class is not a game module"},
        {"library fails its table",
         probe::LIBRARY,
         probe::factory(),
         "modules: assets/Trobble.rlib: lacks what the module needs",
         {"Trobble.rlib", {{"TrobbleMain", "", "play_btn"}, {"TitleScreen", "", ""}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSingletons();
        // Starts from a registry without factories, which removes the one from the constructor or
        // the previous case. A null factory then simply stays unregistered.
        modules = games::productModules().withoutModules();
        if (c.factory) modules.setFactory("Trobble", c.factory, c.art);
        // The previous case may have written a library, and the missing-file case needs there to
        // be none.
        std::filesystem::remove(app.path() / "assets" / "Trobble.rlib");
        if (c.library) app.write("assets/Trobble.rlib", c.library);
        doubles.nativeAlert = std::make_shared<testing::ScriptedNativeAlert>();
        bootToCarousel();
        probe::trace().clear();
        // The capture runs through the whole test, so the count below starts at the lines already
        // there.
        const std::size_t before = log.lines().size();
        EXPECT_EQ(loadTrobble(), nullptr);
        EXPECT_EQ(label(), "LevelSelect") << "the carousel stays, never an empty game frame";
        EXPECT_EQ(hub->moduleLoader(), nullptr);
        EXPECT_THAT(log.all(), HasSubstr(c.logged));
        std::size_t lines = 0;
        // Counts lines that begin with the prefix; a line that has it further in adds nothing.
        for (std::size_t i = before; i < log.lines().size(); ++i)
            lines += log.lines()[i].find("modules: ") == 0;
        EXPECT_EQ(lines, 1u) << "one line naming the file";
        EXPECT_TRUE(probe::trace().empty());
        EXPECT_TRUE(tap("levelSelect.firstScreen.game_7")) << "the carousel still takes taps";
        stage->removeChildren();
        hub.reset();
    }
}

TEST_F(ModuleLoadingTest, LeavingDuringALoadStopsTheLoad) {
    bootToCarousel();
    tap("help_snd.start_btn");
    // Without running due work the read is still pending, so the back key and the answer arrive in
    // the middle of the load.
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_7", false));
    EXPECT_TRUE(back());
    doubles.nativeAlert->press("Yes");
    runtime::clock().runDue();
    EXPECT_EQ(label(), "LevelSelect");
    advance(1000);
    // More than enough time has passed for the read, yet the module was not handed the host, and
    // no file request is left over.
    EXPECT_TRUE(probe::trace().empty());
    EXPECT_EQ(platform::Files::pending(), 0u);
    EXPECT_EQ(hub->moduleLoader(), nullptr);
}

TEST_F(ModuleLoadingTest, TheProductsChaptersFailCleanlyUntilTheirModulesExist) {
    // Drops the blank modules from the fixture. Their library files stay on disk, so what the load
    // lacks is the factory.
    modules = games::productModules().withoutModules();
    bootToCarousel();
    tap("help_snd.start_btn");
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_1"));
    advance(50);
    EXPECT_EQ(hub->moduleLoader(), nullptr);
    EXPECT_EQ(label(), "LevelSelect");
    EXPECT_EQ(gameContainer(), nullptr) << "the game frame is gone with the failed load";
}

}  // namespace
