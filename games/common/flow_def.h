#pragma once

#include <string_view>
#include <vector>

namespace common {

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
    // Whether the title, level select and instructions start their music after their art (else before).
    bool menuMusicAfterArt = false;
    // Whether the level select asks for the banner before it builds its art (else last).
    bool bannerBeforeLevelSelect = false;
    // Whether the win and lose screens log "End Screen" just before their own event.
    bool logsEndScreen = false;
    // Level events as "TRB - Win (1)"; without parentheses the number follows at once: "FDN - Win1".
    bool levelNumberInParentheses = true;
};

}  // namespace common
