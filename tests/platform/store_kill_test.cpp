// A process saving stores in a loop, killed with SIGKILL at random moments: every store must read back
// whole, as one of its saves, never older than what an earlier kill left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "platform/local_store.h"
#include "platform_test_support.h"

namespace platform {
namespace {

constexpr const char* STORES[] = {"LevelData", "gcmSO", "achievements"};

// Each save holds its generation and a payload whose length and contents follow from it, so a save
// that mixed two generations, or was cut short, shows.
void fill(Value& data, int generation) {
    data["generation"] = generation;
    data["payload"] =
        Value(Value::Array(static_cast<std::size_t>(generation % 37) * 60 + 1, Value(generation)));
}

std::string checkWhole(const Value& data) {
    if (!data["generation"].isNumber()) return "no generation";
    int generation = static_cast<int>(data["generation"].asNumber());
    Value expected = Value::object();
    fill(expected, generation);
    return data == expected ? "" : "generation " + std::to_string(generation) + " is not as saved";
}

[[noreturn]] void saveForever(const std::filesystem::path& folder) {
    ::alarm(20);  // never outlives a test that lost track of it
    std::vector<std::shared_ptr<LocalStore>> stores;
    for (const char* name : STORES) stores.push_back(LocalStore::open(folder, name));
    for (;;)
        for (auto& store : stores) {
            fill(store->data(), static_cast<int>(store->data()["generation"].asNumber()) + 1);
            store->flush();
        }
}

TEST(StoreKillTest, KilledMidSaveEveryStoreReadsBackWholeEarlierOrLater) {
    constexpr unsigned SEED = 25;
    constexpr int KILLS = 300;
    // On a busy machine fewer kills land inside a save; kill on until enough have, within a bound.
    constexpr int MAX_KILLS = 3000;
    platform_test::TempDir dir;
    std::mt19937 random(SEED);
    std::map<std::string, int> lastSeen;
    int killedMidSave = 0;
    for (int kill = 0; kill < MAX_KILLS && (kill < KILLS || killedMidSave <= KILLS / 10); ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(dir.path());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "seed " << SEED << ", kill " << kill;

        std::vector<std::string> names = dir.list();
        killedMidSave += std::any_of(names.begin(), names.end(), [](const std::string& n) {
            return n.find(".tmp-") != std::string::npos;
        });
        platform_test::LogCapture log;
        for (const char* name : STORES) {
            SCOPED_TRACE(std::string(name) + ", seed " + std::to_string(SEED) + ", kill " +
                         std::to_string(kill));
            auto store = LocalStore::open(dir.path(), name);
            const Value& data = std::as_const(*store).data();
            if (data.size() == 0) {
                EXPECT_EQ(lastSeen.count(name), 0u) << "a saved store was lost";
                continue;
            }
            ASSERT_EQ(checkWhole(data), "");
            int generation = static_cast<int>(data["generation"].asNumber());
            EXPECT_GE(generation, lastSeen[name]) << "went back to an older save";
            lastSeen[name] = generation;
        }
        EXPECT_TRUE(log.lines().empty()) << log.all();  // nothing corrupt, nothing moved aside
        names = dir.list();
        for (const std::string& n : names)
            EXPECT_EQ(n.find(".tmp-"), std::string::npos) << n << " left behind";
    }
    // The kills must have landed inside saves, or the test proved nothing.
    EXPECT_GT(killedMidSave, KILLS / 10);
    EXPECT_GT(lastSeen["achievements"], 0);
}

}  // namespace
}  // namespace platform
