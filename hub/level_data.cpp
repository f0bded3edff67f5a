/*
 * Keeps the hub's flags and chapter completion in a local store of loosely typed values under
 * string keys. restore() comes first: it fills in missing keys and puts an older completion list
 * into the present chapter order. Readers take a missing or non-Boolean value as false, and the
 * public setters write and then flush. Chapters count from 1 in the interface and from 0 in the
 * stored list.
 */
#include "hub/level_data.h"

#include <string>

#include "runtime/core/log.h"

namespace hub {
namespace {

constexpr std::string_view PREVIOUSLY_VIEWED = "previouslyViewed";
constexpr std::string_view IS_FIRST_TIME = "isFirstTime";
constexpr std::string_view SOUND_ENABLED = "soundEnabled";
constexpr std::string_view LEVEL_COMPLETED = "levelCompleted";
constexpr std::string_view V1_2 = "v1_2";
constexpr std::string_view RATED = "rated";

// Null stands for a missing key. Only a real Boolean counts, so a stored number 1 reads as false.
bool isTrue(const platform::Value* v) {
    return v && v->isBool() && v->asBool();
}

}  // namespace

LevelData::LevelData() : _store(platform::LocalStore::getLocal(STORE_NAME)) {}

bool LevelData::restore() {
    platform::Value& data = _store->data();
    bool soundOn = true;
    // The presence of the key, not its value, tells a returning player from a new one. For a
    // returning player a missing sound switch counts as off.
    if (data.has(PREVIOUSLY_VIEWED)) {
        if (!isTrue(data.find(SOUND_ENABLED))) soundOn = false;
        if (!data.has(LEVEL_COMPLETED)) {
            const bool none[CHAPTERS] = {};
            setCompletedList(none);
        }
    } else {
        data[PREVIOUSLY_VIEWED] = true;
        data[IS_FIRST_TIME] = true;
        data[SOUND_ENABLED] = true;
        const bool none[CHAPTERS] = {};
        setCompletedList(none);
    }
    // A new store passes through here as well; its ten false entries stay false in any order. The
    // key is set so that the reordering happens once: a second pass would scramble the list.
    if (!data.has(V1_2)) {
        data[V1_2] = true;
        // The result is gathered in its own array because setCompletedList replaces the value that
        // `old` refers to, and because reordering in place would overwrite entries still to be
        // read.
        bool migrated[CHAPTERS] = {};
        const platform::Value& old = data[LEVEL_COMPLETED];
        if (!old.isArray() && !old.isNull())
            runtime::log(
                "store \"LevelData\": levelCompleted: not a list; migrated as ten unfinished chapters");
        for (int k = 0; k < CHAPTERS; ++k) {
            // Chapter 1 (k = 0) takes old entry 8 and chapter 5 (k = 4) takes old entry 7. A
            // player who had finished old entry 7 therefore finds the locked chapter open.
            const platform::Value& entry = old[static_cast<std::size_t>(PREVINDEX[k])];
            migrated[k] = entry.isBool() && entry.asBool();
        }
        setCompletedList(migrated);
        // An unlock never turns back into a lock, whatever the old list says.
        data[RATED] = migrated[LOCKED_CHAPTER - 1] || isTrue(data.find(RATED));
    }
    flush();
    return soundOn;
}

void LevelData::setCompletedList(const bool (&completed)[CHAPTERS]) {
    platform::Value::Array list;
    for (bool c : completed) list.emplace_back(c);
    _store->data()[LEVEL_COMPLETED] = platform::Value(std::move(list));
}

bool LevelData::isFirstTime() const {
    return isTrue(_store->data().find(IS_FIRST_TIME));
}

void LevelData::setFirstTime(bool firstTime) {
    _store->data()[IS_FIRST_TIME] = firstTime;
    flush();
}

bool LevelData::soundEnabled() const {
    return isTrue(_store->data().find(SOUND_ENABLED));
}

void LevelData::setSoundEnabled(bool enabled) {
    _store->data()[SOUND_ENABLED] = enabled;
    flush();
}

bool LevelData::levelCompleted(int chapter) const {
    if (chapter < 1 || chapter > CHAPTERS) return false;
    const platform::Value* list = _store->data().find(LEVEL_COMPLETED);
    if (!list) return false;
    const platform::Value& entry = (*list)[static_cast<std::size_t>(chapter - 1)];
    return entry.isBool() && entry.asBool();
}

void LevelData::onLevelCompleted(int chapter) {
    if (chapter < 1 || chapter > CHAPTERS) {
        runtime::log("store \"LevelData\": levelCompleted: chapter " + std::to_string(chapter) +
                     " is not 1 to 10; nothing marked");
        return;
    }
    platform::Value& list = _store->data()[LEVEL_COMPLETED];
    if (!list.isArray()) {
        const bool none[CHAPTERS] = {};
        setCompletedList(none);
    }
    // Looked up again because the value may just have been replaced. A list of three entries is
    // padded with false to ten before chapter 7 sets index 6.
    platform::Value& fixed = _store->data()[LEVEL_COMPLETED];
    while (fixed.size() < CHAPTERS) fixed.push(false);
    fixed.at(static_cast<std::size_t>(chapter - 1)) = true;
    flush();
}

bool LevelData::rated() const {
    return isTrue(_store->data().find(RATED));
}

void LevelData::unlockChapter() {
    _store->data()[RATED] = true;
    flush();
}

bool LevelData::flush() {
    return _store->flush();
}

}  // namespace hub
