#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/script_clip.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/shell_config.h"
#include "games/timeline_shell/steps.h"
#include "runtime/library/art_check.h"

namespace timeline_shell {

// What the shell's code relies on in a module's library; a module's checker adds these rows to its own.
//
// The shell's symbols for each module stand ready in assets/timeline_shell/<module>_shell.json (plain
// JSON, no comments): copy its "symbols" and "sounds" into the module's library file as they are. The
// library format has no include, and each module loads one file. They need the module's "mc_game_1"
// beside them: "DocumentClass" places it as game_mc on its frame "gameStart".
//
// What the checker cannot see, and the code needs all the same:
// - The overlays are drawn for the 1280 x 720 stage at (0, 0) and cover it whole, so no tap reaches the
//   game timeline beneath. They rest on frame 1 (the code stops them there).
// - go_txt, rateus_btn.ru_txt and select_txt are text fields; ru_txt gets two lines ("Rate", "Us!").
// - Each level_N of "QLOLevelSelect" has two frames, 1 playable and 2 locked, both stops in the data.
std::vector<runtime::ArtRequirement> artRequirements(const ShellConfig& config);

// The rows of what the game timeline's base relies on in mc_game_1: the play button's label on frame 1,
// the instructions, and on each level frame the clock, the hint button and panel and the tap effect.
void addGameTimelineRows(std::vector<runtime::ArtRequirement>& rows, const GameTimelineDef& def,
                         std::span<const std::string_view> levelLabels);

// The sounds the shell plays (the overlay music) after the game's own, each once.
std::vector<std::string_view> soundNames(const ShellConfig& config,
                                         std::vector<std::string_view> gameSounds = {});

// The names that the clips' scripts and the rows call but that are no callback row of def: a call of one
// of them does nothing at play time, so a misspelt name shows here instead.
std::vector<std::string> unansweredCalls(const GameTimelineDef& def,
                                         std::span<const common::ScriptClipDef> clips,
                                         std::span<const std::span<const StepRow>> rows);

// The last frame with a script: the animation must be at least this long.
int lastScriptFrame(const common::ScriptClipDef& clip);

}  // namespace timeline_shell
