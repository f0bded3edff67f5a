/*
 * Turns the flow and level tables into rows of symbol, frame and path that name the art the code
 * relies on, and into a list of sound names. The screen rows come back as a new vector, while the
 * two prank functions append to the caller's, so one table can gather them all. Frames travel as
 * text, either a label or a number, and an empty path asks for the frame alone.
 */
#include "games/common/flow_art.h"

#include <algorithm>
#include <string>

namespace common {

std::vector<runtime::ArtRequirement> flowScreenArt(const FlowDef& def) {
    std::vector<runtime::ArtRequirement> out;
    auto screen = [&out](std::string_view symbol, std::initializer_list<std::string> paths) {
        for (const auto& p : paths) out.push_back({std::string(symbol), "", p});
    };
    const std::string start(def.startButton);
    screen(def.startArt, {start, start + ".play_txt"});
    screen(def.selectionArt, {"select_txt"});
    // With maxLevels 2 and levelTileBase 1 this asks for level_1, level_1@2, level_2 and
    // level_2@2.
    for (int i = 0; i < def.maxLevels; ++i) {
        const std::string level = "level_" + std::to_string(i + def.levelTileBase);
        screen(def.selectionArt, {level, level + "@2"});
    }
    screen(def.instructionArt, {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    screen("WinScreenUI", {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "next_btn",
                           "moregames_btn", "ach_btn"});
    screen("LoseScreenUI",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
    return out;
}

void addPrankLevelArt(std::vector<runtime::ArtRequirement>& out, std::string_view symbol,
                      const PrankLevelDef& def) {
    const std::string name(symbol);
    // n counts from 1 because it names the frame, "event1" or "1"; the matching row is therefore
    // pranks[n - 1].
    for (std::size_t n = 1; n <= def.pranks.size(); ++n) {
        // A level without labels of its own stands for its pranks by frame number.
        const std::string frame = def.labelsOwnTimeline ? "event" + std::to_string(n) : std::to_string(n);
        for (const char* p : {"container", "a_mc.timer_txt", "hint_btn.mc.hint_txt",
                              "hint_btn.panel.hint_txt", "hint_btn.panel.mc", "effect_mc@2"})
            out.push_back({name, frame, p});
        const PrankRow& row = def.pranks[n - 1];
        for (auto object : {row.firstTap, row.secondTap, row.hideOnFirstTap})
            if (!object.empty()) out.push_back({name, frame, std::string(object)});
    }
    // One past the last panel frame: firstPanelFrame 2 with three pranks gives 5, so frames 2, 3
    // and 4 are asked for.
    const int last = def.firstPanelFrame + static_cast<int>(def.pranks.size());
    for (int frame = def.firstPanelFrame; frame < last; ++frame)
        out.push_back({name, "1", "hint_btn.panel@" + std::to_string(frame) + ".hint_txt"});
}

void addPrankClipArt(std::vector<runtime::ArtRequirement>& out, const PrankLevelDef& def) {
    // Clips and pranks pair up by index, so the loop ends with the shorter list.
    for (std::size_t n = 0; n < def.clips.size() && n < def.pranks.size(); ++n) {
        const PrankClipDef& clip = def.clips[n];
        const PrankRow& row = def.pranks[n];
        const std::string name(clip.name);
        out.push_back({name, std::string(clip.endLabel), ""});
        // Only the furthest frame is asked for, since a clip that reaches it has the earlier ones
        // too: a last stop at 40 and a sound at 55 ask for 55.
        int last = clip.lastStop();
        for (const auto& s : clip.sounds) last = std::max(last, s.frame);
        out.push_back({name, std::to_string(last), ""});
        for (auto label : {row.playFromLabel, row.armLabel, row.startLabel})
            if (!label.empty()) out.push_back({name, std::string(label), ""});
    }
}

std::vector<std::string_view> prankSoundNames(std::initializer_list<std::string_view> music,
                                              std::initializer_list<std::span<const PrankClipDef>> clips) {
    // The music goes in as given, and clip sounds are then checked against it too. The entries are
    // views, so the text behind them must outlive the list.
    std::vector<std::string_view> names(music);
    for (auto level : clips)
        for (const PrankClipDef& clip : level)
            for (const auto& s : clip.sounds)
                if (std::find(names.begin(), names.end(), s.linkName) == names.end())
                    names.push_back(s.linkName);
    return names;
}

}  // namespace common
