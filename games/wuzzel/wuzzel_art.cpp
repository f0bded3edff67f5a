/*
 * Lists what the code needs from the art library, together with the names of the sounds it plays.
 * artTable builds its entries through two helpers: rows asks for instances inside a symbol, frames
 * asks for frames or labels on the symbol's own timeline. The names are plain strings, so a rename
 * in the level or screen code has to be repeated here by hand.
 */
#include "games/wuzzel/wuzzel_art.h"

#include <string>

namespace wuzzel {

namespace {

// Dots in a path lead down through nested children, and "@" adds a frame or label that the
// instance must have: "level_0@2" asks for frame 2 of level_0.
void rows(std::vector<runtime::ArtRequirement>& out, const char* symbol,
          std::initializer_list<const char*> paths) {
    for (const char* p : paths) out.push_back({symbol, "", p});
}

// Frame numbers and labels share one list as text, as with "255" and "teacher_fall" in Walk_Fall.
void frames(std::vector<runtime::ArtRequirement>& out, const char* symbol,
            std::initializer_list<const char*> fs) {
    for (const char* f : fs) out.push_back({symbol, f, ""});
}

}  // namespace

runtime::ArtTable artTable() {
    runtime::ArtTable table{"Wuzzel.rlib", {}};
    auto& r = table.requirements;
    rows(r, "StartScreenUI", {"play_btn", "play_btn.play_txt"});
    rows(r, "SelectionScreenUI", {"select_txt", "level_0", "level_0@2", "level_1", "level_1@2"});
    rows(r, "InstructionScreenUI",
         {"inst_title_txt", "inst_hint", "inst_0", "inst_1", "inst_2", "start_btn"});
    rows(r, "WinScreenUI",
         {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "next_btn", "moregames_btn",
          "ach_btn"});
    rows(r, "LoseScreenUI",
         {"go_txt", "rateus_btn.ru_txt", "playagain_btn", "select_btn", "moregames_btn", "ach_btn"});
    // The parts that MainLevel's shared code reaches in both levels. Frame 2 of effect_mc is where
    // tapEffectAt starts the burst, and lose_pop_mc is hidden as the level starts.
    for (const char* level : {"Level1", "Level2"})
        rows(r, level,
             {"timer_txt", "hint_btn.mc.hint_txt", "hint_btn.panel.hint_txt", "hint_btn.panel.mc",
              "effect_mc@2", "lose_pop_mc"});
    rows(r, "Level1",
         {"ianim_fan_mc",
          "ianim_fan_mc@2",
          "ianim_paper_mc",
          "ianim_paper_mc@2",
          "spidey_mc.spide.mc",
          "spidey_mc.spide.mc@2",
          "spidey_mc.sp",
          "spidey_mc@59",
          "teacher1_mc@walk_right",
          "teacher1_mc@125",
          "teacher1_mc@152",
          "teacher1_mc@stand_right",
          "teacher1_mc@walk_left",
          "teacher1_mc@200",
          "teacher1_mc@356",
          "teacher1_mc@stand_left",
          "wt_mc@3",
          "rb_mc@2",
          "boy_mc1@98",
          "boy_mc1@95",
          "boy2_mc@73",
          "girl1_mc@63",
          "glue_mc@2",
          "t_c_mc.h1",
          "t_c_mc@2"});
    rows(r, "Level2",
         {"itch_mc@2", "g_locker_mc@2", "g_locker1_mc", "girl_walk_mc@192", "girl_walk_mc@122", "bucket_mc@2",
          "top_door_mc", "teacher_wet_mc@127", "teacher_wet_mc@62", "dustbin_mc.banana_mc", "hit_mc",
          "principall_walk_mc@gameEnds", "principall_walk_mc@129", "principall_walk_mc@55"});
    frames(r, "Teacher_Sitting", {"2"});
    frames(r, "Spider_Open", {"30", "75"});
    frames(r, "Walk_Fall", {"stand_left", "teacher_fall", "255"});
    frames(r, "Teacher_Chair", {"50", "80", "chairWin"});
    frames(r, "Glue_N", {"2"});
    frames(r, "FX_1", {"2"});
    return table;
}

// GameScreen puts "Level_1" and "Level_2" together from a prefix and a number, so searching the
// code for the full names does not find that use.
std::vector<std::string_view> soundNames() {
    return {"IntroSound", "Level_1",   "Level_2",   "tap_snd",   "Laugh",     "Level_1_1",
            "Level_1_2",  "Level_1_3", "Level_1_4", "Level_2_1", "Level_2_2", "Level_2_3"};
}

}  // namespace wuzzel
