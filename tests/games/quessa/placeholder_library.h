/*
 * Builds a whole library as JSON text by joining strings. The small helpers return one element or
 * one named symbol without a separator, and libraryText() puts them under "symbols" and then adds
 * a tone for each name under "sounds". Level lengths, registration points and sound names are read
 * from the game's tables at each call, so a change there carries over. Nothing is escaped, so
 * names and labels have to be free of quotes and backslashes.
 */
#pragma once

#include <string>

#include "games/quessa/game_constants.h"
#include "games/quessa/level_timelines.h"
#include "games/quessa/quessa_art.h"

// A plain stand-in for the module's library, built from the code's own tables: screens of grey boxes and
// empty text fields, every level timeline exactly as long as its last frame with continue_btn in the middle
// of the stage, every sound a short tone (music a little longer). Only for tests that must not depend on the
// drawn art.
namespace quessatest::placeholder {

// to_string writes six decimals, so 580 becomes 580.000000, which JSON accepts as a number.
inline std::string num(double v) {
    return std::to_string(v);
}

// The content is left empty on purpose: a text that a test reads from such a field was put there
// by code.
inline std::string text(const std::string& name, double x, double y, double w = 200, double h = 40) {
    return "{\"text\": \"\", \"name\": \"" + name + "\", \"box\": [" + num(x) + ", " + num(y) + ", " +
           num(w) + ", " + num(h) + "]}";
}

// The label selects the symbol: "play_txt" refers to Button_play_txt, which libraryText() must
// also define through buttonSymbol() with the same label. No label means the plain Button.
inline std::string button(const std::string& name, double x, double y, const std::string& label = "") {
    std::string symbol = label.empty() ? "Button" : "Button_" + label;
    return "{\"use\": \"" + symbol + "\", \"name\": \"" + name + "\", \"x\": " + num(x) +
           ", \"y\": " + num(y) + "}";
}

// Follows the same naming rule as button(), so the two must change together. The label is also the
// name of the text field inside, which makes paths such as play_btn.play_txt work.
inline std::string buttonSymbol(const std::string& label) {
    std::string symbol = label.empty() ? "Button" : "Button_" + label;
    std::string out = "\"" + symbol + "\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}";
    if (!label.empty()) out += ", " + text(label, 0, 0, 120, 60);
    return out + "]";
}

// continue_btn sits in the middle of the stage whatever the level's registration point.
inline std::string levelSymbol(int level) {
    // The point is subtracted because the position is local to the clip: with x 100 the button
    // gets 480 and shows at 580. Button is 120 by 60, so 580, 330 puts its centre on 640, 360. The
    // level indexes the table unchecked; the callers here pass 0 to 6.
    const auto& at = quessa::GameConstants::UI_REG_POINTS[static_cast<std::size_t>(level)];
    return "\"LevelUI_" + std::to_string(level) +
           "\": {\"frames\": " + std::to_string(quessa::lastFrameOf(level)) +
           ", \"layers\": [[{\"place\": {\"use\": \"Button\", \"name\": \"continue_btn\", \"x\": " +
           num(580 - at.x) + ", \"y\": " + num(330 - at.y) + "}}]]}";
}

inline std::string libraryText() {
    std::string s = "{\"symbols\": {";
    s += buttonSymbol("") + ", " + buttonSymbol("play_txt") + ", " + buttonSymbol("ru_txt") + ", ";
    // Both frames hold the same square in different colours. The flow tests read the frame number:
    // 1 is a playable level, 2 a locked one.
    s += "\"LevelButton\": {\"frames\": 2, \"layers\": [[{\"frame\": 1, \"place\": {\"rect\": [0, 0, 100, "
         "100], "
         "\"fill\": \"#33aa33\"}}, {\"frame\": 2, \"place\": {\"rect\": [0, 0, 100, 100], \"fill\": "
         "\"#555555\"}}]]}, ";
    s += "\"StartScreenUI\": [" + button("play_btn", 580, 500, "play_txt") + "], ";
    s += "\"SelectionScreenUI\": [" + text("select_txt", 440, 40, 400);
    for (int i = 0; i < 7; ++i)
        s += ", {\"use\": \"LevelButton\", \"name\": \"level_" + std::to_string(i) +
             "\", \"x\": " + num(150 + i * 150) + ", \"y\": 300}";
    s += "], ";
    s += "\"InstructionScreenUI\": [" + text("inst_title_txt", 440, 40, 400) + ", " +
         text("inst_hint", 100, 200) + ", " + text("inst_0", 100, 200, 900) + ", " +
         text("inst_1", 100, 260, 900) + ", " + text("inst_2", 100, 320, 900) + ", " +
         button("start_btn", 580, 560) + "], ";
    // Shared by the win and lose screens. The gaps at x 300 and 700 are wide enough for the 120
    // wide buttons added below, so no two buttons overlap and a tap meets just one.
    std::string common = text("go_txt", 440, 40, 400) + ", " + button("rateus_btn", 150, 400, "ru_txt") +
                         ", " + button("levelSelect_btn", 500, 400) + ", " +
                         button("moregames_btn", 900, 400) + ", " + button("ach_btn", 1100, 400);
    // One layer content serves both frames, so the frames differ by number alone; the second is
    // the one shown after the last level.
    s += "\"WinScreenUI\": {\"frames\": 2, \"layers\": [[{\"place\": [" + common + ", " +
         button("playagain_btn", 300, 400) + ", " + button("nextLevel_btn", 700, 400) + "]}]]}, ";
    s += "\"LoseScreenUI\": [" + common + ", " + button("tryAgain_btn", 300, 400) + "], ";
    s += "\"BgGlobal\": [{\"rect\": [0, 0, 1280, 720], \"fill\": \"#eeeeee\", \"noInput\": true}], ";
    // Frame 1 is a stop with nothing placed on it, so the clip rests unseen until it is played.
    s += "\"TapMc\": {\"frames\": 6, \"stops\": [1, 6], \"layers\": [[{\"frame\": 2, \"place\": {\"circle\": "
         "[0, "
         "0, 20], \"fill\": \"#ffff00\"}}, {\"frame\": 6}]]}, ";
    s += "\"HintLabel\": [" + text("hint_txt", 0, 0, 120, 40) + "], ";
    s += "\"PanelAnim\": {\"frames\": 5, \"layers\": [[{\"place\": {\"rect\": [0, 0, 10, 10], \"fill\": "
         "\"#ffffff\"}}]]}, ";
    s += "\"HintPanel\": [" + text("hint_txt", 0, 0, 300, 60) +
         ", {\"use\": \"PanelAnim\", \"name\": \"mc\"}], ";
    s += "\"HintButton\": [{\"rect\": [0, 0, 140, 60], \"fill\": \"#ffcc00\"}, {\"use\": \"HintLabel\", "
         "\"name\": \"mc\"}, {\"use\": \"HintPanel\", \"name\": \"panel\", \"x\": 300, \"y\": 70}], ";
    s += "\"HUDUI\": [" + text("time_tf", 560, 10, 160, 50) +
         ", {\"use\": \"HintButton\", \"name\": \"hint_btn\", \"x\": 1120, \"y\": 10}]";
    // The HUDUI entry above ends without a comma, so each level symbol brings its own in front.
    for (int level = 0; level < 7; ++level) s += ", " + levelSymbol(level);
    s += "}, \"sounds\": {";
    bool first = true;
    for (auto name : quessa::soundNames()) {
        // Music is told by name: "snd_0" matches the four-letter prefix and lasts 2000 ms, while a
        // name without it, other than Intro_snd, gets 300 ms. substr is fine with names shorter
        // than four letters.
        bool music = name == "Intro_snd" || name.substr(0, 4) == "snd_";
        s += std::string(first ? "" : ", ") + "\"" + std::string(name) +
             "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": " +
             (music ? "2000" : "300") + "}]}";
        first = false;
    }
    return s + "}}";
}

}  // namespace quessatest::placeholder
