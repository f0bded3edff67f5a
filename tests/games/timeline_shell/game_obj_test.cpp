/*
 * Checks how the saved progress of a module is read, repaired and written back. The tests put a
 * store file in place or let the first load create it, load the module, and compare the static
 * arrays of GameObj and the file itself. The store must be written before load, because load is
 * what reads it. Each module has its own store file.
 */
#include "games/timeline_shell/game_obj.h"

#include "shell_fixture.h"

namespace shell_test {
namespace {

class GameObjTest : public ShellFixture {};

// A store written by an older or broken build, or edited by hand: the level select must neither touch a
// missing button nor lose a level the player has unlocked.
TEST_F(GameObjTest, StoredArraysKeepWhatIsValidAndTheDefaultsForTheRest) {
    // Repair works entry by entry. In "wrong entries" the best scores 3, 5 and 6 stay, while "a",
    // null and true give way to the defaults 1000, 4920 and 5100. Entries beyond the module's
    // length are dropped, absent ones take the default. Level 1 is open whatever was stored, and
    // neither that correction nor a lost marker counts as a complaint.
    const struct {
        const char* name;
        const char* stored;
        std::vector<bool> completed;
        std::vector<double> best;
        bool complains;
    } cases[] = {
        {"as written",
         R"({"previouslyViewed": true, "levelScore": [0, 0, 0], "bestScore": [1, 2, 3, 4, 5, 6],
                           "levelCompleted": [true, true, false]})",
         {true, true, false},
         {1, 2, 3, 4, 5, 6},
         false},
        {"short",
         R"({"previouslyViewed": true, "levelCompleted": [true, true], "bestScore": [7]})",
         {true, true, false},
         {7, 4920, 4870, 5100, 6510, 6000},
         true},
        {"long",
         R"({"previouslyViewed": true, "levelCompleted": [true, true, true, true, false]})",
         {true, true, true},
         {1000, 4920, 4870, 5100, 6510, 6000},
         true},
        {"empty",
         R"({"previouslyViewed": true, "levelCompleted": []})",
         {true, false, false},
         {1000, 4920, 4870, 5100, 6510, 6000},
         true},
        {"wrong entries",
         R"({"previouslyViewed": true, "levelCompleted": [true, "yes", 1],
                              "bestScore": ["a", null, 3, true, 5, 6]})",
         {true, false, false},
         {1000, 4920, 3, 5100, 5, 6},
         true},
        {"not arrays",
         R"({"previouslyViewed": true, "levelCompleted": "all", "bestScore": {"a": 1}})",
         {true, false, false},
         {1000, 4920, 4870, 5100, 6510, 6000},
         true},
        {"first level locked",
         R"({"previouslyViewed": true, "levelCompleted": [false, true, false]})",
         {true, true, false},
         {1000, 4920, 4870, 5100, 6510, 6000},
         false},
        {"marker lost",
         R"({"levelCompleted": [true, true, true]})",
         {true, true, true},
         {1000, 4920, 4870, 5100, 6510, 6000},
         false},
        {"marker not true",
         R"({"previouslyViewed": "true", "levelCompleted": [true, true, false]})",
         {true, true, false},
         {1000, 4920, 4870, 5100, 6510, 6000},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeStore(KELBRIN, c.stored);
        // The log carries on from case to case; without this a complaint from an earlier store
        // would satisfy the check of a later one.
        log.clear();
        load(KELBRIN);
        EXPECT_EQ(GameObj::_levelCompleted, c.completed);
        EXPECT_EQ(GameObj::_bestScore, c.best);
        EXPECT_EQ(GameObj::_levelScore.size(), 3u);
        // Compared both ways: a damaged store must be named in the log, and an acceptable one must
        // not be.
        EXPECT_EQ(log.contains("store \"1451\""), c.complains);
        // The level select has its three buttons whatever the store held.
        document->qloLevelSelect();
        ASSERT_NE(document->customLevelSelect, nullptr);
        for (int n = 1; n <= 3; ++n) {
            auto* b = document->customLevelSelect->getChild<runtime::MovieClip>("level_" + std::to_string(n));
            ASSERT_NE(b, nullptr);
            // Frame 1 is an open level, frame 2 a locked one. Button names count from 1 and the
            // array from 0, hence n - 1.
            EXPECT_EQ(b->currentFrame(), c.completed[static_cast<std::size_t>(n - 1)] ? 1 : 2) << n;
        }
        // A win writes the repaired arrays back.
        win(1);
        // Even a store that held no arrays or no marker must come out with the marker set and full
        // lengths, 3 and 6.
        auto stored = storedData();
        EXPECT_EQ(stored["previouslyViewed"], platform::Value(true));
        EXPECT_EQ(stored["levelCompleted"].size(), 3u);
        EXPECT_EQ(stored["bestScore"].size(), 6u);
    }
}

TEST_F(GameObjTest, AStoreThatIsNotJsonIsKeptAsideAndTheModuleStartsFromTheDefaults) {
    // The text breaks off inside the word true, so it cannot be parsed as JSON at all, unlike the
    // cases above, which parse but hold wrong values.
    writeStore(KELBRIN, "{\"previouslyViewed\": tr");
    load(KELBRIN);
    EXPECT_EQ(GameObj::_levelCompleted, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(storedData()["previouslyViewed"], platform::Value(true));
    auto files = std::vector<std::string>{};
    // Counting the directory's entries shows that the unreadable bytes were kept without relying
    // on the name they were given.
    for (auto& e : std::filesystem::directory_iterator(storeFile().parent_path()))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files.size(), 2u);  // the new store and the old bytes beside it
}

TEST_F(GameObjTest, AFirstPlimboRunWritesItsDefaults) {
    load(KELBRIN);
    // The bytes are taken before the other module loads, to be compared at the end.
    const std::string kelbrinStore = readFile(storeFile());
    ASSERT_FALSE(kelbrinStore.empty());
    load(PLIMBO);
    // Without an argument the store helpers follow the module loaded last, here PLIMBO; the other
    // one has to be named.
    auto stored = storedData();
    EXPECT_EQ(stored["previouslyViewed"], platform::Value(true));
    EXPECT_EQ(stored["levelScore"], platform::Value(platform::Value::Array{0, 0}));
    EXPECT_EQ(stored["bestScore"], platform::Value(platform::Value::Array{0, 2200}));
    // Both levels are open from the start here, while KELBRIN opens only its first.
    EXPECT_EQ(stored["levelCompleted"], platform::Value(platform::Value::Array{true, true}));
    // Its own store: the other module's lies beside it, untouched.
    EXPECT_NE(storeFile(), storeFile(KELBRIN));
    EXPECT_EQ(readFile(storeFile(KELBRIN)), kelbrinStore);
}

}  // namespace
}  // namespace shell_test
