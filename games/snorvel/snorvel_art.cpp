#include "games/snorvel/snorvel_art.h"

#include <algorithm>
#include <string>

#include "games/snorvel/prank_tables.h"

namespace snorvel {

namespace {

void screen(std::vector<runtime::ArtRequirement>& out, const char* symbol,
            std::initializer_list<const char*> paths) {
    for (const char* p : paths) out.push_back({symbol, "", p});
}

void level(std::vector<runtime::ArtRequirement>& out, int index) {
    std::string symbol = "Level" + std::to_string(index);
    auto pranks = pranksOf(index);
    for (int n = 1; n <= 5; ++n) {
        // Level0 has no labels of its own: its frames stand for the pranks.
        std::string frame = index == 0 ? std::to_string(n) : "event" + std::to_string(n);
        for (const char* p : {"container", "a_mc.timer_txt", "hint_btn.mc.hint_txt",
                              "hint_btn.panel.hint_txt", "hint_btn.panel.mc", "effect_mc@2"})
            out.push_back({symbol, frame, p});
        out.push_back({symbol, frame, std::string(pranks[n - 1].firstTap)});
        if (!pranks[n - 1].secondTap.empty())
            out.push_back({symbol, frame, std::string(pranks[n - 1].secondTap)});
        if (!pranks[n - 1].hideOnFirstTap.empty())
            out.push_back({symbol, frame, std::string(pranks[n - 1].hideOnFirstTap)});
    }
    for (int frame = index * 5 + 1; frame <= index * 5 + 5; ++frame)
        out.push_back({symbol, "1", "hint_btn.panel@" + std::to_string(frame) + ".hint_txt"});
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Snorvel.rlib", {}};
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
    for (int index = 0; index < 2; ++index)
        for (int n = 0; n < 5; ++n) {
            const auto& clip = PRANK_CLIPS[index][n];
            const auto& row = pranksOf(index)[n];
            std::string name(clip.name);
            r.push_back({name, std::string(clip.endLabel), ""});
            int last = clip.lastStop();
            for (auto& s : clip.sounds) last = std::max(last, s.frame);
            r.push_back({name, std::to_string(last), ""});
            for (auto label : {row.playFromLabel, row.armLabel, row.startLabel})
                if (!label.empty()) r.push_back({name, std::string(label), ""});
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

}  // namespace snorvel
