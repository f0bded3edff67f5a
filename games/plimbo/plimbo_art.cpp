#include "games/plimbo/plimbo_art.h"

#include <algorithm>
#include <string>

#include "games/plimbo/prank_tables.h"
#include "games/timeline_shell/shell_art.h"
#include "games/timeline_shell/shell_config.h"

namespace plimbo {

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Plimbo.rlib", timeline_shell::artRequirements(timeline_shell::PLIMBO)};
    auto& r = table.requirements;
    const std::string game = "mc_game_1";
    for (const char* label : {"game", "next", "instruction", "LEVEL2"}) r.push_back({game, label, ""});
    r.push_back({game, "1", "playBtn.play_txt"});
    for (const char* p : {"start_btn", "inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2"})
        r.push_back({game, "instruction", p});
    for (const char* p : {"characters", "clickEffect", "time_txt", "time_up@OFF", "time_up@ON", "inst_btn",
                          "hint_btn.mc.hint_txt", "hint_btn.panel.hint_txt", "hint_btn.panel.mc"})
        r.push_back({game, "LEVEL2", p});
    for (std::size_t n = 0; n < PRANKS.size(); ++n) {
        const PrankRow& row = PRANKS[n];
        std::string frame = row.sceneLabel.empty() ? std::string("1") : std::string(row.sceneLabel);
        for (const PrankObject* object : {&row.first, &row.second}) {
            std::string path = std::string(object->name);
            r.push_back({"characters", frame, path});
            if (object->highlights) r.push_back({"characters", frame, path + "@2"});
        }
        r.push_back({"characters", frame, "mc"});
        for (int i = 1; i <= 5; ++i) {
            std::string member = "crowd" + std::to_string(i) + "_mc";
            r.push_back({"characters", frame, member + "@IDLE.mc"});
            r.push_back({"characters", frame, member + "@LAUGH.mc"});
        }
        const PrankClipDef& clip = PRANK_CLIPS[n];
        r.push_back({std::string(clip.name), std::string(NEXT), ""});
        r.push_back({std::string(clip.name), std::to_string(clip.lastFrame), ""});
    }
    return table;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"IntroSound", "Level_snd", "tap_snd"};
    for (auto& clip : PRANK_CLIPS)
        for (auto& s : clip.sounds)
            if (std::find(names.begin(), names.end(), s.linkName) == names.end()) names.push_back(s.linkName);
    for (auto name : timeline_shell::soundNames(timeline_shell::PLIMBO))
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

}  // namespace plimbo
