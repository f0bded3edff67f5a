/*
 * Maps a character's state, written "character/label", to the name of the chain clip expected
 * under it, so tests can look the clip up from the state alone. The map is handed out by const
 * reference and shared by its callers.
 */
#pragma once

#include <map>
#include <string>

namespace fendraktest {

// Which chain clip each character state of the stage photo shows as its "mc", by "character/label".
inline const std::map<std::string, std::string>& chainOfState() {
    // Built on the first call and kept until the program ends, so references to it stay valid. A
    // const map has no operator[], so callers need find or at. For example, "boy/zoopEvent4" gives
    // "Boy_zoop_02_e01_v01_336".
    static const std::map<std::string, std::string> table = {
        {"girl3/pickglue", "level2_girl03_blure_walk_pick_282"},
        {"girl3/applyglue", "level2_girl03_blure_keep_glue_286"},
        {"girl1/tripevent1", "level2_girl01_sits_on_chair_pp_313"},
        {"cameraman/enter", "photographer_enter_361"},
        {"girl1/tripevent2", "level2_girl01_cloths_transparent_pp_316"},
        {"bird/fly", "Level2BirdFly_259"},
        {"girl1/tripevent3", "girl01_Talkin_mobile_look_up_Bird_322"},
        {"girl3/raisevolume", "girl03_raisevolume_294"},
        {"girl2/tripevent4", "Girl02_reaction_before_jump_268"},
        {"girl3/pickcracker", "girl03_blurpikup_firecrackers_level2_297"},
        {"girl3/placecracker", "girl03_blurpikup_placecraker_301"},
        {"girl2/zoopEvent2", "Girl02_posing_blur_E2_274"},
        {"boy/zoopEvent2", "Boy_zoop_e01_334"},
        {"cameraman/moveout", "photographer_moveout_364"},
        {"girl1/zoopEvent3", "level2_girl01_blur_E3_328"},
        {"principal/enter", "principal_enter_366"},
        {"girl1/zoopEvent4", "level2_girl01_blur_E4_329"},
        {"boy/zoopEvent4", "Boy_zoop_02_e01_v01_336"},
        {"girl1/zoopEvent5", "level2_girl01_blur_E5_330"},
        {"girl2/zoopEvent5", "Girl02_posing_blur_E4_276"},
    };
    return table;
}

}  // namespace fendraktest
