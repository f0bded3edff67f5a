/*
 * Tests the harness that the other app tests stand on. A HarnessDef carries a factory that gets
 * the services and returns the root of the document; building a Harness from it boots the app on a
 * virtual clock, and destroying it puts the data folder and the settings back as they were. Scenes
 * and watchers that the factories and listeners refer to are declared before the harness, so that
 * they outlive it.
 */
#include "testing/harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/data_dir.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "runtime/display/sprite.h"
#include "runtime/events/input_events.h"
#include "scene_internal.h"

namespace {

TEST(HarnessTest, BootsOnAFreshTemporaryDataFolderAndRemovesIt) {
    std::filesystem::path before = platform::dataDir();
    // Declared outside the block so that the path can still be checked once the harness is gone.
    std::filesystem::path folder;
    {
        testing::Harness h;
        folder = h.dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(platform::dataDir(), folder);
        ASSERT_NE(h.document(), nullptr);
        EXPECT_EQ(h.document()->stage(), &h.stage());
        EXPECT_EQ(runtime::clock().nowUs(), 0);
        EXPECT_TRUE(h.stage().isRunning());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(platform::dataDir(), before);
}

TEST(HarnessTest, TapGoesThroughHitTesting) {
    Scene scene;
    testing::HarnessDef def;
    def.document = [&](const platform::Services&) { return scene.root; };
    testing::Harness h(def);
    // A container that takes its children's touches gets the tap on a child of it.
    auto menu = scene.menu;
    // With its children closed to touches, the menu itself becomes the target. The listener
    // compares the target because a tap aimed at the button would also bubble up to the menu and
    // be counted.
    menu->setMouseChildren(false);
    int menuTaps = 0;
    menu->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::Listener([&](runtime::Event& e) {
                               if (e.target() == menu.get()) ++menuTaps;
                           }));
    EXPECT_TRUE(h.tap("menu.play_btn"));
    EXPECT_EQ(menuTaps, 1);

    // A press that the cover takes never reaches the covered button.
    int coveredPresses = 0;
    scene.covered->addEventListener(runtime::TouchEvent::TOUCH_BEGIN,
                                    runtime::Listener([&](runtime::Event&) { ++coveredPresses; }));
    testing::StepResult r = h.tap("covered_btn");
    EXPECT_FALSE(r);
    EXPECT_EQ(coveredPresses, 0);
    // Off the stage it is no tap either.
    auto held = scene.root->removeChild(menu.get());
    // The scene still owns the menu, but paths are looked up from the document, so a detached
    // object is not found. The failure comes back as an error text in the step result.
    EXPECT_NE(h.tap("menu.play_btn").error.find("no object"), std::string::npos);
}

TEST(HarnessTest, ABackKeyNobodyTakesEndsTheApp) {
    // Each round boots a harness of its own, as the first one ends with the app exited. Only
    // preventDefault() on the application's key event keeps the app running, and back() returns
    // whether it exited.
    for (bool taken : {false, true}) {
        testing::HarnessDef def;
        def.document = [](const platform::Services&) { return std::make_shared<runtime::Sprite>(); };
        testing::Harness h(def);
        if (taken)
            h.services().application->addEventListener(
                runtime::KeyboardEvent::KEY_DOWN,
                runtime::Listener([](runtime::Event& e) { e.preventDefault(); }));
        EXPECT_EQ(h.back(), !taken);
        EXPECT_EQ(h.hasExited(), !taken);
    }
}

// A document that watches the network the way the hub does: a new monitor on every network change.
struct NetworkWatcher {
    std::vector<std::string> seen;
    // Keeps the earlier monitors alive, so that they go on reporting next to the newest one.
    std::vector<std::shared_ptr<platform::Reachability>> monitors;
    // Set when the harness builds the document; check() cannot be called before that.
    platform::ReachabilityFactory make;

    void check() {
        auto m = make("https://probe.example/");
        monitors.push_back(m);
        // The listener is added before start(), so that no report the start leads to can be
        // missed.
        m->addEventListener(
            platform::ReachabilityEvent::STATUS, runtime::Listener([this](runtime::Event& e) {
                seen.push_back(static_cast<platform::ReachabilityEvent&>(e).available ? "on" : "off");
            }));
        m->start();
    }
    // The factory captures this watcher by pointer, so the watcher has to live as long as the
    // harness made from the definition.
    testing::HarnessDef def() {
        testing::HarnessDef d;
        d.document = [this](const platform::Services& services) {
            make = services.makeReachability;
            services.application->addEventListener(platform::Application::NETWORK_CHANGE,
                                                   runtime::Listener([this](runtime::Event&) {
                                                       // Noted before check() makes the new monitor, so the
                                                       // list shows that the app hears of the change ahead
                                                       // of any report.
                                                       seen.push_back("change");
                                                       check();
                                                   }));
            check();
            return std::make_shared<runtime::Sprite>();
        };
        return d;
    }
};

TEST(HarnessTest, NetworkSwitchTellsTheAppThenEveryMonitorReports) {
    NetworkWatcher w;
    auto def = w.def();
    def.online = true;
    testing::Harness h(def);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"on"}));
    h.setOnline(false);
    // Booting made one monitor, which reported "on". Going offline first gives "change", whose
    // handler makes a second monitor, and then both report "off".
    EXPECT_EQ(w.seen, (std::vector<std::string>{"on", "change", "off", "off"}));
    EXPECT_FALSE(w.monitors.back()->isAvailable());
}

TEST(HarnessTest, RecordsStageRequestsAndPassesTheLocale) {
    testing::HarnessDef def;
    def.locale = "in-ID";
    testing::Harness h(def);
    h.stage().dispatchEvent("HOME");
    h.stage().dispatchEvent("somethingElse");
    h.stage().dispatchEvent("SHOWBANNER");
    // "somethingElse" is dispatched like the others but not recorded: the harness keeps only the
    // requests it knows, in the order they came.
    EXPECT_EQ(h.stageRequests(), (std::vector<std::string>{"HOME", "SHOWBANNER"}));
    // The language code is the part before the hyphen, while the preferred languages keep the
    // whole tag.
    EXPECT_EQ(h.services().application->languageCode(), "in");
    EXPECT_EQ(h.services().application->preferredLanguages(), std::vector<std::string>{"in-ID"});
}

TEST(HarnessTest, SettingsChangedDuringARunComeBackAfterIt) {
    std::string before = platform::Settings::current().configServer();
    {
        testing::Harness h;
        // The settings are one object for the whole process, so without the restore this value
        // would leak into later tests.
        platform::Settings::current().set("config_server", "http://127.0.0.1:9", "test");
        EXPECT_EQ(platform::Settings::current().configServer(), "http://127.0.0.1:9");
    }
    EXPECT_EQ(platform::Settings::current().configServer(), before);
}

TEST(LogCaptureTest, FlagsErrorLinesThatWereNotAllowed) {
    testing::Harness h;
    // Both callbacks throw while advance(30) runs the virtual clock past 10 and 20 ms. The
    // exceptions end up as error lines in the log instead of leaving advance().
    runtime::clock().callLater(10, [] { throw std::runtime_error("boom"); });
    runtime::clock().callLater(20, [] { throw std::runtime_error("known trouble"); });
    runtime::log("plain: a note");
    h.log().allow("known trouble");
    h.advance(30);
    auto errors = h.log().unexpectedErrors();
    // Only "boom" counts: the other exception matches the allowed text, and the plain note is no
    // error line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_TRUE(h.log().contains("plain: a note"));
}

}  // namespace
