/*
 * Checks how LocalStore keeps JSON data on disk: what survives a save and reload, what happens to
 * the previous file when a save fails, and how damaged, oversized or misplaced files are treated.
 * Tests open a store, change its data in place through data(), flush it, then look at the raw
 * files and the captured log lines. Holders of one store share a live object, so a test that wants
 * to see the disk has to release its handles first. The last tests bind scopes to module folders
 * through StoreSpace and fetch stores with getLocal under a ScopeGuard.
 */
#include "platform/local_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/local_store_internal.h"
#include "platform/store_space.h"
#include "platform_test_support.h"
#include "runtime/core/scope.h"

namespace platform {
namespace {

using platform_test::LogCapture;
using platform_test::TempDataDir;
using platform_test::TempDir;

class LocalStoreTest : public ::testing::Test {
  protected:
    // The flush hook is global and may refer to a test's locals, so it is cleared here even when a
    // test leaves early.
    ~LocalStoreTest() override { internal::setFlushInterruption(nullptr); }
    TempDataDir dir;
};

TEST_F(LocalStoreTest, SavedDataReadsBackWithTypesAndKeyOrder) {
    LogCapture log;
    {
        auto store = LocalStore::open(dir.path(), "LevelData");
        Value& d = store->data();
        d["previouslyViewed"] = true;
        d["soundEnabled"] = false;
        // Ten false entries with one turned true: both the length and the position of the change
        // have to survive the reload.
        d["levelCompleted"] = Value(Value::Array(10, Value(false)));
        d["levelCompleted"].at(3) = true;
        d["badgeNumber"] = nullptr;
        // The accented letter needs UTF-8 and the quotes need escaping, so both are tried in one
        // string.
        d["regId"] = "t\u00e9ken \"1\"";
        d["score"] = 12.5;
        ASSERT_TRUE(store->flush());
    }
    // The block above released the first handle, so this open reads the file instead of sharing
    // the object that wrote it.
    auto again = LocalStore::open(dir.path(), "LevelData");
    const Value& d = again->data();
    EXPECT_TRUE(d["previouslyViewed"].asBool());
    EXPECT_TRUE(d["soundEnabled"].isBool());
    EXPECT_EQ(d["levelCompleted"].size(), 10u);
    EXPECT_TRUE(d["levelCompleted"][3].asBool());
    EXPECT_TRUE(d["badgeNumber"].isNull());
    // A key saved as null must come back as a present key, not disappear.
    EXPECT_TRUE(d.has("badgeNumber"));
    EXPECT_EQ(d["regId"].asString(), "t\u00e9ken \"1\"");
    EXPECT_EQ(d["score"].asNumber(), 12.5);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d.asObject()) keys.push_back(k);
    // The expected order is that of insertion; sorted keys would put badgeNumber first.
    EXPECT_EQ(keys, (std::vector<std::string>{"previouslyViewed", "soundEnabled", "levelCompleted",
                                              "badgeNumber", "regId", "score"}));
    EXPECT_EQ(dir.list(), std::vector<std::string>{"LevelData.json"});  // no temporary file left behind
    EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(LocalStoreTest, HoldersOfOneStoreShareItAndAReleasedStoreIsReadAfresh) {
    auto first = LocalStore::open(dir.path(), "gcmSO");
    auto second = LocalStore::open(dir.path(), "gcmSO");
    EXPECT_EQ(first, second);  // two holders must not overwrite each other's changes

    first->data()["regId"] = "abc";
    // Both handles must go: while one is held, open would return the live store with the unsaved
    // regId still in it.
    first.reset();
    second.reset();  // never flushed
    EXPECT_FALSE(LocalStore::open(dir.path(), "gcmSO")->data().has("regId"));
}

TEST_F(LocalStoreTest, FlushInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
    auto store = LocalStore::open(dir.path(), "Snorvel");
    store->data()["unlockData"] = Value(Value::Array{true, false});
    ASSERT_TRUE(store->flush());
    const std::string saved = dir.read("Snorvel.json");

    const struct {
        const char* name;
        std::string tempBytes;  // what the crash left in the temporary file; empty keeps the full write
    } cases[] = {{"after the full write", ""}, {"mid-write", R"({"unlockData":[tr)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook runs once the temporary file is written and before the rename, and returning
        // false makes flush stop there, as a crash would. For the mid-write case it first replaces
        // the temporary file's content with the cut bytes. It refers to c, so it must be replaced
        // or cleared before that case goes away.
        internal::setFlushInterruption([&](const std::filesystem::path& temp) {
            if (!c.tempBytes.empty()) std::ofstream(temp, std::ios::binary | std::ios::trunc) << c.tempBytes;
            return false;
        });
        store->data()["unlockData"].at(1) = true;
        // The long extra value makes the new content plainly different, so a write straight into
        // the target file would show in the byte comparison below.
        store->data()["extra"] = std::string(5000, 'x');
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(dir.read("Snorvel.json"), saved);
    }

    // A later run finds the old data, and the next flush replaces the stale temporary file.
    internal::setFlushInterruption(nullptr);
    // Without this release the next open would share the changed object in memory, and the checks
    // would say nothing about the file.
    store.reset();
    LogCapture log;
    auto reopened = LocalStore::open(dir.path(), "Snorvel");
    EXPECT_FALSE(reopened->data()["unlockData"][1].asBool());
    EXPECT_FALSE(reopened->data().has("extra"));
    reopened->data()["unlockData"].at(1) = true;
    EXPECT_TRUE(reopened->flush());
    EXPECT_EQ(dir.list(), std::vector<std::string>{"Snorvel.json"});
    EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(LocalStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The cases fall into three groups: bytes that are not JSON, valid JSON whose top value is not
    // an object, and nesting past the depth limit. The binary case passes its length of 10 because
    // its last two bytes are zeros, which a plain literal would lose. The 100,000 brackets could
    // exhaust the stack of a parser that recursed on each one, so the limit has to stop it early.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"cut", R"({"levelCompleted": [true, fal)", "not JSON at byte"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not JSON at byte"},
        {"empty", "", "empty file"},
        {"trailing junk", R"({"rated": true} }})", "not JSON at byte"},
        {"broken UTF-8", "{\"regId\": \"\xff\xfe\"}", "not JSON at byte"},
        {"array", "[true, false]", "not a JSON object"},
        {"number", "3", "not a JSON object"},
        {"nested too deep", std::string(100000, '['), "nested deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case keeps the copy's name at plain ".corrupt"; in a shared folder the
        // second case would get a numbered name instead.
        TempDir folder;
        folder.write("LevelData.json", c.bytes);
        LogCapture log;
        auto store = LocalStore::open(folder.path(), "LevelData");
        EXPECT_EQ(store->data(), Value::object());
        EXPECT_EQ(folder.read("LevelData.json.corrupt"), c.bytes);  // nothing lost
        // One line has to carry it all: the file, the name of the kept copy and the reason.
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_NE(log.lines()[0].find((folder.path() / "LevelData.json").string()), std::string::npos);
        EXPECT_NE(log.lines()[0].find("LevelData.json.corrupt"), std::string::npos);
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];

        // The fresh store saves normally beside the kept copy.
        store->data()["previouslyViewed"] = true;
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(folder.list(), (std::vector<std::string>{"LevelData.json", "LevelData.json.corrupt"}));
    }
}

TEST_F(LocalStoreTest, ASecondBadFileNeverOverwritesTheFirstKeptCopy) {
    LogCapture log;
    dir.write("achievements.json", "first {");
    // The returned handle dies at the end of this statement, so the second open reads the new bad
    // file instead of sharing this store.
    LocalStore::open(dir.path(), "achievements");
    dir.write("achievements.json", "second {");
    LocalStore::open(dir.path(), "achievements");
    EXPECT_EQ(dir.read("achievements.json.corrupt"), "first {");
    // Numbering starts at 2, with the unnumbered copy counting as the first.
    EXPECT_EQ(dir.read("achievements.json.corrupt-2"), "second {");
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(LocalStoreTest, StoreNamesThatAreNotPlainFileNamesStayInMemory) {
    // Letters of both cases, digits, underscore and hyphen are accepted. Length is checked at its
    // edge: 64 characters pass at the end of this test, while 65 fail in the list below.
    for (const char* good : {"LevelData", "gcmSO", "1512", "a_b-C9"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(LocalStore::open(dir.path(), good)->isPersistent());
    }
    // These are std::string and not char pointers so that the name with a null byte inside keeps
    // its full 5 bytes.
    const std::string bad[] = {"",
                               "../LevelData",
                               "a/b",
                               ".",
                               "..",
                               "x.json",
                               "a b",
                               "caf\xc3\xa9",
                               "tab\t",
                               "~",
                               std::string("nul\0x", 5),
                               std::string(65, 'a')};
    for (const auto& name : bad) {
        SCOPED_TRACE(name);
        LogCapture log;
        // The folder "inner" does not exist, so a store that touched the disk would leave it
        // behind for the check after the loop.
        auto store = LocalStore::open(dir.path() / "inner", name);
        EXPECT_FALSE(store->isPersistent());
        store->data()["k"] = 1;
        EXPECT_FALSE(store->flush());
        // Opening reports the bad name once, and the refused flush adds no second line.
        EXPECT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_TRUE(log.contains("bad store name"));
        // The length of 2 keeps the null byte in the search set; without it only the tab would be
        // looked for.
        EXPECT_EQ(log.all().find_first_of(std::string("\t\0", 2)), std::string::npos);  // one clean line
    }
    EXPECT_FALSE(dir.exists("inner"));
    // "../LevelData" taken from "inner" would land here. The good names above were opened but not
    // flushed, so they cannot have made this file.
    EXPECT_FALSE(dir.exists("LevelData.json"));
    EXPECT_TRUE(LocalStore::open(dir.path(), std::string(64, 'a'))->isPersistent());
}

TEST_F(LocalStoreTest, FileThatCannotBeReadIsLeftAloneAndNeverOverwritten) {
    using platform_test::Squatter;
    // HugeFile is left out because it is treated differently: it is moved aside, as the next test
    // shows.
    for (Squatter squatter : {Squatter::Folder, Squatter::Fifo, Squatter::EndlessDevice}) {
        SCOPED_TRACE(platform_test::squatterName(squatter));
        const std::filesystem::path file = dir.path() / "LevelData.json";
        platform_test::placeSquatter(file, squatter);
        // symlink_status does not follow links, so the link to the device is compared as a link,
        // and a regular file put in its place would be noticed.
        const auto type = std::filesystem::symlink_status(file).type();
        LogCapture log;
        auto store = LocalStore::open(dir.path(), "LevelData");  // returns at once, unread
        EXPECT_FALSE(store->isPersistent());
        // Saving ends in a rename, which could replace what sits at the path, so a store that
        // could not read its file must not write it either.
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        EXPECT_TRUE(log.contains("cannot read")) << log.all();
    }
}

TEST_F(LocalStoreTest, AFileOverTheCapIsKeptAsideUnreadAndNothingSavesPastIt) {
    platform_test::placeSquatter(dir.path() / "LevelData.json", platform_test::Squatter::HugeFile);
    LogCapture log;
    auto store = LocalStore::open(dir.path(), "LevelData");
    EXPECT_EQ(store->data(), Value::object());
    // 200 * 1024 * 1024 is 209,715,200 bytes, the size the file was given, so it was set aside
    // whole and not as a shortened copy.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "LevelData.json.corrupt"), 200u * 1024 * 1024);
    EXPECT_TRUE(log.contains("larger than")) << log.all();

    store->data()["rated"] = true;
    // Setting the big file aside frees the name, so the store can still save.
    ASSERT_TRUE(store->flush());
    const std::string saved = dir.read("LevelData.json");
    // Saved, this would be refused at the next start: the save is refused now, the last one kept.
    store->data()["notes"] = std::string(LocalStore::MAX_FILE_BYTES, 'x');
    // The notes text alone is as long as the cap, so its quotes and key already push the JSON over
    // it.
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(dir.read("LevelData.json"), saved);
    EXPECT_TRUE(log.contains("over the cap")) << log.all();
}

TEST_F(LocalStoreTest, TemporaryFilesOfDeadSavesGoAtOpenAndNothingAtAFixedNameBlocksASave) {
    // A child that exits at once and is waited for yields the id of a process that no longer runs.
    // _exit skips the exit handlers and buffered output copied from the parent.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The number after "tmp-" is the id of the saving process. Opening the store removes the
    // leftover of an ended process and must spare that of a running one, whose save may still be
    // under way.
    const std::string dead = "Snorvel.json.tmp-" + std::to_string(gone) + "-a1b2c3";
    const std::string live = "Snorvel.json.tmp-1-d4e5f6";  // pid 1 outlives the test
    dir.write(dead, R"({"unlockData":[tr)");
    dir.write(live, "{}");
    std::filesystem::create_directories(dir.path() / "Snorvel.json.tmp");  // where older saves wrote
    dir.write("Snorvel.json", R"({"unlockData":[true]})");

    LogCapture log;
    auto store = LocalStore::open(dir.path(), "Snorvel");
    EXPECT_TRUE(std::as_const(*store).data()["unlockData"][0].asBool());
    store->data()["unlockData"].at(1) = true;
    EXPECT_TRUE(store->flush());
    // The folder at the older fixed name stays too: saves neither use it nor clear it away.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"Snorvel.json", "Snorvel.json.tmp", live}));
    EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(LocalStoreTest, FlushRefusesDataThatIsNotAnObject) {
    auto store = LocalStore::open(dir.path(), "LevelData");
    store->data()["rated"] = true;
    ASSERT_TRUE(store->flush());
    const std::string saved = dir.read("LevelData.json");
    // data() returns a reference, so even the top value can be replaced. Written out, "3" would be
    // set aside as "not a JSON object" at the next open, and the data saved before would be lost.
    store->data() = Value(3);
    LogCapture log;
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(dir.read("LevelData.json"), saved);
    EXPECT_EQ(log.lines().size(), 1u);
}

class StoreSpaceTest : public LocalStoreTest {};

TEST_F(StoreSpaceTest, TwoModulesStoresOfTheSameNameStayApart) {
    runtime::ScopeId trobble = runtime::newScope();
    runtime::ScopeId snorvel = runtime::newScope();
    ASSERT_TRUE(StoreSpace::bind(trobble, "trobble"));
    ASSERT_TRUE(StoreSpace::bind(snorvel, "snorvel"));
    {
        // getLocal chooses the folder from the current scope, so the guard must be in place before
        // the call; it ends with the block.
        runtime::ScopeGuard in(trobble);
        auto store = LocalStore::getLocal("Snorvel");
        store->data()["unlockData"] = Value(Value::Array{true, true});
        ASSERT_TRUE(store->flush());
    }
    {
        runtime::ScopeGuard in(snorvel);
        auto store = LocalStore::getLocal("Snorvel");
        EXPECT_FALSE(store->data().has("unlockData"));
        // This array differs from trobble's in its second entry, so the later checks can tell
        // whose file was read.
        store->data()["unlockData"] = Value(Value::Array{true, false});
        ASSERT_TRUE(store->flush());
    }
    auto hub = LocalStore::getLocal("Snorvel");  // the app's own scope
    EXPECT_FALSE(hub->data().has("unlockData"));

    // The module's folder survives unloading: a later load under a new scope finds its own data.
    runtime::endScope(trobble);
    runtime::ScopeId reloaded = runtime::newScope();
    ASSERT_TRUE(StoreSpace::bind(reloaded, "trobble"));
    runtime::ScopeGuard in(reloaded);
    // True is what trobble saved at index 1, while snorvel saved false there, so the folder
    // follows the module name and not the scope id.
    EXPECT_TRUE(LocalStore::getLocal("Snorvel")->data()["unlockData"][1].asBool());
    EXPECT_NE(dir.read("stores/trobble/Snorvel.json"), dir.read("stores/snorvel/Snorvel.json"));
}

TEST_F(StoreSpaceTest, AModuleWithoutAFolderKeepsItsStoresInMemory) {
    runtime::ScopeId unbound = runtime::newScope();
    runtime::ScopeId badName = runtime::newScope();
    LogCapture log;
    EXPECT_FALSE(StoreSpace::bind(badName, "../hub"));
    EXPECT_FALSE(StoreSpace::bind(badName, StoreSpace::APP));  // would share the app's stores
    // A refused bind leaves its scope unbound, so both scopes must behave alike.
    for (runtime::ScopeId scope : {unbound, badName}) {
        runtime::ScopeGuard in(scope);
        auto store = LocalStore::getLocal("LevelData");
        EXPECT_FALSE(store->isPersistent());
        // With no file behind it, the held store is the sole place the data lives; a second object
        // would split the changes.
        EXPECT_EQ(LocalStore::getLocal("LevelData"), store);
    }
    EXPECT_EQ(log.lines().size(), 4u) << log.all();  // two refused binds, one line per memory store
    EXPECT_FALSE(dir.exists("stores"));

    // Ending a scope drops its binding, so a stale scope id cannot reach the module's files.
    runtime::ScopeId gone = runtime::newScope();
    StoreSpace::bind(gone, "trobble");
    runtime::endScope(gone);
    EXPECT_FALSE(StoreSpace::moduleOf(gone).has_value());
}

}  // namespace
}  // namespace platform
