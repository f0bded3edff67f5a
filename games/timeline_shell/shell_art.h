#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/script_clip.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/shell_config.h"
#include "runtime/library/art_check.h"

namespace timeline_shell {

// What the shell's code relies on in a module's library; a module's checker adds these rows to its own.
// The shell's symbols for each module stand in assets/timeline_shell/<module>_shell.json, which the module's
// library includes. What the checker cannot see, and the code needs all the same, is on the artists' page
// (docs/art.md).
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
                                         std::span<const std::span<const common::LevelCall>> rows);

// The last frame with a script: the animation must be at least this long.
int lastScriptFrame(const common::ScriptClipDef& clip);

}  // namespace timeline_shell
