#include "games/tombrel/tombrel_art.h"

#include <algorithm>
#include <string>

#include "games/tombrel/event_tables.h"

namespace tombrel {

namespace {

void screen(std::vector<runtime::ArtRequirement>& out, const char* symbol,
            std::initializer_list<const char*> paths) {
    for (const char* p : paths) out.push_back({symbol, "", p});
}

void scene(std::vector<runtime::ArtRequirement>& out, unsigned level) {
    std::string symbol = "LevelUI_" + std::to_string(level);
    auto events = eventsOf(level);
    for (std::size_t n = 1; n <= events.size(); ++n) {
        std::string label = "event" + std::to_string(n);
        out.push_back({symbol, label, "container"});
        out.push_back({symbol, label, std::string(events[n - 1].first)});
        out.push_back({symbol, label, std::string(events[n - 1].second)});
    }
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Tombrel.rlib", {}};
    auto& r = table.requirements;
    screen(r, "StartScreenUI", {"start_btn", "start_btn.play_txt"});
    screen(r, "SelectionScreenUI", {"select_txt", "level_0", "level_0@2", "level_1", "level_1@2"});
    screen(r, "InstructionScreenUI",
           {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    screen(r, "WinScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "next_btn", "moregames_btn",
            "ach_btn"});
    screen(r, "LoseScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
    scene(r, 0);
    scene(r, 1);
    screen(r, "HUDUI",
           {"a_mc.time_txt", "hint_btn", "hint_btn.mc.hint_txt", "hint_btn.panel", "hint_btn.panel.hint_txt",
            "hint_btn.panel.mc"});
    r.push_back({"EffectUI", "2", ""});
    for (auto& levelClips : EVENT_CLIPS)
        for (auto& clip : levelClips) {
            r.push_back({std::string(clip.name), std::string(START_LABEL), ""});
            r.push_back({std::string(clip.name), std::to_string(clip.lastStop()), ""});
        }
    return table;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"IntroSound", "Level1Sound", "Level2Sound"};
    for (auto& levelClips : EVENT_CLIPS)
        for (auto& clip : levelClips)
            for (auto& s : clip.sounds)
                if (std::find(names.begin(), names.end(), s.linkName) == names.end())
                    names.push_back(s.linkName);
    return names;
}

}  // namespace tombrel
