/*
 * Assembles, as one string of JSON, a whole library: an object of symbols followed by an object of
 * sounds. text() and button() return placed instances, buttonSymbol() and levelSymbol() return
 * complete name-and-definition pairs, and libraryText() joins the pieces with the commas they
 * leave out. Names go into the string unescaped, so they must hold no quotes or backslashes.
 * Nothing is parsed here, so a wrong comma or bracket shows only when a test loads the result.
 */
#pragma once

#include <string>

#include "games/hobnix/hobnix_art.h"
#include "games/hobnix/level_timelines.h"

// A plain stand-in for the module's library: screens of grey boxes and empty text fields, every level
// timeline a few frames longer than its win frame with hit_mc in the middle of the stage and the teacher
// above it at x 600, every sound a short tone. Only for tests that must not depend on the drawn art.
namespace hobnixtest::placeholder {

// levelSymbol() writes this into the level timelines, so a test that compares positions can use
// the constant instead of repeating the number.
inline constexpr double TEACHER_START_X = 600;

// std::to_string writes a double with six decimals, so 600 becomes 600.000000, which JSON still
// reads as a plain number.
inline std::string num(double v) {
    return std::to_string(v);
}

// The box is written as x, y, width, height. The text itself is left empty, so whatever a test
// reads from the field was put there by the running code.
inline std::string text(const std::string& name, double x, double y, double w = 200, double h = 40) {
    return "{\"text\": \"\", \"name\": \"" + name + "\", \"box\": [" + num(x) + ", " + num(y) + ", " +
           num(w) + ", " + num(h) + "]}";
}

// The label chooses the symbol, not a caption: "play_txt" places Button_play_txt, an empty label
// places Button. buttonSymbol() derives the name by the same rule, so each label used here needs
// its own buttonSymbol() call in libraryText().
inline std::string button(const std::string& name, double x, double y, const std::string& label = "") {
    std::string symbol = label.empty() ? "Button" : "Button_" + label;
    return "{\"use\": \"" + symbol + "\", \"name\": \"" + name + "\", \"x\": " + num(x) +
           ", \"y\": " + num(y) + "}";
}

// With a label, a text field of that name covers the 120 by 60 rectangle, which is what makes a
// path such as play_btn.play_txt resolve.
inline std::string buttonSymbol(const std::string& label) {
    std::string symbol = label.empty() ? "Button" : "Button_" + label;
    std::string out = "\"" + symbol + "\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}";
    if (!label.empty()) out += ", " + text(label, 0, 0, 120, 60);
    return out + "]";
}

// The level is zero-based and indexes WIN_FRAME directly. The ten extra frames keep the win frame
// inside the timeline: a win frame of 100 would give 110 frames.
inline std::string levelSymbol(int level) {
    return "\"LevelUI_" + std::to_string(level) +
           "\": {\"frames\": " + std::to_string(hobnix::WIN_FRAME[level] + 10) +
           ", \"layers\": [[{\"place\": {\"use\": \"Teacher\", \"name\": \"teacher\", \"x\": " +
           num(TEACHER_START_X) +
           ", \"y\": 250}}], [{\"place\": {\"use\": \"Button\", \"name\": \"hit_mc\", \"x\": 580, \"y\": "
           "330}}]]}";
}

// Up to HUDUI each symbol is followed by its comma; HUDUI has none, because the level symbols
// after it bring their own in front. A new symbol therefore belongs before HUDUI, with a trailing
// comma.
inline std::string libraryText() {
    std::string s = "{\"symbols\": {";
    s += buttonSymbol("") + ", " + buttonSymbol("play_txt") + ", " + buttonSymbol("ru_txt") + ", ";
    // The two frames differ only in colour, so a test can tell a button's state by its frame.
    s += "\"LevelButton\": {\"frames\": 2, \"layers\": [[{\"frame\": 1, \"place\": {\"rect\": [0, 0, 100, "
         "100], \"fill\": \"#33aa33\"}}, {\"frame\": 2, \"place\": {\"rect\": [0, 0, 100, 100], \"fill\": "
         "\"#555555\"}}]]}, ";
    s += "\"StartScreenUI\": [" + button("play_btn", 580, 500, "play_txt") + "], ";
    s += "\"SelectionScreenUI\": [" + text("select_txt", 440, 40, 400);
    // Places level_0, level_1 and level_2 at x 300, 550 and 800.
    for (int i = 0; i < 3; ++i)
        s += ", {\"use\": \"LevelButton\", \"name\": \"level_" + std::to_string(i) +
             "\", \"x\": " + num(300 + i * 250) + ", \"y\": 300}";
    s += "], ";
    s += "\"InstructionScreenUI\": [" + text("inst_title_txt", 440, 40, 400) + ", " +
         text("inst_hint", 100, 200) + ", " + text("inst_0", 100, 200, 900) + ", " +
         text("inst_1", 100, 260, 900) + ", " + text("inst_2", 100, 320, 900) + ", " +
         button("start_btn", 580, 560) + "], ";
    // Shared by the win and lose screens. The gap between select_btn, which ends at 620, and
    // moregames_btn at 900 is where the win screen puts next_btn.
    std::string common = text("go_txt", 440, 40, 400) + ", " + button("rateus_btn", 150, 400, "ru_txt") +
                         ", " + button("playagain_btn", 300, 400) + ", " + button("select_btn", 500, 400) +
                         ", " + button("moregames_btn", 900, 400) + ", " + button("ach_btn", 1100, 400);
    s += "\"WinScreenUI\": {\"frames\": 2, \"layers\": [[{\"place\": [" + common + ", " +
         button("next_btn", 700, 400) + "]}]]}, ";
    s += "\"LoseScreenUI\": [" + common + "], ";
    // The circle is placed on frame 2 and frame 6 is blank, so the clip shows nothing on either of
    // its two stops.
    s += "\"TapMc\": {\"frames\": 6, \"stops\": [1, 6], \"layers\": [[{\"frame\": 2, \"place\": {\"circle\": "
         "[0, 0, 20], \"fill\": \"#ffff00\"}}, {\"frame\": 6}]]}, ";
    s += "\"WalkCycle\": {\"frames\": 4, \"layers\": [[{\"place\": {\"rect\": [-5, -5, 10, 10], \"fill\": "
         "\"#000000\"}}]]}, ";
    // Each label is a single frame with a stop. The blank entry on frame 2 ends the WalkCycle, so
    // the child mc exists only under "walk".
    s +=
        "\"Teacher\": {\"frames\": 3, \"labels\": {\"walk\": 1, \"out\": 2, \"stick\": 3}, \"stops\": [1, 2, "
        "3], \"layers\": [[{\"place\": {\"rect\": [-40, -100, 80, 100], \"fill\": \"#aa3366\"}}], "
        "[{\"frame\": 1, \"place\": {\"use\": \"WalkCycle\", \"name\": \"mc\", \"y\": -50}}, {\"frame\": "
        "2}]]}, ";
    s += "\"HintLabel\": [" + text("hint_txt", 0, 0, 120, 40) + "], ";
    s += "\"PanelAnim\": {\"frames\": 5, \"layers\": [[{\"place\": {\"rect\": [0, 0, 10, 10], \"fill\": "
         "\"#ffffff\"}}]]}, ";
    s += "\"HintPanel\": [" + text("hint_txt", 0, 0, 300, 60) +
         ", {\"use\": \"PanelAnim\", \"name\": \"mc\"}], ";
    s += "\"HintButton\": [{\"rect\": [0, 0, 140, 60], \"fill\": \"#ffcc00\"}, {\"use\": \"HintLabel\", "
         "\"name\": \"mc\"}, {\"use\": \"HintPanel\", \"name\": \"panel\", \"x\": 300, \"y\": 70}], ";
    s += "\"HUDUI\": [" + text("time_tf", 560, 10, 160, 50) +
         ", {\"use\": \"HintButton\", \"name\": \"hint_btn\", \"x\": 1120, \"y\": 10}]";
    for (int level = 0; level < 3; ++level) s += ", " + levelSymbol(level);
    s += "}, \"sounds\": {";
    bool first = true;
    // Taking the names from the module's own list means a sound added there gets a tone here
    // without an edit.
    for (auto name : hobnix::soundNames()) {
        bool music = name == "Intro_snd" || name == "BGSound";
        s += std::string(first ? "" : ", ") + "\"" + std::string(name) +
             "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": " +
             (music ? "2000" : "300") + "}]}";
        first = false;
    }
    return s + "}}";
}

}  // namespace hobnixtest::placeholder
