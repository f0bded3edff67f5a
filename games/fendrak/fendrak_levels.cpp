/*
 * Builds the definitions the common go-button level runs on: levelDef() picks one level's prank,
 * step, script and call tables, and goDef() gives the button and clock rules shared by the three
 * levels. createModule() passes both to levels 0 and 1, and Level2's constructor passes them on
 * for level 2.
 */
#include "games/fendrak/fendrak_levels.h"

#include "games/fendrak/prank_tables.h"
#include "games/fendrak/stage_tables.h"

namespace fendrak {

common::PrankLevelDef levelDef(int level) {
    // Level 1 starts at panel frame 1 * 5 + 1 = 6, one above its first row's hintIndex of 5.
    common::PrankLevelDef def = {.timeSeconds = 240,
                                 .firstPanelFrame = level * 5 + 1,
                                 .showsTapEffect = true,
                                 .panelSteps = common::PanelSteps::FramesBeforeClose,
                                 .tapSound = "tap_snd"};
    switch (level) {
        case 0:
            def.pranks = LEVEL0_PRANKS;
            def.startSteps = steps::L0_START;
            def.tapSteps = steps::L0_TAP;
            break;
        case 1:
            def.pranks = LEVEL1_PRANKS;
            def.startSteps = steps::L1_START;
            def.levelScripts = LEVEL1_SCRIPTS;
            def.calls = LEVEL1_CALLS;
            break;
        default:
            def.pranks = LEVEL2_PRANKS;
            def.startSteps = stage::START;
            def.levelScripts = LEVEL2_SCRIPTS;
            def.calls = LEVEL2_CALLS;
            break;
    }
    return def;
}

common::GoButtonDef goDef() {
    return {.showsClockAtStart = true,
            .timeOutClock = "0",
            .inputEndsAtTimeOut = false,
            .hidesHintAtEnd = false,
            .lostEvent = LEVEL_LOSE};
}

}  // namespace fendrak
