/*
 * Checks how saved chapter progress is created, migrated and written back. The first test plants a
 * store file, lets one LevelData restore it and reads the result through a second one, so it sees
 * what was really stored. The second test records progress through one object and reads it through
 * another in the same way.
 */
#include "hub/level_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/local_store.h"
#include "tests/platform/platform_test_support.h"

namespace {

using hub::LevelData;

// Writes progress as ten digits, chapter 1 first: 1000100000 means that chapters 1 and 5 are
// completed.
std::string completedOf(const LevelData& data) {
    std::string out;
    for (int n = 1; n <= LevelData::CHAPTERS; ++n) out += data.levelCompleted(n) ? '1' : '0';
    return out;
}

// An unmigrated list is rearranged: true in its first place gives 0000000010, as old chapter 1 is
// chapter 9 now. With v1_2 present the list stays as it is. Entries that are missing or not true
// count as not completed, and a missing sound entry means muted unless there is no store at all.
TEST(LevelDataTest, RestoreCreatesOrMigratesTheSavedProgress) {
    const struct {
        const char* name;
        const char* saved;  // the store file before the restore; empty for a first run
        bool soundOn;
        const char* completed;  // chapters 1 to 10 after the restore
        bool rated;
        bool firstTime;
    } cases[] = {
        {"first run", "", true, "0000000000", false, true},
        // Old chapters 8 and 9 are chapters 5 and 1 now; the old chapter 8 unlocks chapter 5.
        {"earlier version",
         R"({"previouslyViewed":true,"isFirstTime":false,"soundEnabled":true,)"
         R"("levelCompleted":[false,false,false,false,false,false,false,true,true,false]})",
         true, "1000100000", true, false},
        {"earlier version, chapter 5 unfinished",
         R"({"previouslyViewed":true,"soundEnabled":true,"levelCompleted":[true,false,false,false,false,false,false,false,false,false]})",
         true, "0000000010", false, false},
        {"no sound entry starts muted", R"({"previouslyViewed":true,"levelCompleted":[]})", false,
         "0000000000", false, false},
        {"sound switched off", R"({"previouslyViewed":true,"soundEnabled":false})", false, "0000000000",
         false, false},
        {"migrated already",
         R"({"previouslyViewed":true,"soundEnabled":true,"v1_2":true,"rated":true,)"
         R"("levelCompleted":[true,false,false,false,false,false,false,false,false,true]})",
         true, "1000000001", true, false},
        {"short and odd list",
         R"({"previouslyViewed":true,"soundEnabled":true,"levelCompleted":[true,"yes",null]})", true,
         "0000000010", false, false},
        {"unlocked before the migration stays unlocked",
         R"({"previouslyViewed":true,"soundEnabled":true,"rated":true,"levelCompleted":[]})", true,
         "0000000000", true, false},
        {"list is not a list", R"({"previouslyViewed":true,"soundEnabled":true,"levelCompleted":7})", true,
         "0000000000", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform_test::TempDataDir dir;
        platform_test::LogCapture log;
        // A first run gets no file at all, which is different from an empty one.
        if (*c.saved) dir.write("stores/app/LevelData.json", c.saved);
        {
            LevelData data;
            EXPECT_EQ(data.restore(), c.soundOn);
        }
        // What was saved reads back the same.
        LevelData data;
        // Read before restore() is called on this object, so these values come from the store
        // alone.
        EXPECT_EQ(completedOf(data), c.completed);
        EXPECT_EQ(data.rated(), c.rated);
        EXPECT_EQ(data.isFirstTime(), c.firstTime);
        data.restore();
        // A second rearrangement would show: 0000000010 would become 1000000000, because old
        // chapter 9 maps to chapter 1.
        EXPECT_EQ(completedOf(data), c.completed) << "the migration runs once";
    }
}

TEST(LevelDataTest, ProgressIsSavedAtOnceAndOnlyForRealChapters) {
    platform_test::TempDataDir dir;
    platform_test::LogCapture log;
    {
        LevelData data;
        data.restore();
        data.onLevelCompleted(7);
        // 0 and 11 lie just outside the chapters 1 to 10; they leave the progress alone and are
        // named in the log.
        data.onLevelCompleted(0);
        data.onLevelCompleted(11);
        data.unlockChapter();
        data.setFirstTime(false);
    }
    LevelData again;
    EXPECT_EQ(completedOf(again), "0000001000");
    EXPECT_TRUE(again.rated());
    EXPECT_FALSE(again.isFirstTime());
    EXPECT_TRUE(log.contains("chapter 0"));
    EXPECT_TRUE(log.contains("chapter 11"));
}

}  // namespace
