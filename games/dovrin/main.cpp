/*
 * Describes the chapter to the common flow and keeps its record of unlocked and completed levels.
 * flowDef hands over the art names, requests and step lists that the flow's screens work from.
 * initMain opens the store before the first screen, since the level selection depends on it.
 * openStore leaves each array as a list with at least its first-run length, and isSet and setTrue
 * work on those lists by 0-based index.
 */
#include "games/dovrin/main.h"

#include "games/common/flow_screens.h"
#include "games/dovrin/game_constants.h"
#include "games/module/game_module.h"
#include "kit/screens/part_names.h"
#include "runtime/core/log.h"

namespace dovrin {

namespace {
constexpr std::string_view ARRAY_KEYS[] = {"levelUnlocked", "levelCompleted", "stars"};

// Five numbers, all 0 except that levelUnlocked begins with 1, which opens level 1: [1, 0, 0, 0,
// 0]. Serves both a first run and the repair of a damaged store.
platform::Value firstRunArray(std::string_view key) {
    platform::Value::Array list(5, platform::Value(0));
    if (key == "levelUnlocked") list[0] = platform::Value(1);
    return platform::Value(std::move(list));
}
}  // namespace

namespace {

using common::EndAction;
using common::PlayAction;

constexpr std::string_view SELECTION_REQUESTS[] = {GameConstants::SHOWTOPBANNER, games::requests::HIDEYOYO};
constexpr std::string_view INSTRUCTION_REQUESTS[] = {games::requests::HIDEYOYO};
// The sounds are stopped before the level music starts; the other way round the music would be cut
// off too.
constexpr PlayAction PLAY_STEPS[] = {PlayAction::MiniBanner, PlayAction::LevelAsArt,
                                     PlayAction::StopSounds, PlayAction::Music,
                                     PlayAction::LogStart,   PlayAction::LogStartScreen};
// Unlike on the losing side, Art names no symbol here, and the end screen is logged before the
// outcome.
constexpr common::EndStep WIN_STEPS[] = {
    {EndAction::Art},
    {EndAction::LogEndScreen},
    {EndAction::LogOutcome},
    {EndAction::MenuMusic},
    {EndAction::Next, "next_btn"},
    {EndAction::SaveUnlock},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Adverts},
    {EndAction::Shop},
};
// The game-over art has a frame per level; the rate-app request goes out before the banner.
constexpr common::EndStep LOSE_STEPS[] = {
    {EndAction::Art, "GameOverScreenUI"},
    {EndAction::LogOutcome},
    {EndAction::LogEndScreen},
    {EndAction::MenuMusic},
    {EndAction::LevelFrame},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Request, games::requests::CHECKINTERSTITIAL},
    {EndAction::Request, games::requests::SHOWYOYO},
    {EndAction::Request, GameConstants::RATEAPP},
    {EndAction::Request, games::requests::SHOWBANNER},
    {EndAction::Shop},
};

}  // namespace

// Static because the constructor needs the result to build the FlowMain base, before there is a
// Main to call it on. The step and request arrays are constants at namespace scope, so they
// outlast the call. Designated initialisers must stay in the order in which FlowDef declares its
// fields.
common::FlowDef Main::flowDef() {
    return {.gameCode = "DVN",
            .maxLevels = static_cast<int>(GameConstants::MAX_LEVELS),
            .gameName = GameConstants::GAME_ID,
            .achievement = "ACH_4",
            .levelClassPrefix = "Level",
            .levelMusicPrefix = "LevelSnd_",
            .menuMusic = "TitleSound",
            .startArt = "IntroScreenUI",
            .selectionArt = "LevelSelectionUI",
            .instructionArt = "InstructionUI",
            .levelTileBase = 1,
            .restartsMenuMusic = true,
            .selectionRequests = SELECTION_REQUESTS,
            .instructionRequests = INSTRUCTION_REQUESTS,
            .bannerBeforeLevelSelect = true,
            .levelNumberBase = 1,
            .playSteps = PLAY_STEPS,
            .winSteps = WIN_STEPS,
            .loseSteps = LOSE_STEPS,
            .winArtFrameWithNext = 0,
            .winArtFrameAfterLast = 0};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

// The store must be open first: until then isSet answers false for every level and setTrue drops
// what it is given.
void Main::initMain() {
    openStore();
    show(Screen::Start);
}

void Main::openStore() {
    auto& vars = this->vars();
    vars.sharedData = platform::LocalStore::getLocal(GameConstants::GAME_ID);
    auto& data = vars.sharedData->data();
    // The presence of the key marks a later run; its value is not looked at.
    if (data.has("previouslyViewed")) {
        // A later run: the arrays stand as stored. One that is not a list is rewritten rather than lost
        // track of, so a win can still be saved; a short one gets its missing entries' first-run values,
        // and level 1 stays playable whatever was stored.
        bool repaired = false;
        for (auto key : ARRAY_KEYS) {
            const platform::Value* v = data.find(key);
            auto first = firstRunArray(key);
            // Handles each array by itself, so one damaged entry does not cost the player the
            // others.
            if (!v || !v->isArray()) {
                runtime::log("store \"gameId\": " + std::string(key) +
                             ": not a list; writing its first-run value");
                data[key] = std::move(first);
                repaired = true;
            } else if (v->size() < first.size()) {
                runtime::log("store \"gameId\": " + std::string(key) +
                             ": too short; its missing entries take their first-run values");
                // Stored entries are kept and only the tail is filled: [1, 1] becomes [1, 1, 0, 0,
                // 0]. A list that is longer than five is left alone.
                for (std::size_t i = v->size(); i < first.size(); ++i) data[key].at(i) = first[i];
                repaired = true;
            }
        }
        // Has to follow the loop, which makes sure that levelUnlocked is a list with an entry 0.
        if (!isSet("levelUnlocked", 0)) {
            runtime::log("store \"gameId\": levelUnlocked: level 1 was locked; unlocking it");
            data["levelUnlocked"].at(0) = platform::Value(1);
            repaired = true;
        }
        // A store that was in order is not written again.
        if (repaired) flushStore();
        return;
    }
    data["previouslyViewed"] = true;
    for (auto key : ARRAY_KEYS) data[key] = firstRunArray(key);
    flushStore();
}

// Both kinds of value occur in one array: first-run entries are the numbers 0 and 1, while setTrue
// writes a bool.
bool Main::isSet(std::string_view key, unsigned index) const {
    if (!vars().sharedData) return false;
    const auto& entry = vars().sharedData->data()[key][index];
    return entry.isBool() ? entry.asBool() : entry.asNumber() != 0;
}

// Changes the data in memory only; the caller has to call flushStore to keep it. Does nothing
// while no store is open.
void Main::setTrue(std::string_view key, unsigned index) {
    if (!vars().sharedData) return;
    vars().sharedData->data()[key].at(index) = true;
}

// level counts from 0 here. The sign is tested before the cast, which would turn -1 into a huge
// index.
bool Main::isUnlocked(int level) const {
    return level >= 0 && isSet("levelUnlocked", static_cast<unsigned>(level));
}

// Also counts from 0: unlock(2) opens the third level and marks the second, index 1, completed.
// unlock(0) has no level before it to mark. Does not flush.
void Main::unlock(int level) {
    if (level < 0) return;
    setTrue("levelUnlocked", static_cast<unsigned>(level));
    if (level >= 1) setTrue("levelCompleted", static_cast<unsigned>(level) - 1);
}

}  // namespace dovrin
