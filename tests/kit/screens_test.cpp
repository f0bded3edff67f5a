/*
 * Checks the life of screens inside a module's main: a screen starts when it comes onto the stage,
 * and leaving tears down its listeners, its art and its sounds. Probe classes let each test supply
 * the start step as a function and then count starts and taps. The usual path is startMain, which
 * puts main on the stage and runs the step, which in turn calls addScreen. Later addScreen calls
 * replace the current screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/screens/base_screen.h"
#include "kit/screens/main_screen.h"
#include "kit/screens/module_main.h"
#include "runtime/events/input_events.h"
#include "sound_fixture.h"

namespace {

using runtime::TouchEvent;

// A screen whose initialize runs a given step; it exposes what screens reach.
class ProbeScreen : public kit::BaseScreen {
  public:
    // Runs inside initialize, so it must be set before the screen reaches the stage.
    std::function<void(ProbeScreen&)> onInitialize;
    int initializeCount = 0;
    int taps = 0;

    using BaseScreen::addListener;
    std::shared_ptr<kit::ModuleMain> containerSeen() const { return container(); }
    const std::shared_ptr<runtime::DisplayObject>& art() const { return UI(); }
    void setArt(std::shared_ptr<runtime::DisplayObject> ui) { setUI(std::move(ui)); }
    void onTap(runtime::Event&) { ++taps; }

  protected:
    void initialize() override {
        // The base part runs first, so the step works on a screen that is already set up.
        BaseScreen::initialize();
        ++initializeCount;
        if (onInitialize) onInitialize(*this);
    }
};

class ProbeMain : public kit::ModuleMain {
  public:
    std::function<void(ProbeMain&)> onInitMain;
    std::vector<std::string> achievements;
    // Records the names, so a test can prove that a call made through a screen's container arrives
    // at this object.
    void unlockAchievement(std::string_view str) override { achievements.emplace_back(str); }

  protected:
    void initMain() override {
        if (onInitMain) onInitMain(*this);
    }
};

class ScreensTest : public SoundKitTest {
  protected:
    void SetUp() override {
        SoundKitTest::SetUp();
        main = std::make_shared<ProbeMain>();  // in the module's scope, as the loader builds it
    }
    // A screen that plays a sound when it starts and has a button listened to through its registry.
    static std::shared_ptr<ProbeScreen> screen(const char* music = nullptr) {
        auto s = std::make_shared<ProbeScreen>();
        // The step receives the screen as an argument instead of capturing the shared pointer,
        // which would make the screen own itself and never be released.
        s->onInitialize = [music](ProbeScreen& self) {
            auto art = std::make_shared<runtime::Sprite>();
            auto button = std::make_shared<runtime::Sprite>();
            button->setName("play_btn");
            art->addChild(button);
            self.setArt(art);
            self.addListener(button.get(), TouchEvent::TOUCH_TAP,
                             runtime::listen(&self, &ProbeScreen::onTap));
            // Without a name the screen stays silent, which keeps sound counts simple in tests
            // about something else.
            if (music) kit::SoundManager::callBack().playSound(music);
        };
        return s;
    }
    // Null once the screen has dropped its art, so tests that tap an old button fetch it before
    // the change.
    static runtime::DisplayObject* buttonOf(ProbeScreen& s) {
        auto* art = dynamic_cast<runtime::DisplayObjectContainer*>(s.art().get());
        return art ? art->getChildByName("play_btn") : nullptr;
    }
    static void tap(runtime::DisplayObject* target) {
        TouchEvent e(TouchEvent::TOUCH_TAP, 0, 0);
        target->dispatchEvent(e);
    }
    void startMain(std::function<void(ProbeMain&)> initMain = nullptr) {
        // The step has to be in place before addChild, which starts main and runs it.
        main->onInitMain = std::move(initMain);
        stage->addChild(main);
    }

    std::shared_ptr<ProbeMain> main;
};

TEST_F(ScreensTest, MainStartsOnTheStageWithTheSharedStageSettingsAndItsFirstScreen) {
    // Set to another value first, so that "showAll" below can only come from main's start.
    stage->setScaleMode("noScale");
    auto first = screen();
    EXPECT_EQ(first->initializeCount, 0);  // built off the stage: nothing starts yet
    startMain([&](ProbeMain& m) { m.addScreen(first); });

    EXPECT_EQ(stage->scaleMode(), "showAll");
    EXPECT_FALSE(stage->stageFocusRect());
    EXPECT_FALSE(stage->tabChildren());
    EXPECT_EQ(main->currentScreen(), first);
    EXPECT_EQ(first->initializeCount, 1);
    EXPECT_EQ(stage->focus(), first.get());
    EXPECT_EQ(first->containerSeen(), main);
    first->containerSeen()->unlockAchievement("ACH_8");
    EXPECT_EQ(main->achievements, std::vector<std::string>{"ACH_8"});
}

// A screen starts under any parent on the stage, but finds a container only under a ModuleMain.
// The three parents get their screens through addChild, so the result does not depend on
// addScreen.
TEST_F(ScreensTest, ContainerIsTheMainThatHoldsTheScreen) {
    auto plain = sprite("plain");
    stage->addChild(plain);
    auto host = std::make_shared<kit::MainScreen>();  // a host that is no module's Main
    stage->addChild(host);
    const struct {
        const char* name;
        runtime::DisplayObjectContainer* parent;
        std::shared_ptr<kit::ModuleMain> expected;
    } cases[] = {
        {"plain parent", plain.get(), nullptr},
        {"host that is no Main", host.get(), nullptr},
        {"Main", main.get(), main},
    };
    // Main must be on the stage before the loop, or the screen added to it would not start and its
    // count would stay 0.
    startMain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = screen();
        c.parent->addChild(s);
        EXPECT_EQ(s->initializeCount, 1);
        EXPECT_EQ(s->containerSeen(), c.expected);
    }
}

// The music starts before the first screen is added. As no screen is being replaced, the clean-up
// of sounds must not run, and its log line must be absent.
TEST_F(ScreensTest, AddScreenOnAnEmptyHostStopsNoSound) {
    startMain([&](ProbeMain& m) {
        kit::SoundManager::callBack().playSound("music");
        m.addScreen(screen());
    });
    EXPECT_TRUE(isHeard("music"));
    EXPECT_EQ(countLines("Removed All Sounds music"), 0);
}

TEST_F(ScreensTest, SameMusicOnTwoScreensInARowStartsAgainFromTheStart) {
    startMain([&](ProbeMain& m) { m.addScreen(screen("music")); });
    // Held by the test so the old channel can still be examined after its sound has left the list.
    auto firstChannel = channelOf("music");
    // The sound is 1000 ms long, so after 400 it is still playing. The second screen must stop it
    // and begin again at 0, with one channel playing instead of two.
    runtime::clock().advance(400);
    main->addScreen(screen("music"));
    EXPECT_FALSE(firstChannel->isPlaying());
    EXPECT_NE(channelOf("music"), firstChannel);
    EXPECT_DOUBLE_EQ(positionOf("music"), 0);
    EXPECT_EQ(mixer->playingCount(), 1);
}

TEST_F(ScreensTest, ButtonsOfTheOldScreenDoNothingAfterAChange) {
    auto old = screen();
    startMain([&](ProbeMain& m) { m.addScreen(old); });
    // Takes shared ownership, so the button can be tapped whatever the old screen releases.
    auto button = buttonOf(*old)->self();
    tap(button.get());
    EXPECT_EQ(old->taps, 1);

    auto next = screen();
    main->addScreen(next);
    EXPECT_EQ(old->stage(), nullptr);
    EXPECT_EQ(old->containerSeen(), nullptr);
    // The screen gives up its reference to the art, although the art remains among its children.
    EXPECT_EQ(old->art(), nullptr);
    EXPECT_EQ(button->parent()->parent(), old.get());  // the art stays a child of the old screen
    tap(button.get());
    EXPECT_EQ(old->taps, 1);
    tap(buttonOf(*next));
    EXPECT_EQ(next->taps, 1);
}

// The change happens inside a listener of the screen being replaced, so that screen is torn down
// while its own event is still being delivered. The second listener on the same tap must do no
// harm.
TEST_F(ScreensTest, AScreenMovesOnFromItsOwnButton) {
    auto old = std::make_shared<ProbeScreen>();
    auto next = screen("music2");
    old->onInitialize = [&](ProbeScreen& self) {
        auto button = std::make_shared<runtime::Sprite>();
        self.setArt(button);
        // Two listeners on one tap: the first moves on, so the second belongs to a torn-down screen.
        self.addListener(
            button.get(), TouchEvent::TOUCH_TAP,
            runtime::Listener([&self, &next](runtime::Event&) { self.containerSeen()->addScreen(next); }));
        self.addListener(button.get(), TouchEvent::TOUCH_TAP, runtime::listen(&self, &ProbeScreen::onTap));
        kit::SoundManager::callBack().playSound("music");
    };
    startMain([&](ProbeMain& m) { m.addScreen(old); });
    auto button = old->art();
    // From here the change may release the last owner of the old screen, so the test checks only
    // main, the next screen and the sounds, and does not touch the old one again.
    old.reset();  // only the host holds it now
    tap(button.get());

    EXPECT_EQ(main->currentScreen(), next);
    EXPECT_EQ(next->initializeCount, 1);
    // The old music must be off the list, not merely silent.
    EXPECT_EQ(listed("music"), nullptr);
    EXPECT_TRUE(isHeard("music2"));
    EXPECT_EQ(main->numChildren(), 1);
}

TEST_F(ScreensTest, AChangeStopsSoundsOfTheOldScreensChildClips) {
    auto old = screen("music");
    startMain([&](ProbeMain& m) { m.addScreen(old); });
    // A clip inside the screen's art starts a sound of its own, as a frame script would.
    auto clip = sprite("mc_dog");
    dynamic_cast<runtime::DisplayObjectContainer*>(old->art().get())->addChild(clip);
    kit::SoundManager::callBack().playSound("fx", false);
    // The channel is fetched before the change, since the list is empty afterwards. The clock does
    // not move, so the sound can stop only through the change and not by reaching its end.
    auto clipSound = channelOf("fx");
    ASSERT_TRUE(clipSound && clipSound->isPlaying());

    main->addScreen(screen());
    EXPECT_FALSE(clipSound->isPlaying());
    EXPECT_TRUE(kit::SoundManager::callBack().inGameSound().empty());
    EXPECT_EQ(mixer->playingCount(), 0);
}

TEST_F(ScreensTest, RemovingTheModuleTearsDownMainAndItsScreen) {
    auto shown = screen("music");
    int mainTaps = 0;
    // This button belongs to the stage and not to main, so it outlives the removal and can prove
    // that main's listener on it is gone.
    auto hubButton = sprite("hub_btn");
    stage->addChild(hubButton);
    startMain([&](ProbeMain& m) {
        m.addListener(hubButton.get(), TouchEvent::TOUCH_TAP,
                      runtime::Listener([&](runtime::Event&) { ++mainTaps; }));
        m.addScreen(shown);
    });
    auto button = buttonOf(*shown)->self();
    stage->removeChild(main.get());

    EXPECT_EQ(mixer->playingCount(), 0);
    tap(button.get());
    tap(hubButton.get());
    EXPECT_EQ(shown->taps, 0);
    EXPECT_EQ(mainTaps, 0);
    // One line from main's registry and one from its screen's.
    EXPECT_EQ(countLines("all listeners removed"), 2);

    stage->addChild(main);  // a torn-down screen never starts again
    EXPECT_EQ(shown->initializeCount, 1);
    tap(button.get());
    EXPECT_EQ(shown->taps, 0);
}

// The child added earlier keeps index 0 and the art gets 1, which draws it above. Neither step
// needs the stage.
TEST_F(ScreensTest, ArtGoesOnTopOfTheScreen) {
    auto s = std::make_shared<ProbeScreen>();
    s->addChild(sprite("below"));
    auto art = sprite("art");
    s->setArt(art);
    EXPECT_EQ(s->getChildIndex(art.get()), 1);
    EXPECT_EQ(s->art(), art);
}

// A null screen must not trigger the change at all: the current screen keeps its place and its
// music, and the call leaves a log line.
TEST_F(ScreensTest, AddingNoScreenKeepsTheCurrentOne) {
    auto first = screen("music");
    startMain([&](ProbeMain& m) { m.addScreen(first); });
    main->addScreen(nullptr);
    EXPECT_EQ(main->currentScreen(), first);
    EXPECT_NE(first->stage(), nullptr);
    EXPECT_TRUE(isHeard("music"));
    EXPECT_TRUE(logged("screens: addScreen: no screen given; the current screen stays"));
}

}  // namespace
