/*
 * Plays named sounds through kit::SoundManager, moves runtime::clock() by exact milliseconds and
 * checks which sounds are listed, which are heard and how far each has got. The manager's list and
 * the mixer's channels are compared separately, because a sound can be listed without having a
 * channel. sounds() answers for the current scope, so a test with a second module enters that
 * scope through a ScopeGuard first. The debug lines are compared too, including their order.
 */
#include "kit/utils/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/utils/library_sound_source.h"
#include "runtime/library/library.h"
#include "sound_fixture.h"

namespace {

using kit::SoundManager;
using kit::SoundManager_Main;

class SoundManagerTest : public SoundKitTest {
  protected:
    // Takes every free channel of the mixer with a long sound.
    void fillChannels() {
        auto longSound = std::make_shared<runtime::PcmSound>();
        // The samples can be silent, as only the channel they occupy matters. play returns null
        // once no channel is free, which ends the loop below; each channel gained is kept for
        // freeChannels.
        longSound->samples.assign(runtime::SAMPLE_RATE * 10, 0);
        while (auto c = mixer->play(longSound)) _blockers.push_back(c);
    }
    void freeChannels() {
        // Stop comes before clear, because clear drops the handles that are needed for stopping.
        for (auto& c : _blockers) c->stop();
        _blockers.clear();
    }

