#include "games/hobnix/hobnix_art.h"

#include <algorithm>
#include <string>

#include "games/hobnix/level_timelines.h"

namespace hobnix {

namespace {

void screen(std::vector<runtime::ArtRequirement>& out, const char* symbol,
            std::initializer_list<const char*> paths) {
    for (const char* p : paths) out.push_back({symbol, "", p});
}

void level(std::vector<runtime::ArtRequirement>& out, int index) {
    std::string symbol = common::LevelTimeline::className(index);
    for (const char* p : {"hit_mc", "teacher", "teacher@walk.mc", "teacher@out"})
        out.push_back({symbol, "", p});
    if (index == 2) out.push_back({symbol, "", "teacher@stick"});
    for (int stop : LEVEL_TIMELINES[index].stops) {
        out.push_back({symbol, std::to_string(stop), "hit_mc"});
        out.push_back({symbol, std::to_string(stop), "teacher"});
    }
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Hobnix.rlib", {}};
    auto& r = table.requirements;
    screen(r, "StartScreenUI", {"play_btn", "play_btn.play_txt"});
    screen(r, "SelectionScreenUI",
           {"select_txt", "level_0", "level_0@2", "level_1", "level_1@2", "level_2", "level_2@2"});
    screen(r, "InstructionScreenUI",
           {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    screen(r, "WinScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "next_btn", "moregames_btn",
            "ach_btn"});
    screen(r, "LoseScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
    screen(r, "HUDUI", {"time_tf", "hint_btn.mc.hint_txt", "hint_btn.panel.hint_txt", "hint_btn.panel.mc"});
    for (int i = 0; i < 3; ++i) level(r, i);
    r.push_back({"TapMc", "2", ""});
    return table;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"Intro_snd", "BGSound", "tap_snd"};
    for (const auto& def : LEVEL_TIMELINES)
        for (const auto& s : def.sounds)
            if (std::find(names.begin(), names.end(), s.linkName) == names.end()) names.push_back(s.linkName);
    return names;
}

}  // namespace hobnix
