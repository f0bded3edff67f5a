/*
 * Gathers what the Kelbrin code needs from its library into rows of timeline, frame and instance
 * path, plus the sound names it plays. The rows come from three sources: the shell's own
 * requirements, the hand-kept per-level lists below, and the scripted animations in anim::CLIPS.
 * The per-level lists are not derived from the step tables in rows.h, so a new target or state
 * there needs its entry here as well.
 */
#include "games/kelbrin/kelbrin_art.h"

#include <string>

#include "games/kelbrin/anim_tables.h"
#include "games/kelbrin/kelbrin_settings.h"
#include "games/timeline_shell/shell_art.h"

namespace kelbrin {

namespace {

struct LevelArt {
    const char* label;
    std::vector<const char*> parts;  // instance paths, "name@frame" for a frame or label of the instance
};

const LevelArt& levelArt(int n) {
    static const LevelArt LEVELS[] = {
        {"LEVEL1",
         {"eye_liner", "drawer", "sheet", "skating@2", "skating@3", "girl_1@idle1", "girl_1@idle2",
          "girl_1@idle3", "girl_1@laugh1", "girl_2@idle", "girl_2@glowkit", "girl_2@idle2", "girl_2@drawer"}},
        {"LEVEL2", {"skating@2",       "mousetrap@2",   "stair",         "bowl@2",        "chairHit",
                    "cockroach.mc.mc", "cockroach@2",   "cockroach@go",  "magazine",      "objects",
                    "floorclick",      "mc_dog@2",      "girl_1@idle1",  "girl_1@idle2",  "girl_1@idle3",
                    "girl_1@laugh1",   "girl_1@laugh2", "girl_1@laugh3", "girl_1@laugh4", "girl_2@idle2",
                    "girl_2@idle3"}},
        {"LEVEL3",
         {"lizard@2",      "lizard@3",     "jug@2",       "phone@2",      "mc_wire",     "table@2",
          "table_mc",      "table_shadow", "mc_dog@2",    "guy_1@laugh",  "guy_1@idle",  "guy_2@laugh",
          "guy_2@idle",    "lady_1@laugh", "lady_1@idle", "lady_2@laugh", "lady_2@idle", "girl_1@idle1",
          "girl_1@laugh1", "girl_2@idle2", "girl_2@idle3"}},
    };
    // n is the level number from 1; it is not checked here, and the loop in artTable() keeps it
    // within 1 to 3.
    return LEVELS[n - 1];
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Kelbrin.rlib", timeline_shell::artRequirements(SHELL)};
    auto& r = table.requirements;
    const std::string game = "mc_game_1";
    for (const char* label : {"game", "next", "gameOver", "instruction"}) r.push_back({game, label, ""});
    constexpr std::string_view LEVEL_LABELS[] = {"LEVEL1", "LEVEL2", "LEVEL3"};
    timeline_shell::addGameTimelineRows(r, GAME_TIMELINE, LEVEL_LABELS);
    for (int n = 1; n <= 3; ++n) {
        const LevelArt& level = levelArt(n);
        for (const char* p : {"girl_1", "girl_2"}) r.push_back({game, level.label, p});
        for (const char* p : level.parts) r.push_back({game, level.label, p});
        for (auto& clip : anim::CLIPS) {
            // A clip belongs to one level, so it adds its rows in that level's pass; one with a
            // level outside 1 to 3 would add none.
            if (clip.level != n) continue;
            std::string owner(clip.owner);
            // The frame after "fall" has no label; the level-1 chain test plays through it.
            if (clip.label.empty() || clip.label.find('+') != std::string_view::npos)
                r.push_back({game, level.label, owner});
            else
                r.push_back({game, level.label, owner + "@" + std::string(clip.label)});
            // The clip's own symbol must reach the frame of its last script. If that script sits
            // on frame 40, the row asks the symbol for frame "40", with no instance path.
            r.push_back(
                {std::string(clip.def.name), std::to_string(timeline_shell::lastScriptFrame(clip.def)), ""});
        }
    }
    return table;
}

// The tap sound's name is read from the step itself, so renaming it in rows.h carries over to this
// list.
std::vector<std::string_view> soundNames() {
    return timeline_shell::soundNames(
        SHELL, {"WinSound", "GameSound", "Level_1", "Level_2", "Level_3", TAP_SOUND.a});
}

}  // namespace kelbrin