  private:
    std::vector<std::shared_ptr<runtime::SoundChannel>> _blockers;
};

TEST_F(SoundManagerTest, PlayingAListedSoundAgainNeitherRestartsNorDoublesIt) {
    const struct {
        const char* name;
        const char* sound;
        bool loop;
    } cases[] = {{"looping", "music", true}, {"one-shot", "fx", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sounds().playSound(c.sound, c.loop);
        auto first = channelOf(c.sound);
        // fx lasts 200 ms, so 150 is still inside it. A longer step would end the one-shot and
        // unlist it before the second call.
        runtime::clock().advance(150);
        sounds().playSound(c.sound, c.loop);
        // The same channel means no new start, position 150 means no restart, and a count of 1
        // means no second copy.
        EXPECT_EQ(channelOf(c.sound), first);
        EXPECT_DOUBLE_EQ(positionOf(c.sound), 150);
        EXPECT_EQ(mixer->playingCount(), 1);
        EXPECT_EQ(sounds().inGameSound().size(), 1u);
        // Both cases use the same mixer, so the next count of 1 depends on emptying it here.
        sounds().removeAllSounds();
    }
}

TEST_F(SoundManagerTest, OneShotSoundLeavesTheListWhenItEndsAndCanBeHeardAgain) {
    sounds().playSound("fx", false);
    runtime::clock().advance(199);
    EXPECT_TRUE(isHeard("fx"));
    runtime::clock().advance(1);
    EXPECT_EQ(listed("fx"), nullptr);
    EXPECT_EQ(mixer->playingCount(), 0);
    EXPECT_EQ(countLines("matched"), 1);
    // With fx gone the list is empty, so nothing follows the equals sign.
    EXPECT_EQ(countLines("array after sound removal called = "), 1);

    // This plays only because fx has left the list; for a name still listed, playSound does
    // nothing.
    sounds().playSound("fx", false);
    EXPECT_TRUE(isHeard("fx"));
    EXPECT_DOUBLE_EQ(positionOf("fx"), 0);
}

TEST_F(SoundManagerTest, RemoveAllSoundsStopsEveryListedSound) {
    // The names that begin with m loop and the other two do not, so both kinds are in the list
    // when it is emptied.
    for (const char* name : {"music", "music2", "fx", "tap"}) sounds().playSound(name, name[0] == 'm');
    // auto makes a copy, so the sounds can still be examined after the manager has dropped them.
    auto listedBefore = sounds().inGameSound();
    ASSERT_EQ(listedBefore.size(), 4u);
    EXPECT_EQ(mixer->playingCount(), 4);

    sounds().removeAllSounds();
    EXPECT_TRUE(sounds().inGameSound().empty());
    EXPECT_EQ(mixer->playingCount(), 0);
    for (auto& s : listedBefore) {
        SCOPED_TRACE(s->linkName());
        EXPECT_FALSE(s->soundChannel()->isPlaying());
        EXPECT_EQ(countLines("Removed All Sounds " + s->linkName()), 1);
    }
    runtime::clock().advance(5000);  // nothing comes back
    EXPECT_EQ(mixer->playingCount(), 0);
}

TEST_F(SoundManagerTest, MusicStartsFromTheBeginningAfterRemoveAllSounds) {
    sounds().playSound("music");
    // 400 ms is inside the first pass of the 1000 ms loop, so position 0 below can come only from
    // a new start and not from a wrap.
    runtime::clock().advance(400);
    sounds().removeAllSounds();
    sounds().playSound("music");
    EXPECT_DOUBLE_EQ(positionOf("music"), 0);
    EXPECT_EQ(mixer->playingCount(), 1);
}

TEST_F(SoundManagerTest, LoopRestartsFromZeroOnEveryCompletion) {
    sounds().playSound("music");
    auto sound = listed("music");
    // A stop and resume moves the loop's position; the next pass still starts from 0.
    runtime::clock().advance(300);
    sound->stopSound();
    sound->playSound();
    // stopSound keeps the position in lastPos and the sound's own playSound goes on from there,
    // whereas a replay through the manager after removal starts at 0.
    EXPECT_EQ(sound->lastPos(), 300);
    EXPECT_DOUBLE_EQ(positionOf("music"), 300);
    // music lasts 1000 ms. Resumed at 300 it has 700 left; each later pass is read at 250 and has
    // 750 left. A loop that went back to 300 instead of 0 would fail in the first pass.
    double toTheEnd = 700;
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        runtime::clock().advance(toTheEnd);
        EXPECT_TRUE(isHeard("music"));
        EXPECT_DOUBLE_EQ(positionOf("music"), 0);
        runtime::clock().advance(250);
        EXPECT_DOUBLE_EQ(positionOf("music"), 250);
        toTheEnd = 750;
    }
    EXPECT_EQ(sounds().inGameSound().size(), 1u);
    EXPECT_EQ(mixer->playingCount(), 1);
}

// A completing pass frees its own channel first, so here only a first pass can find none.
TEST_F(SoundManagerTest, WithoutAChannelTheSoundStaysListedAndSilentUntilRemoveAllSounds) {
    fillChannels();
    sounds().playSound("music");
    ASSERT_NE(listed("music"), nullptr);
    EXPECT_FALSE(isHeard("music"));

    // A free channel alone does not help. The listed entry blocks a second start, and nothing
    // retries it during 1000 ms, a full pass of music.
    freeChannels();
    sounds().playSound("music");  // still listed: nothing
    runtime::clock().advance(1000);
    EXPECT_FALSE(isHeard("music"));
    EXPECT_EQ(mixer->playingCount(), 0);
    listed("music")->stopSound();  // no channel: nothing to stop

    sounds().removeAllSounds();
    EXPECT_TRUE(sounds().inGameSound().empty());
    sounds().playSound("music");
    EXPECT_TRUE(isHeard("music"));
}

TEST_F(SoundManagerTest, RemoveFromArrayUnlistsOnlyTheSameSound) {
    sounds().playSound("music");
    sounds().playSound("fx", false);
    auto other = std::make_shared<kit::CustomSound>("music", nullptr, std::weak_ptr<SoundManager>{});
    // other was never listed, yet music goes, so the match is by link name and not by object.
    sounds().removeFromArray(*other);  // another instance of the same library sound
    EXPECT_EQ(listed("music"), nullptr);
    EXPECT_NE(listed("fx"), nullptr);
    // Two sounds were playing before, so a count of 1 shows that unlisting also silences the
    // sound.
    EXPECT_EQ(mixer->playingCount(), 1);
    EXPECT_EQ(countLines("array after sound removal called = fx"), 1);
}

TEST_F(SoundManagerTest, DebugLinesOfModuleManagersOnly) {
    SoundManager_Main::start(library, *mixer);
    const struct {
        const char* name;
        SoundManager& manager;
        bool writes;
    } cases[] = {{"module", sounds(), true}, {"hub", SoundManager_Main::callBack(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the hub's empty expectation is not compared with the
        // module's lines.
        logLines.clear();
        c.manager.playSound("fx", false);
        // 200 ms is all of fx. It must end before music starts, or the expected order of the lines
        // would differ.
        runtime::clock().advance(200);
        c.manager.playSound("music");
        c.manager.removeAllSounds();
        EXPECT_EQ(mixer->playingCount(), 0);
        std::vector<std::string> expected;
        if (c.writes)
            expected = {"instance = fx", "matched", "array after sound removal called = ", "instance = music",
                        "Removed All Sounds music"};
        EXPECT_EQ(logLines, expected);
    }
}

TEST_F(SoundManagerTest, PlaysFromTheModulesLibraryFile) {
    auto file = runtime::Library::fromBytes(
        R"({"sounds": {"bounce": {"parts": [{"kind": "tone", "pitch": "A4", "durationMs": 300}]}}})",
        "trobble.rlib");
    ASSERT_TRUE(file);
    SoundManager::startModule(scope, std::make_shared<kit::LibrarySoundSource>(*file), *mixer);
    sounds().playSound("bounce", false);
    EXPECT_TRUE(isHeard("bounce"));
    runtime::clock().advance(300);
    EXPECT_TRUE(sounds().inGameSound().empty());

    // An unknown name is not listed either, so it leaves no silent entry behind; the log line
    // names the library file.
    sounds().playSound("nosuch");
    EXPECT_TRUE(sounds().inGameSound().empty());
    EXPECT_EQ(mixer->playingCount(), 0);
    EXPECT_TRUE(
        logged("sound: trobble.rlib: playSound \"nosuch\": no sound of that linkage name; nothing played"));
}

TEST_F(SoundManagerTest, EachLoadedModuleHasItsOwnManagerThatEndsWithIt) {
    sounds().playSound("music");
    auto otherModule = runtime::newScope();
    SoundManager::startModule(otherModule, library, *mixer);
    {
        runtime::ScopeGuard inOther(otherModule);
        EXPECT_TRUE(sounds().inGameSound().empty());
        sounds().playSound("music");  // not listed in this module, so it plays
        // The two managers share one mixer, so its count adds up their sounds: one music each
        // makes 2. The removal below takes away only this module's.
        EXPECT_EQ(mixer->playingCount(), 2);
        sounds().removeAllSounds();
    }
    EXPECT_TRUE(isHeard("music"));

    // Unloading ends the scope: the sounds stop; the next load starts with an empty list.
    auto channel = channelOf("music");
    runtime::endScope(scope);
    // The channel was fetched before the scope ended, so it can still be checked once its manager
    // is gone.
    EXPECT_FALSE(channel->isPlaying());
    runtime::clock().advance(2000);
    EXPECT_EQ(mixer->playingCount(), 0);
    scope = runtime::newScope();
    SoundManager::startModule(scope, library, *mixer);
    runtime::ScopeGuard reloaded(scope);
    EXPECT_TRUE(sounds().inGameSound().empty());
    runtime::endScope(otherModule);
}

}  // namespace
