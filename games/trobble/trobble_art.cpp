#include "games/trobble/trobble_art.h"

#include <algorithm>
#include <string>

#include "games/trobble/prank_tables.h"

namespace trobble {

namespace {

void screen(std::vector<runtime::ArtRequirement>& out, const char* symbol,
            std::initializer_list<const char*> paths) {
    for (const char* p : paths) out.push_back({symbol, "", p});
}

void level(std::vector<runtime::ArtRequirement>& out, int index) {
    std::string symbol = "Level" + std::to_string(index);
    auto pranks = pranksOf(index);
    for (int n = 1; n <= 5; ++n) {
        std::string label = "event" + std::to_string(n);
        for (const char* p : {"container", "a_mc.timer_txt", "hint_btn.mc.hint_txt",
                              "hint_btn.panel.hint_txt", "hint_btn.panel.mc", "effect_mc@2"})
            out.push_back({symbol, label, p});
        out.push_back({symbol, label, std::string(pranks[n - 1].firstTap)});
        out.push_back({symbol, label, std::string(pranks[n - 1].secondTap)});
    }
    for (int frame = index * 5 + 1; frame <= index * 5 + 5; ++frame)
        out.push_back({symbol, "event1", "hint_btn.panel@" + std::to_string(frame) + ".hint_txt"});
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Trobble.rlib", {}};
    auto& r = table.requirements;
    screen(r, "StartScreenUI", {"play_btn", "play_btn.play_txt"});
    screen(r, "SelectionScreenUI", {"select_txt", "level_0", "level_0@2", "level_1", "level_1@2"});
    screen(r, "InstructionScreenUI",
           {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    screen(r, "WinScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "next_btn", "moregames_btn",
            "ach_btn"});
    screen(r, "LoseScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
    level(r, 0);
    level(r, 1);
    r.push_back({"FX_1", "2", ""});
    for (auto& levelClips : PRANK_CLIPS)
        for (auto& clip : levelClips) {
            r.push_back({std::string(clip.name), std::string(clip.endLabel), ""});
            r.push_back({std::string(clip.name), std::to_string(clip.lastStop()), ""});
        }
    return table;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"IntroSound", "snd_0", "snd_1"};
    for (auto& levelClips : PRANK_CLIPS)
        for (auto& clip : levelClips)
            for (auto& s : clip.sounds)
                if (std::find(names.begin(), names.end(), s.linkName) == names.end())
                    names.push_back(s.linkName);
    return names;
}

}  // namespace trobble
