#include "games/timeline_shell/game_obj.h"

#include <optional>

#include "platform/local_store.h"
#include "platform/value.h"
#include "runtime/core/log.h"

namespace timeline_shell {

std::string GameObj::_qloGameId;
std::vector<double> GameObj::_levelScore;
std::vector<double> GameObj::_bestScore;
std::vector<bool> GameObj::_levelCompleted;

namespace {

void complain(const platform::LocalStore& store, std::string_view key, std::string_view what) {
    std::string file = store.isPersistent() ? store.path().string() : "(in memory)";
    runtime::log("timeline shell: store \"" + store.name() + "\": " + file + ": " + std::string(key) + ": " +
                 std::string(what));
}

// An absent key is a store from before the first run; only a present value that is wrong is logged. read
// gives the entry to keep, or nothing for an entry of the wrong type.
template <class T, class Read>
std::vector<T> validated(const platform::LocalStore& store, std::string_view key,
                         const std::vector<T>& defaults, std::string_view entries, Read read) {
    const platform::Value* stored = store.data().find(key);
    std::vector<T> out = defaults;
    if (!stored) return out;
    if (!stored->isArray()) {
        complain(store, key, "not an array; using the defaults");
        return out;
    }
    bool repaired = stored->size() != defaults.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::optional<T> kept = read((*stored)[i], defaults[i]);
        if (kept)
            out[i] = *kept;
        else
            repaired = true;
    }
    if (repaired)
        complain(store, key,
                 "expected " + std::to_string(defaults.size()) + " " + std::string(entries) + ", found " +
                     std::to_string(stored->size()) + " entries; kept the valid ones, defaults for the rest");
    return out;
}

std::optional<double> number(const platform::Value& v, double) {
    return v.isNumber() ? std::optional<double>(v.asNumber()) : std::nullopt;
}

// A level unlocked by default stays unlocked: a stored false there would lock the player out.
std::optional<bool> unlock(const platform::Value& v, bool byDefault) {
    return v.isBool() ? std::optional<bool>(v.asBool() || byDefault) : std::nullopt;
}

}  // namespace

void GameObj::reset(const ShellConfig& config) {
    _qloGameId = std::string(config.storeName);
    _levelScore = config.levelScore;
    _bestScore = config.bestScore;
    _levelCompleted = config.levelCompleted;
}

bool GameObj::takeStored(const platform::LocalStore& store, const ShellConfig& config) {
    // Read even before the first-run marker: a store that lost only its marker keeps its unlocks.
    _levelScore = validated(store, "levelScore", config.levelScore, "numbers", number);
    _bestScore = validated(store, "bestScore", config.bestScore, "numbers", number);
    _levelCompleted = validated(store, "levelCompleted", config.levelCompleted, "Booleans", unlock);
    const platform::Value* viewed = store.data().find("previouslyViewed");
    return viewed && viewed->isBool() && viewed->asBool();
}

void GameObj::putInto(platform::LocalStore& store) {
    platform::Value::Array score(_levelScore.begin(), _levelScore.end());
    platform::Value::Array best(_bestScore.begin(), _bestScore.end());
    platform::Value::Array completed;
    for (bool b : _levelCompleted) completed.emplace_back(b);
    store.data()["levelScore"] = platform::Value(std::move(score));
    store.data()["bestScore"] = platform::Value(std::move(best));
    store.data()["levelCompleted"] = platform::Value(std::move(completed));
}

}  // namespace timeline_shell
