// What the playability check needs to know of a chapter: how a player reaches each level, which object
// each prank waits for and when, and what of the play screen must stay readable.
#pragma once

#include <string_view>
#include <vector>

namespace playability {

// When the object of a press is ready for it.
enum class Ready {
    Armed,    // the object listens for touches itself
    Resting,  // the clip at `clip` has stopped (at `frame`, when set): a level drawn as one timeline waits
    AtFrame,  // the clip at `clip` has reached `frame`, playing or not
    AtLabel,  // the clip at `clip` shows `label`
    Pause,    // no press: the level plays on by itself for `waitMs`
};

// One press the hints ask for. Paths are instance paths, looked up from the top of the stage down; the
// first shown match counts.
struct Press {
    std::string_view object;
    Ready ready = Ready::Armed;
    std::string_view clip = {};
    int frame = 0;
    std::string_view label = {};
    double waitMs = 0;  // after the object is ready, before the press (a person's pace, or a pause)
    // Where a drag from the object lets go (that object takes the release); empty for a tap.
    std::string_view dragTo = {};
};

// One prank: its hint, then its presses in order.
struct Prank {
    std::string_view hint;  // for the report
    std::vector<Press> presses;
};

struct LevelPlay {
    std::vector<Prank> pranks;
};

struct ChapterPlay {
    std::string_view title;  // the module's title in the hub's table
    // Pressed after a first press on a locked tile, before the press that opens the chapter.
    std::vector<std::string_view> unlockTile = {};
    // From the chapter's title screen to the first level's play screen.
    std::vector<std::string_view> toFirstLevel;
    std::string_view goButton;    // pressed to start the clock where a level has one; empty when none
    std::string_view hintButton;  // opens the hint panel
    std::string_view hintPanel;   // the panel the hint button opens
    std::string_view won;         // shown once a level is won
    std::string_view nextLevel;   // on the win screen, to the next level
    // The clock and the other parts of the play screen's head-up display that the player reads or presses.
    std::vector<std::string_view> hud;
    std::vector<LevelPlay> levels;
};

// One row per chapter that has a module.
const std::vector<ChapterPlay>& chapterPlays();

}  // namespace playability
