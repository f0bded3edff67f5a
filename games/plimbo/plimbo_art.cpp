/*
 * Derives the art and sounds the module needs from the same prank tables that drive the game, so a
 * change to a row changes the check with it. artTable starts from the shell's rows and adds those
 * of the game timeline, the scene and the prank clips; soundNames gathers the names the clip
 * scripts play.
 */
#include "games/plimbo/plimbo_art.h"

#include <algorithm>
#include <set>
#include <string>

#include "games/plimbo/plimbo_settings.h"
#include "games/timeline_shell/shell_art.h"

namespace plimbo {

namespace {

// The objects some row arms on their highlight frame 2.
std::set<std::string_view> highlighted() {
    // A set, since an object may be armed by several rows but needs its highlight listed once.
    std::set<std::string_view> names;
    auto scan = [&names](const common::LevelCall& row) {
        for (auto& step : row.steps)
            if (step.op == common::ClipScript::Op::Arm && step.at == 2) names.insert(step.a);
    };
    for (auto& prank : PRANKS)
        for (auto& row : prank.taps) scan(row);
    // The callbacks count as well: dog_mc is armed on frame 2 by AFTER_EVENT_3, not by a prank's
    // taps, and would be missed without them.
    for (auto& row : CALLBACKS) scan(row);
    return names;
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Plimbo.rlib", timeline_shell::artRequirements(SHELL)};
    auto& r = table.requirements;
    const std::string game = "mc_game_1";
    const std::string scene(SCENE);
    for (const char* label : {"game", "next", "instruction", "LEVEL2"}) r.push_back({game, label, ""});
    constexpr std::string_view LEVEL_LABELS[] = {"LEVEL2"};
    timeline_shell::addGameTimelineRows(r, GAME_TIMELINE, LEVEL_LABELS);
    for (const char* p : {"characters", "time_up@OFF", "time_up@ON", "inst_btn"})
        r.push_back({game, "LEVEL2", p});
    const auto highlights = highlighted();
    for (std::size_t n = 0; n < PRANKS.size(); ++n) {
        const Prank& prank = PRANKS[n];
        // Prank 1 has no label and plays on the scene's first frame, so its rows ask for "1";
        // prank 2's ask for "EVENT2".
        std::string frame = prank.sceneLabel.empty() ? std::string("1") : std::string(prank.sceneLabel);
        for (auto& row : prank.taps) {
            std::string path(row.name);
            r.push_back({scene, frame, path});
            // fuelCan_mc thus gets two rows, "fuelCan_mc" and "fuelCan_mc@2".
            if (highlights.count(row.name)) r.push_back({scene, frame, path + "@2"});
        }
        r.push_back({scene, frame, "mc"});
        // Asked for on every prank's frame, as the crowd must be there in all of them: ten rows a
        // prank, fifty in all.
        for (int i = 1; i <= 5; ++i) {
            std::string member = "crowd" + std::to_string(i) + "_mc";
            r.push_back({scene, frame, member + "@IDLE.mc"});
            r.push_back({scene, frame, member + "@LAUGH.mc"});
        }
        // Shares the prank's index, so PRANK_CLIPS needs at least as many entries as PRANKS.
        const common::ScriptClipDef& clip = PRANK_CLIPS[n];
        r.push_back({std::string(clip.name), std::string(NEXT), ""});
        // Requires the clip to be long enough for its scripts: EVENT_1 ends at frame 366.
        r.push_back({std::string(clip.name), std::to_string(timeline_shell::lastScriptFrame(clip)), ""});
    }
    return table;
}

std::vector<std::string_view> soundNames() {
    // Names may repeat, as "laugh" does in all five clips.
    std::vector<std::string_view> names = {"IntroSound", "Level_snd", TAP_SOUND.a};
    for (auto& clip : PRANK_CLIPS)
        for (auto& script : clip.scripts)
            if (script.op == common::ClipScript::Op::Sound) names.push_back(script.a);
    return timeline_shell::soundNames(SHELL, names);
}

}  // namespace plimbo
