/*
 * Runs the carousel inside the whole hub and checks what the player's saved store changes there:
 * sound, hearts, the lock and the first-visit panel. Some tests write a store before booting;
 * restart() throws the hub away and boots again over the same data folder, so progress that
 * returns was read from the store. The helpers judge the screen by looking up clips by path, while
 * saved() reads the store itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/module/game_module.h"
#include "hub/carousel/volume_control_main.h"
#include "platform/local_store.h"
#include "tests/hub/hub_fixture.h"

namespace hub_test {
namespace {

using hub::PackageClass;

constexpr const char* STORE_FILE = "stores/app/LevelData.json";

// The carousel, the saved progress and the sound switch inside the running hub, across restarts.
class CarouselHubTest : public HubFixture {
  protected:
    // The stage lets go of the hub before the hub is released, and the singletons are reset before
    // the next boot, so the new hub does not start from the old one's state.
    void restart() {
        stage->removeChildren();
        hub.reset();
        resetSingletons();
        bootToCarousel();
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) advance(1000.0 / 60);
    }
    bool visible(const std::string& path) const {
        auto* object = find(path);
        return object && object->visible();
    }
    // One character per chapter from 1 to 10: chapters 4 and 10 finished read as "0001000001".
    std::string hearts() const {
        std::string out;
        for (int n = 1; n <= 10; ++n)
            out += visible("levelSelect.firstScreen.game_" + std::to_string(n) + ".heart_mc") ? '1' : '0';
        return out;
    }
    bool locked() const { return visible("levelSelect.firstScreen.game_5.lockMc"); }
    int switchFrame() const {
        auto* clip = dynamic_cast<runtime::MovieClip*>(find("volumeControl"));
        // 0 stands for no switch on screen; timeline frames count from 1.
        return clip ? clip->currentFrame() : 0;
    }
    platform::Value saved(std::string_view key) const {
        auto store = platform::LocalStore::open(data.path() / "stores" / "app", "LevelData");
        return store->data()[key];
    }
};

TEST_F(CarouselHubTest, TheSoundSwitchTurnsThePlayerWideVolumeAndIsSavedAtOnce) {
    bootToCarousel();
    ASSERT_TRUE(tap("help_snd.start_btn"));
    EXPECT_EQ(switchFrame(), hub::VolumeControl_Main::SOUND_ON);
    ASSERT_TRUE(tap("volumeControl"));
    EXPECT_EQ(runtime::mixer().volume(), 0);
    EXPECT_EQ(switchFrame(), hub::VolumeControl_Main::SOUND_OFF);
    // muteStatus is true while the sound is on, so it is false here at volume 0.
    EXPECT_FALSE(PackageClass::muteStatus);
    EXPECT_EQ(saved("soundEnabled"), platform::Value(false));

    restart();
    EXPECT_EQ(runtime::mixer().volume(), 0);
    EXPECT_EQ(switchFrame(), hub::VolumeControl_Main::SOUND_OFF);
    ASSERT_TRUE(tap("volumeControl"));
    EXPECT_EQ(runtime::mixer().volume(), 1);
    EXPECT_EQ(switchFrame(), hub::VolumeControl_Main::SOUND_ON);
    EXPECT_TRUE(PackageClass::muteStatus);
    EXPECT_EQ(saved("soundEnabled"), platform::Value(true));
}

TEST_F(CarouselHubTest, AStoreWithoutTheSoundEntryStartsMuted) {
    // soundEnabled is absent. In a store that can be read this counts as off, whereas a first run
    // after an unreadable store starts at volume 1.
    data.write(STORE_FILE, R"({"previouslyViewed":true,"isFirstTime":false,"v1_2":true})");
    bootToCarousel();
    EXPECT_EQ(runtime::mixer().volume(), 0);
    EXPECT_FALSE(PackageClass::muteStatus);
    EXPECT_EQ(switchFrame(), hub::VolumeControl_Main::SOUND_OFF);
}

TEST_F(CarouselHubTest, ATouchOnTheSoundSwitchStartsNoDragAndNoImmersiveRequest) {
    bootToCarousel();
    ASSERT_TRUE(tap("help_snd.start_btn"));
    // 50 is a marker: a press that reached the drag code could reset it.
    hub->carousel().dragDistance = 50;
    // Clears what booting and the first tap logged, so that the count covers this touch alone.
    doubles.fullScreen->log.clear();
    const auto b = find("volumeControl")->getBounds(nullptr);
    stage->press(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(hub->carousel().isDragging);
    EXPECT_EQ(hub->carousel().dragDistance, 50);
    // Moves well away from the switch for three frames; a drag would pull the strip off its
    // starting x of 8.
    stage->move(b.x - 200, b.y + b.height / 2);
    tick(3);
    EXPECT_EQ(find("levelSelect.firstScreen")->x(), 8);
    stage->release(b.x - 200, b.y + b.height / 2);
    EXPECT_EQ(doubles.fullScreen->log.count("requestStickyImmersive"), 0u);
}

TEST_F(CarouselHubTest, HeartsAndTheLockComeBackAfterARestart) {
    bootToCarousel();
    EXPECT_EQ(hearts(), "0000000000");
    EXPECT_TRUE(locked());
    hub->levelData().onLevelCompleted(4);
    hub->levelData().onLevelCompleted(10);
    EXPECT_EQ(hearts(), "0000000000") << "hearts are read when the carousel is made";

    restart();
    EXPECT_EQ(hearts(), "0001000001");
    EXPECT_TRUE(locked());

    // Rating from the locked tile hides the lock at once, and it stays gone.
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_5"));
    ASSERT_TRUE(tap("RatePopup.rate_btn"));
    EXPECT_FALSE(locked());
    restart();
    EXPECT_FALSE(locked());
    EXPECT_EQ(hearts(), "0001000001");
}

TEST_F(CarouselHubTest, APlayerOfTheEarlierVersionFindsTheirChaptersMoved) {
    // Old chapters 8 and 9 finished: they are chapters 5 and 1 now, and chapter 5 is open.
    data.write(STORE_FILE,
               R"({"previouslyViewed":true,"isFirstTime":false,"soundEnabled":true,)"
               R"("levelCompleted":[false,false,false,false,false,false,false,true,true,false]})");
    bootToCarousel();
    // levelCompleted is indexed from 0, so the true values at 7 and 8 are old chapters 8 and 9;
    // they show as the fifth and first characters.
    EXPECT_EQ(hearts(), "1000100000");
    EXPECT_FALSE(locked());
    ASSERT_TRUE(tap("levelSelect.firstScreen.game_5"));
    EXPECT_EQ(hub->ratePopup(), nullptr);
    EXPECT_EQ(label(), "gameScreen");
}

TEST_F(CarouselHubTest, AnUnreadableStoreStartsAsAFirstRunAndIsKeptAside) {
    const std::string broken = R"({"previouslyViewed":true,"levelCompleted":[true,)";
    data.write(STORE_FILE, broken);
    // Must exist before the boot, which is when the store is read and the message logged.
    platform_test::LogCapture log;
    bootToCarousel();
    EXPECT_TRUE(log.contains("LevelData"));
    EXPECT_EQ(data.read(std::string(STORE_FILE) + ".corrupt"), broken);
    EXPECT_TRUE(visible("help_snd"));
    EXPECT_EQ(runtime::mixer().volume(), 1);
    EXPECT_EQ(hearts(), "0000000000");
    EXPECT_TRUE(locked());
    EXPECT_EQ(saved("previouslyViewed"), platform::Value(true));
}

TEST_F(CarouselHubTest, TheFirstVisitPanelShowsOncePerInstall) {
    bootToCarousel();
    ASSERT_TRUE(visible("help_snd"));
    EXPECT_EQ(text("help_snd.snd_txt"), "The game is best enjoyed with the sound on!");
    // Saved while the panel is still open, so closing the app without tapping its button would not
    // bring it back.
    EXPECT_EQ(saved("isFirstTime"), platform::Value(false));
    // The panel covers the carousel until its button is tapped.
    EXPECT_FALSE(tap("levelSelect.firstScreen.game_1"));
    ASSERT_TRUE(tap("help_snd.start_btn"));
    EXPECT_FALSE(visible("help_snd"));
    ASSERT_TRUE(back());
    ASSERT_TRUE(tap("tap_click"));
    EXPECT_FALSE(visible("help_snd"));
    restart();
    EXPECT_FALSE(visible("help_snd"));
}

TEST_F(CarouselHubTest, BackFromAChapterTheStripStandsWhereItWasAndRunsAtSixty) {
    bootToCarousel();
    ASSERT_TRUE(tap("help_snd.start_btn"));
    // Swipe left and let the glide run out.
    stage->press(900, 400);
    // Four moves of 80 take the finger 320 to the left. A strip following it from x 8 would reach
    // about -312 even before the glide, hence the bound of -300 below.
    for (int i = 0; i < 4; ++i) {
        stage->move(stage->pointerX() - 80, 400);
        tick();
    }
    stage->release(stage->pointerX(), 400);
    tick(40);
    // At rest, the position read next is final; a glide would still change it.
    ASSERT_EQ(hub->carousel().velocity.x, 0);
    const double stripX = find("levelSelect.firstScreen")->x();
    ASSERT_LT(stripX, -300);

    const auto b = find("levelSelect.firstScreen.game_2")->getBounds(nullptr);
    stage->press(b.x + 100, b.y + 100);
    stage->release(b.x + 100, b.y + 100);
    ASSERT_EQ(label(), "gameScreen");
    stage->dispatchEvent(games::requests::HOME);
    ASSERT_EQ(label(), "LevelSelect");
    EXPECT_EQ(stage->frameRate(), 60);
    // The position comes back as a whole number: the cast drops the fraction towards zero, so
    // -412.6 would return as -412.
    EXPECT_EQ(find("levelSelect.firstScreen")->x(), static_cast<int>(stripX));
    tick();
    EXPECT_EQ(find("levelSelect.firstScreen")->x(), static_cast<int>(stripX)) << "no glide left over";
}

}  // namespace
}  // namespace hub_test
