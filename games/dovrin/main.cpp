#include "games/dovrin/main.h"

#include "games/dovrin/dovrin_screens.h"
#include "games/dovrin/game_constants.h"
#include "kit/screens/part_names.h"
#include "runtime/core/log.h"

namespace dovrin {

namespace {
constexpr std::string_view ARRAY_KEYS[] = {"levelUnlocked", "levelCompleted", "stars"};

platform::Value firstRunArray(std::string_view key) {
    platform::Value::Array list(5, platform::Value(0));
    if (key == "levelUnlocked") list[0] = platform::Value(1);
    return platform::Value(std::move(list));
}
}  // namespace

common::FlowDef Main::flowDef() {
    return {.gameCode = GameConstants::GAME_CODE,
            .maxLevels = static_cast<int>(GameConstants::MAX_LEVELS),
            .gameName = GameConstants::GAME_ID,
            .achievement = GameConstants::ACHIEVEMENT,
            .levelClassPrefix = "Level",
            .levelMusicPrefix = "LevelSnd_",
            .menuMusic = "TitleSound"};
}

Main::Main(runtime::Library library) : FlowMain(flowDef(), std::move(library)) {}

void Main::initMain() {
    openStore();
    show(Screen::Start);
}

void Main::openStore() {
    auto& vars = this->vars();
    vars.sharedData = platform::LocalStore::getLocal(GameConstants::GAME_ID);
    auto& data = vars.sharedData->data();
    if (data.has("previouslyViewed")) {
        // A later run: the arrays stand as stored. One that is not a list is rewritten rather than lost
        // track of, so a win can still be saved; a short one gets its missing entries' first-run values,
        // and level 1 stays playable whatever was stored.
        bool repaired = false;
        for (auto key : ARRAY_KEYS) {
            const platform::Value* v = data.find(key);
            auto first = firstRunArray(key);
            if (!v || !v->isArray()) {
                runtime::log("store \"gameId\": " + std::string(key) +
                             ": not a list; writing its first-run value");
                data[key] = std::move(first);
                repaired = true;
            } else if (v->size() < first.size()) {
                runtime::log("store \"gameId\": " + std::string(key) +
                             ": too short; its missing entries take their first-run values");
                for (std::size_t i = v->size(); i < first.size(); ++i) data[key].at(i) = first[i];
                repaired = true;
            }
        }
        if (!isSet("levelUnlocked", 0)) {
            runtime::log("store \"gameId\": levelUnlocked: level 1 was locked; unlocking it");
            data["levelUnlocked"].at(0) = platform::Value(1);
            repaired = true;
        }
        if (repaired) flushStore();
        return;
    }
    data["previouslyViewed"] = true;
    for (auto key : ARRAY_KEYS) data[key] = firstRunArray(key);
    flushStore();
}

bool Main::isSet(std::string_view key, unsigned index) const {
    if (!vars().sharedData) return false;
    const auto& entry = vars().sharedData->data()[key][index];
    return entry.isBool() ? entry.asBool() : entry.asNumber() != 0;
}

void Main::setTrue(std::string_view key, unsigned index) {
    if (!vars().sharedData) return;
    vars().sharedData->data()[key].at(index) = true;
}

std::shared_ptr<runtime::MovieClip> Main::createDovrinLevel() const {
    std::string name = "Level" + std::to_string(currentLevel);
    auto level = library().create(name);
    if (!level)
        runtime::log("dovrin: " + library().fileName() + ": level " + name +
                     ": cannot be made; no level shown");
    else
        level->setName(std::string(kit::part_names::LEVEL));
    return level;
}

std::string Main::numberedEvent(std::string_view what) const {
    return eventName(what) + " (" + std::to_string(currentLevel) + ")";
}

std::shared_ptr<kit::BaseScreen> Main::makeScreen(Screen screen) {
    switch (screen) {
        case Screen::Start:
            return std::make_shared<StartScreen>();
        case Screen::Selection:
            return std::make_shared<SelectionScreen>();
        case Screen::Instruction:
            return std::make_shared<InstructionScreen>();
        case Screen::Game:
            return std::make_shared<MainGameScreen>();
        case Screen::Win:
            return std::make_shared<GameWinScreen>();
        case Screen::Lose:
            return std::make_shared<GameOverScreen>();
    }
    return nullptr;
}

}  // namespace dovrin
