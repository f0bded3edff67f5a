/*
 * Lists what the Quessa library must hold: rows of symbol, frame and instance path, and the names
 * of the sounds. Both lists read LEVEL_TIMELINES, so a stop or sound added to a level there is
 * required of the library with no change here.
 */
#include "games/quessa/quessa_art.h"

#include <string>

#include "games/common/flow_art.h"
#include "games/quessa/level_timelines.h"
#include "games/quessa/main.h"

namespace quessa {

namespace {

// Adds one row per path, all with the same symbol and frame.
void screen(std::vector<runtime::ArtRequirement>& out, const char* symbol, const std::string& frame,
            std::initializer_list<const char*> paths) {
    for (const char* p : paths) out.push_back({symbol, frame, p});
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Quessa.rlib", {}};
    auto& r = table.requirements;
    // The title, level select and instructions are the common ones; the end screens are Quessa's own.
    for (auto& row : common::flowScreenArt(Main::flowDef()))
        if (row.symbol != "WinScreenUI" && row.symbol != "LoseScreenUI") r.push_back(row);
    // WinScreen attaches its first taps before it picks the frame, so both frames must carry the
    // same buttons.
    for (const char* frame : {"1", "2"})
        screen(r, "WinScreenUI", frame,
               {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "levelSelect_btn", "nextLevel_btn",
                "moregames_btn", "ach_btn"});
    screen(r, "LoseScreenUI", "",
           {"go_txt", "rateus_btn.ru_txt", "tryAgain_btn", "levelSelect_btn", "moregames_btn", "ach_btn"});
    r.push_back({"BgGlobal", "", ""});
    r.push_back({"TapMc", "2", ""});
    screen(r, "HUDUI", "",
           {"time_tf", "hint_btn.mc.hint_txt", "hint_btn.panel.hint_txt", "hint_btn.panel.mc"});
    // One row per stop: a level that stops at three frames needs continue_btn on each of the
    // three.
    for (int level = 0; level < 7; ++level) {
        std::string symbol = common::LevelTimeline::className(level);
        for (int stop : LEVEL_TIMELINES[level].stops)
            r.push_back({symbol, std::to_string(stop), "continue_btn"});
    }
    return table;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"Intro_snd", "snd_0", "snd_1", "snd_2",  "snd_3",
                                           "snd_4",     "snd_5", "snd_6", "tap_snd"};
    // Names are added as they come: a sound that two levels play is listed twice.
    for (const auto& level : LEVEL_TIMELINES)
        for (const auto& s : level.sounds) names.push_back(s.linkName);
    return names;
}

}  // namespace quessa
