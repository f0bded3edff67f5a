/*
 * Lists the instances, labels and frames the code looks up and the sounds it plays. The level rows
 * and prank sounds are read from LEVEL_TIMELINES, the same table that drives the scenes, so a
 * changed stop or sound carries over here by itself.
 */
#include "games/hobnix/hobnix_art.h"

#include <algorithm>
#include <string>

#include "games/common/flow_art.h"
#include "games/hobnix/level_timelines.h"
#include "games/hobnix/main.h"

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
    // Only the third level's timeline dispatches TEACHER_BB, whose handler sends the teacher to
    // "stick".
    if (index == 2) out.push_back({symbol, "", "teacher@stick"});
    // hit_mc and the teacher are asked for at each stop; for level index 0 that means frames 1,
    // 26, 111 and so on to 426.
    for (int stop : LEVEL_TIMELINES[index].stops) {
        out.push_back({symbol, std::to_string(stop), "hit_mc"});
        out.push_back({symbol, std::to_string(stop), "teacher"});
    }
}

}  // namespace

runtime::ArtTable artTable() {
    auto r = common::flowScreenArt(Main::flowDef());
    screen(r, "HUDUI", {"time_tf", "hint_btn.mc.hint_txt", "hint_btn.panel.hint_txt", "hint_btn.panel.mc"});
    for (int i = 0; i < 3; ++i) level(r, i);
    r.push_back({"TapMc", "2", ""});
    return {"Hobnix.rlib", std::move(r)};
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"Intro_snd", "BGSound", "tap_snd"};
    // A sound used at several frames or levels is listed once.
    for (const auto& def : LEVEL_TIMELINES)
        for (const auto& s : def.sounds)
            if (std::find(names.begin(), names.end(), s.linkName) == names.end()) names.push_back(s.linkName);
    return names;
}

}  // namespace hobnix
