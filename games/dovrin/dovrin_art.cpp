/*
 * Builds the list of art that the module's code depends on, and the list of its sounds. Each
 * requirement is a symbol, a frame of it and a path that must be found there, where "@" asks for a
 * label or frame of the object before it and "." steps into a child. Levels 1 to 3 are derived
 * from the same prank tables that hold their steps, so a changed row changes its requirements too;
 * the screens and Level4 are written out by hand and must be kept in step with the code.
 */
#include "games/dovrin/dovrin_art.h"

#include <algorithm>
#include <string>

#include "games/dovrin/game_constants.h"
#include "games/dovrin/prank_tables.h"
#include "games/dovrin/scene_clips.h"

namespace dovrin {

namespace {

using Requirements = std::vector<runtime::ArtRequirement>;

void addScreens(Requirements& r) {
    auto screen = [&r](const char* symbol, const std::string& frame,
                       std::initializer_list<std::string> paths) {
        // Each path becomes a requirement of its own, sharing the symbol and the frame.
        for (const auto& p : paths) r.push_back({symbol, frame, p});
    };
    screen("IntroScreenUI", "", {"play_btn", "play_btn.play_txt"});
    screen("LevelSelectionUI", "", {"select_txt"});
    for (unsigned i = 1; i <= GameConstants::MAX_LEVELS; ++i) {
        const std::string tile = "level_" + std::to_string(i);
        // Every tile is asked for twice, as itself and on its second frame: "level_1" and
        // "level_1@2".
        screen("LevelSelectionUI", "", {tile, tile + "@2"});
    }
    screen("InstructionUI", "", {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    screen("WinScreenUI", "",
           {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "next_btn", "moregames_btn",
            "ach_btn"});
    for (unsigned level = 1; level <= GameConstants::MAX_LEVELS; ++level)
        screen("GameOverScreenUI", std::to_string(level + 1),
               {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
}

// What every level base needs on the frame a prank begins.
void addLevelBase(Requirements& r, const std::string& level, const std::string& frame) {
    // The 2 in effect_mc@2 is the frame where common::playLevelTapEffect starts its burst.
    for (const char* p : {"hint_btn.mc.hint_txt", "hint_btn.panel.hint_txt", "hint_btn.panel.mc",
                          "a_mc.timer_txt", "effect_mc@2", "lose_pop_mc"})
        r.push_back({level, frame, p});
}

// What a step of a row moves, as an art path ("event1_mc@event1_click1"); empty for none.
std::string stepTarget(const ClipScript& step) {
    using Op = ClipScript::Op;
    const std::string target(step.a);
    switch (step.op) {
        case Op::Hide:
        case Op::Show:
        case Op::StepBack:
            return target;
        case Op::ToState:
            return target + "@" + std::string(step.b);
        case Op::ToFrame:
            return target + "@" + std::to_string(step.at);
        case Op::PlayFrom:
            // The label comes before the frame number, the same choice runStep makes. With `b`
            // empty and `at` 5 the path ends in "@5".
            return target + "@" + (step.b.empty() ? std::to_string(step.at) : std::string(step.b));
        default:
            // The `a` of other steps may be no object at all, such as a sound or a callback name,
            // so it must not be turned into a path. Guards add nothing either, as the object they
            // ask about may rightly be absent.
            return {};
    }
}

void addPrankLevel(Requirements& r, const std::string& level, std::span<const PrankRow> pranks) {
    r.push_back({level, "1", "lets_Start.goButton"});
    for (std::size_t k = 0; k < pranks.size(); ++k) {
        const PrankRow& p = pranks[k];
        // A row without a label falls back on its place in the table, counted from 1: the first
        // row gives "event1". Reordering such rows therefore changes the frame they are checked
        // on.
        const std::string frame = p.label.empty() ? "event" + std::to_string(k + 1) : std::string(p.label);
        addLevelBase(r, level, frame);
        const std::string clip(p.clip);
        // These labels belong to the prank's own clip; a row that leaves one empty asks for
        // nothing.
        for (auto label : {p.endLabel, p.secondArmLabel, p.whileLabel})
            if (!label.empty()) r.push_back({level, frame, clip + "@" + std::string(label)});
        for (auto object : {p.firstTap, p.secondTap})
            if (!object.empty()) r.push_back({level, frame, std::string(object)});
        // All four step lists are checked on the frame where the prank begins, including the steps
        // that run later in it.
        for (auto list : {p.firstSteps, p.secondSteps, p.endSteps, p.whileSteps})
            for (const ClipScript& step : list)
                if (auto target = stepTarget(step); !target.empty()) r.push_back({level, frame, target});
    }
}

// The graduation: the characters' states are frame labels, and a prank ends on the label shown by the
// animation inside a tripping girl's state.
void addGraduation(Requirements& r) {
    const std::string level = "Level4";
    r.push_back({level, "1", "lets_Start.goButton"});
    for (int n = 1; n <= 4; ++n) addLevelBase(r, level, "event" + std::to_string(n));
    auto at = [&r, &level](const char* frame, std::initializer_list<const char*> paths) {
        for (const char* p : paths) r.push_back({level, frame, p});
    };
    at("event1", {"thread",
                  "chair@2",
                  "girl1@tripevent1.inner@event1_over",
                  "girl112@idleevent2",
                  "rope1@2",
                  "principal@reactevent1",
                  "principal@reactevent2",
                  "principal@reactevent3",
                  "principal@reactevent4",
                  "principal@reactevent5",
                  "principal@reactevent6",
                  "principal@idleevent1",
                  "girl2@reactevent1",
                  "girl2@reactevent2",
                  "girl2@reactevent3",
                  "girl2@idleevent1",
                  "audience@reactevent1",
                  "audience@idleevent1",
                  "girl3@reactevent1",
                  "girl3@idleevent1",
                  "girl1@idleevent3"});
    at("event2", {"rope11", "girl112", "rope1@3", "girl112@tripevent2.inner@event2_over",
                  "girl112@idleevent3", "girl2@enter"});
    at("event3",
       {"girl2", "fan@3", "girl2@moveevent3", "girl1@tripevent3.inner@event3_over", "girl1@idleevent4"});
    at("event4", {"nail", "nail1@2", "girl1", "girl1@tripevent6", "girl1@tripevent5_1"});
    // This state is looked for on frame 6 by number, not on one of the event labels.
    r.push_back({level, "6", "girl11@idleevent5"});
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Dovrin.rlib", {}};
    // A reference into the table, so whatever the helpers append is already part of the result.
    auto& r = table.requirements;
    addScreens(r);
    addPrankLevel(r, "Level1", LEVEL1_PRANKS);
    addPrankLevel(r, "Level2", LEVEL2_PRANKS);
    addPrankLevel(r, "Level3", LEVEL3_PRANKS);
    addGraduation(r);
    // With no frame and no path, only the symbol itself is named.
    r.push_back({"MousePT", "", ""});
    return table;
}

std::vector<std::string_view> soundNames() {
    std::vector<std::string_view> names = {"TitleSound", "LevelSnd_1", "LevelSnd_2",
                                           "LevelSnd_3", "LevelSnd_4", "tap_snd"};
    for (const ScriptClipDef& clip : SCENE_CLIPS)
        for (const ClipScript& s : clip.scripts)
            if (s.op == ClipScript::Op::Sound && std::find(names.begin(), names.end(), s.a) == names.end())
                names.push_back(s.a);
    return names;
}

}  // namespace dovrin
