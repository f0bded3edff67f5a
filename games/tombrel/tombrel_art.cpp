/*
 * Lists the labels, frames and instance paths the module needs from its art library, and the
 * sounds it plays. Scene and clip entries are built from the same tables that drive play, so a
 * change there reaches the check as well.
 */
#include "games/tombrel/tombrel_art.h"

#include <string>

#include "games/common/flow_art.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/main.h"

namespace tombrel {

namespace {

void scene(std::vector<runtime::ArtRequirement>& out, unsigned level) {
    std::string symbol = "LevelUI_" + std::to_string(level);
    auto events = eventsOf(level);
    for (std::size_t n = 1; n <= events.size(); ++n) {
        std::string label = "event" + std::to_string(n);
        // Each prank label needs the container and both objects: "event3" of level 0 asks for
        // container, event3_cream and event3_woman.
        out.push_back({symbol, label, "container"});
        out.push_back({symbol, label, std::string(events[n - 1].first)});
        out.push_back({symbol, label, std::string(events[n - 1].second)});
    }
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Tombrel.rlib", common::flowScreenArt(Main::flowDef())};
    auto& r = table.requirements;
    scene(r, 0);
    scene(r, 1);
    for (const char* p : {"a_mc.time_txt", "hint_btn", "hint_btn.mc.hint_txt", "hint_btn.panel",
                          "hint_btn.panel.hint_txt", "hint_btn.panel.mc"})
        r.push_back({"HUDUI", "", p});
    r.push_back({"EffectUI", "2", ""});
    for (auto& levelClips : EVENT_CLIPS)
        for (auto& clip : levelClips) {
            r.push_back({std::string(clip.name), std::string(START_LABEL), ""});
            // The last stop is required by frame number, here as text: "137" for Event_0_1.
            r.push_back({std::string(clip.name), std::to_string(clip.lastStop()), ""});
        }
    return table;
}

std::vector<std::string_view> soundNames() {
    return common::prankSoundNames({"IntroSound", "Level1Sound", "Level2Sound"},
                                   {EVENT_CLIPS[0], EVENT_CLIPS[1]});
}

}  // namespace tombrel
