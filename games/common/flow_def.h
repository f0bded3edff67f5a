#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kit {
class BaseScreen;
}

namespace common {

// What an end screen does, one step at a time in the order a chapter lists them.
enum class EndAction {
    Art,           // the art (name: its symbol) with its title and the rate-us label
    MenuMusic,     // the menu music
    PlayAgain,     // the play-again button (name: its instance)
    Select,        // the level-select button (name: its instance)
    Next,          // win only: unlocks the next level (or the achievement after the last) and arms next
    FlushStore,    // saves the store
    SaveUnlock,    // win only: saves the store when the win unlocked a next level
    Adverts,       // the interstitial check, the promotion sticker and the banner, in this order
    Request,       // one stage request (name: the request)
    Shop,          // more games, rate us and achievements
    LogEndScreen,  // "End Screen"
    LogOutcome,    // the level's win or lose event
    LevelFrame,    // the art stops at the frame after the level's number: frame n + 1 for level n
};

struct EndStep {
    EndAction action;
    std::string_view name = {};
};

inline constexpr EndStep COMMON_WIN_STEPS[] = {
    {EndAction::MenuMusic},
    {EndAction::Art},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Next, "next_btn"},
    {EndAction::FlushStore},
    {EndAction::Adverts},
    {EndAction::Shop},
    {EndAction::LogOutcome},
};
inline constexpr EndStep COMMON_LOSE_STEPS[] = {
    {EndAction::Art},
    {EndAction::MenuMusic},
    {EndAction::PlayAgain, "playagain_btn"},
    {EndAction::Select, "select_btn"},
    {EndAction::Shop},
    {EndAction::Adverts},
    {EndAction::LogOutcome},
};

// What the play screen does when it starts, in the order a chapter lists them.
enum class PlayAction {
    LogStart,         // the level's start event with its source
    LogStartScreen,   // "Start Screen"
    StartTimedEvent,  // the level's timed event, ended when the level is won or lost
    Music,            // the level's music
    Level,            // the level clip, as a child of the screen
    LevelAsArt,       // the level clip, as the screen's art
    MiniBanner,       // the mini banner
    StopSounds,       // every sound of the module stops
};

inline constexpr PlayAction COMMON_PLAY_STEPS[] = {PlayAction::LogStart, PlayAction::StartTimedEvent,
                                                   PlayAction::Music, PlayAction::Level,
                                                   PlayAction::MiniBanner};

// What one screen-flow module sets in the common flow: its code, its store and its levels.
struct FlowDef {
    std::string_view gameCode;     // begins every analytics event: "TRB - Start (1)"
    int maxLevels = 2;             // MAX_LEVELS: level_0 .. level_<n-1> in the level select
    std::string_view gameName;     // GAME_NAME: the module's local store
    std::string_view achievement;  // unlocked on every win of the last level
    // unlockData when the store has none: entry i true = level i can be chosen.
    std::vector<bool> unlockDefault = {true, false, false, false, false, false, false};
    // The order of initMain's two steps: the title first, then the store (or the other way round).
    bool opensStoreFirst = false;
    // The level class of LEVEL i is levelClassPrefix + i; its music levelMusicPrefix + i.
    std::string_view levelClassPrefix = "Level";
    std::string_view levelMusicPrefix = "snd_";
    std::string_view menuMusic = "IntroSound";
    // The title screen's start button; its label is the text field play_txt inside it.
    std::string_view startButton = "play_btn";
    // The art symbols of the title, the level select and the instructions.
    std::string_view startArt = "StartScreenUI";
    std::string_view selectionArt = "SelectionScreenUI";
    std::string_view instructionArt = "InstructionScreenUI";
    // The level select's clip of level i is "level_" + (i + levelTileBase).
    int levelTileBase = 0;
    // Whether the title and the level select stop every sound before their music starts.
    bool restartsMenuMusic = false;
    // Stage requests the level select and the instructions send last.
    std::span<const std::string_view> selectionRequests = {};
    std::span<const std::string_view> instructionRequests = {};
    // Whether the title, level select and instructions start their music after their art (else before).
    bool menuMusicAfterArt = false;
    // Whether the level select asks for the banner before it builds its art (else last).
    bool bannerBeforeLevelSelect = false;
    // The level class and music carry LEVEL + levelNumberBase: "Level0" or "Level1" for the first level.
    int levelNumberBase = 0;
    // A play screen of the chapter's own in place of the common one, which plays the level clip.
    std::shared_ptr<kit::BaseScreen> (*gameScreen)() = nullptr;
    // What the common play screen does as it starts, and the events by which its level reports its end.
    std::span<const PlayAction> playSteps = COMMON_PLAY_STEPS;
    std::string_view levelWonEvent = "LevelWon";
    std::string_view levelLostEvent = "LevelLoose";
    std::span<const EndStep> winSteps = COMMON_WIN_STEPS;
    std::span<const EndStep> loseSteps = COMMON_LOSE_STEPS;
    // The win art's frame when a next level exists and after the last one; 0 leaves it as drawn.
    int winArtFrameWithNext = 1;
    int winArtFrameAfterLast = 1;
    // Level events as "TRB - Win (1)"; without parentheses the number follows at once: "FDN - Win1".
    bool levelNumberInParentheses = true;
};

template <class Screen>
std::shared_ptr<kit::BaseScreen> makeScreen() {
    return std::make_shared<Screen>();
}

}  // namespace common
