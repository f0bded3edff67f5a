/*
 * Builds the list of symbols, frames and child paths that the module's code needs from its art
 * library, plus the list of its sounds. artTable starts from the flow screens' rows and lets one
 * function per level append its own. In a path a dot goes down to a child and @ picks a frame or
 * label of the instance before it. Where clip tables exist, the frames are worked out from them,
 * so a changed script changes the requirement too.
 */
#include "games/fendrak/fendrak_art.h"

#include <string>

#include "games/common/flow_art.h"
#include "games/fendrak/main.h"
#include "games/fendrak/prank_tables.h"
#include "games/fendrak/stage_tables.h"

namespace fendrak {

namespace {

using Rows = std::vector<runtime::ArtRequirement>;

// Adds one row per path, all for the same symbol and frame.
void at(Rows& out, const std::string& symbol, const std::string& frame,
        std::initializer_list<std::string> paths) {
    for (const auto& p : paths) out.push_back({symbol, frame, p});
}

// What every level's code touches on every prank's frame, and the panel's frame of each of its pranks.
void levelBase(Rows& out, const std::string& level, int firstEventFrame, int firstPanelFrame) {
    // The five pranks sit on consecutive frames. Level0 passes 2 and so covers frames 2 to 6;
    // Level1 and Level2 pass 1 and cover 1 to 5.
    for (int k = 0; k < 5; ++k)
        at(out, level, std::to_string(firstEventFrame + k),
           {"lets_Start.goButton", "a_mc.timer_txt", "lose_pop_mc", "hint_btn.mc.hint_txt",
            "hint_btn.panel.hint_txt", "hint_btn.panel.mc", "effect_mc@2"});
    // With an empty path the row asks for nothing but the label itself.
    for (int k = 1; k <= 5; ++k) out.push_back({level, "event" + std::to_string(k), ""});
    // The three levels share one hint panel, five frames each: Level0 takes 1 to 5, Level1 6 to 10
    // and Level2 11 to 15. FendrakLevel moves through them from _firstHint + 1.
    for (int f = firstPanelFrame; f < firstPanelFrame + 5; ++f)
        out.push_back({level, "1", "hint_btn.panel@" + std::to_string(f) + ".hint_txt"});
}

void danceClass(Rows& out) {
    // The pranks begin on frame 2 here, so what frame 1 needs is listed separately below.
    levelBase(out, "Level0", 2, 1);
    at(out, "Level0", "1", {"_dietCola", "event1_mc", "event1_mc@2", "_prankster"});
    const char* objects[5][2] = {{"_prankster", "_dietCola"},
                                 {"_cocroach", "_choreographer"},
                                 {"_instructor", "_ballerina"},
                                 {"_prankster4", "_chair"},
                                 {"_prankster5", "_bDoor"}};
    // Indexed by prank like the arrays around it. The first prank has no moving child, and its
    // entry must be an empty string, not null, because the loop reads its first character.
    const char* children[5] = {"", "bug", "ballerina", "chair", "_door"};
    const char* playFrom[5] = {"event1_click2", "event2_click2", "event3_click1", "event4_click1",
                               "event5_click1"};
    for (int k = 1; k <= 5; ++k) {
        const std::string event = "event" + std::to_string(k);
        const std::string clip = event + "_mc";
        // Pranks count from 1 and the table from 0, so event3 reads LEVEL0_CLIPS[2]. Asking for
        // its last stop makes sure the clip is long enough for its scripts.
        const auto& def = LEVEL0_CLIPS[static_cast<std::size_t>(k - 1)];
        at(out, "Level0", event,
           {objects[k - 1][0], objects[k - 1][1], clip, clip + "@" + playFrom[k - 1],
            clip + "@" + std::to_string(def.lastStop())});
        if (*children[k - 1]) at(out, "Level0", event, {clip + "." + children[k - 1] + "@2"});
    }
}

void gym(Rows& out) {
    levelBase(out, "Level1", 1, 6);
    at(out, "Level1", "1",
       {"char_1@idle", "char_1@laugh", "char_2@idle", "char_2@laugh", "event1_mc.mission@2"});
    const char* second[5] = {"event1_threadmill", "event2_weights", "event3_rack", "event4_bag",
                             "event5_machine"};
    // For k = 2 this asks, on label event2, for event2_boy, event2_weights and event2_mc, the clip
    // with frame 2, the labels event2_click2 and event2_over, and its last stop.
    for (int k = 1; k <= 5; ++k) {
        const std::string event = "event" + std::to_string(k);
        const std::string clip = event + "_mc";
        const auto& def = LEVEL1_CLIPS[static_cast<std::size_t>(k - 1)];
        at(out, "Level1", event,
           {event + "_boy", second[k - 1], clip + "@2", clip + "@" + event + "_click2",
            clip + "@" + event + "_over", clip + "@" + std::to_string(def.lastStop())});
    }
}

void stagePhoto(Rows& out) {
    levelBase(out, "Level2", 1, 11);
    struct States {
        const char* instance;
        std::initializer_list<const char*> labels;
    };
    // Each label becomes one row on frame 1, such as girl1@tripevent1, so a state newly used in
    // code needs its label added here. An entry like 2 is a frame number written as text.
    const States states[] = {
        {"girl1",
         {"tripevent1", "zoopEvent2", "tripevent2", "zoopEvent3", "idleevent3", "tripevent3", "zoopEvent4",
          "idleevent4", "reactevent4", "zoopEvent5", "idleevent5"}},
        {"girl2",
         {"reactevent1", "zoopEvent2", "idleevent2", "idleevent1", "reactevent3", "idleevent4", "tripevent4",
          "zoopEvent5", "idleevent5"}},
        {"girl3",
         {"pickglue", "applyglue", "idleevent1", "reactevent1", "reactevent2", "reactevent3", "zoopEvent4",
          "raisevolume", "idleevent4", "reactevent4", "pickcracker", "placecracker"}},
        {"boy",
         {"reactevent1", "zoopEvent2", "idleevent2", "reactevent2", "zoopEvent4", "idleevent4",
          "idleevent1"}},
        {"principal", {"enter", "idleevent4", "reactevent4"}},
        {"cameraman", {"enter", "moveout", "idle1", "enter1"}},
        {"bird", {"glow", "fly"}},
        {"bucket", {"glow", "top"}},
        {"speaker1", {"2", "normal"}},
        {"speaker2", {"2", "normal"}},
        {"mc_stage", {"broke"}},
        {"camera", {"2"}},
        {"sound", {"2"}},
        {"cracker", {"2"}},
        {"glue", {"2"}},
    };
    for (const auto& s : states)
        for (const char* label : s.labels)
            out.push_back({"Level2", "1", std::string(s.instance) + "@" + label});
    at(out, "Level2", "1",
       {"chair", "chair2", "bench_mc", "mcPhotoNm@event2over", "girl1@tripevent1.mc@event1over",
        "girl1@tripevent3.mc@event3over", "girl2@tripevent4.mc@event4over", "girl2@idleevent4.mc@2",
        "girl3@placecracker.mc@event5over"});
    // girl2 and cracker were already asked for on frame 1; these rows ask for them again on the
    // later frames 3 and 5.
    at(out, "Level2", "3", {"girl2"});
    at(out, "Level2", "5", {"cracker"});
    // Each chain clip reaches its last script.
    for (const auto& chain : chainClips()) {
        // Takes the highest frame, so the scripts need not be sorted: frames 5, 40 and 12 give 40.
        // A chain without scripts would ask for frame 0.
        int last = 0;
        for (const auto& s : chain.scripts) last = std::max(last, s.frame);
        out.push_back({std::string(chain.name), std::to_string(last), ""});
    }
    out.push_back({"Level2BirdFly_259", "rotate", ""});
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Fendrak.rlib", common::flowScreenArt(Main::flowDef())};
    // A reference, so the level functions append straight into the table that is returned, behind
    // the flow screens' rows.
    auto& r = table.requirements;
    danceClass(r);
    gym(r);
    stagePhoto(r);
    r.push_back({"FX_1", "2", ""});
    return table;
}

std::vector<std::string_view> soundNames() {
    // These names are written out by hand, while the sounds of the first two levels' clips are
    // covered by passing their tables. A new sound played directly from code has to be added to
    // this list.
    return common::prankSoundNames({"IntroSound", "LevelSnd_0", "LevelSnd_1", "LevelSnd_2", "tap_snd",
                                    "Laugh", "level_3_1", "level_3_2", "level_3_3", "level_3_4", "level_3_5"},
                                   {LEVEL0_CLIPS, LEVEL1_CLIPS});
}

}  // namespace fendrak
