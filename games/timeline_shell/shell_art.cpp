/*
 * Lists what a module's art, sounds and scripts must provide, worked out from its settings. The
 * instance names repeat those the overlays and the timeline look up, so renaming one there means
 * renaming it here. No shared state is touched: results are returned, or appended to the caller's
 * list.
 */
#include "games/timeline_shell/shell_art.h"

#include <algorithm>
#include <string>

#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"

namespace timeline_shell {

std::vector<runtime::ArtRequirement> artRequirements(const ShellConfig& config) {
    std::vector<runtime::ArtRequirement> r;
    r.push_back({std::string(DocumentClass::SYMBOL), std::string(DocumentClass::GAME_START), "game_mc"});
    std::vector<std::string> common = {"go_txt",        "rateus_btn", "rateus_btn.ru_txt",
                                       "moregames_btn", "ach_btn",    std::string(config.playAgainButton)};
    if (config.hasLevelSelect) common.push_back("select_btn");
    // Both end screens share these instances, so each name yields two rows; next_btn is added for
    // the win screen alone.
    for (auto& p : common) {
        r.push_back({std::string(QLOGameOver::SYMBOL), "", p});
        r.push_back({std::string(QLOLevelWin::SYMBOL), "", p});
    }
    r.push_back({std::string(QLOLevelWin::SYMBOL), "", "next_btn"});
    if (config.hasLevelSelect) {
        const std::string select(QLOLevelSelect::SYMBOL);
        r.push_back({select, "", "select_txt"});
        // Builds the same names as QLOLevelSelect::start, counted from 1 even when firstLevel is
        // higher.
        for (int n = 1; n <= config.levelCount(); ++n) {
            std::string button = "level_" + std::to_string(n);
            r.push_back({select, "", button});
            r.push_back({select, "", button + "@2"});
        }
    }
    return r;
}

void addGameTimelineRows(std::vector<runtime::ArtRequirement>& rows, const GameTimelineDef& def,
                         std::span<const std::string_view> levelLabels) {
    const std::string game = "mc_game_1";
    rows.push_back({game, "1", "playBtn.play_txt"});
    for (const char* p : {"start_btn", "inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        rows.push_back({game, "instruction", p});
    // Five rows per label: two labels add 10 to the 7 rows above.
    for (auto label : levelLabels)
        for (std::string_view p : {def.clockText, std::string_view("hint_btn.mc.hint_txt"),
                                   std::string_view("hint_btn.panel.hint_txt"),
                                   std::string_view("hint_btn.panel.mc"), std::string_view("clickEffect")})
            rows.push_back({game, std::string(label), std::string(p)});
}

std::vector<std::string_view> soundNames(const ShellConfig& config,
                                         std::vector<std::string_view> gameSounds) {
    std::vector<std::string_view> names;
    // The first occurrence keeps its place: a, b, a with overlay music b gives a, b. The result
    // holds views, so the text behind the names must outlive it.
    for (auto name : gameSounds)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    if (std::find(names.begin(), names.end(), config.overlayMusic) == names.end())
        names.push_back(config.overlayMusic);
    return names;
}

std::vector<std::string> unansweredCalls(const GameTimelineDef& def,
                                         std::span<const common::ScriptClipDef> clips,
                                         std::span<const std::span<const common::LevelCall>> rows) {
    std::vector<std::string> unanswered;
    // A name is added at every unanswered call, so one called twice is listed twice.
    auto check = [&](std::string_view name) {
        for (auto& row : def.callbacks)
            if (row.name == name) return;
        unanswered.emplace_back(name);
    };
    for (auto& clip : clips)
        for (auto& script : clip.scripts)
            if (script.op == common::ClipScript::Op::Call) check(script.a);
    auto checkRow = [&](const common::LevelCall& row) {
        for (auto& step : row.steps)
            if (step.op == common::ClipScript::Op::Call) check(step.a);
    };
    for (auto table : rows)
        for (auto& row : table) checkRow(row);
    // Callback rows can call further callbacks, so def's own rows are checked without the caller
    // passing them in.
    for (auto& row : def.callbacks) checkRow(row);
    return unanswered;
}

int lastScriptFrame(const common::ScriptClipDef& clip) {
    // Scripts may stand in any order: frames 4, 12 and 9 give 12. A clip without scripts gives 0.
    int last = 0;
    for (auto& script : clip.scripts) last = std::max(last, script.frame);
    return last;
}

}  // namespace timeline_shell
