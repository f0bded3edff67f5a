/*
 * Builds one JSON string that describes a whole symbol library and its sounds. libraryText drives
 * the work: it joins the shared screens, the two level symbols, a clip for each prank and the
 * sound table, taking fragments from the smaller helpers. A helper returns its fragment without a
 * trailing comma, so whoever joins the fragments adds the separators. Placements point to symbols
 * by name through "use", so a symbol's key and its uses must be spelled alike.
 */
#pragma once

#include <algorithm>
#include <string>

#include "games/snorvel/prank_tables.h"
#include "games/snorvel/snorvel_art.h"

// A plain stand-in for the module's library, built from the code's own tables: every object is a grey box
// at its own place on the stage, every prank clip just long enough to reach its last stop, every sound a
// short tone (music a little longer). Only for tests that must not depend on the drawn art.
namespace snorvel_placeholder {

// The Box symbol is a 10 by 10 square, so the wanted size divided by 10 is the scale: the default
// 80 by 60 becomes scaleX 8 and scaleY 6. The name goes into the JSON unescaped and must hold no
// quotes or backslashes.
inline std::string box(const std::string& name, double x, double y, double w = 80, double h = 60) {
    return "{\"use\": \"Box\", \"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + ", \"scaleX\": " + std::to_string(w / 10) +
           ", \"scaleY\": " + std::to_string(h / 10) + "}";
}

// The field starts empty, so whatever a test reads from it later was put there by the running
// code. The box lists x, y, width and height.
inline std::string text(const std::string& name, double x, double y, double w = 200, double h = 40) {
    return "{\"text\": \"\", \"name\": \"" + name + "\", \"box\": [" + std::to_string(x) + ", " +
           std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

// A button: a clip with a box and an optional label text field.
inline std::string button(const std::string& name, double x, double y, const std::string& label = "") {
    // Must give the same name as buttonSymbol does for the same label: "play_txt" becomes
    // "Button_play_txt", an empty label plain "Button".
    std::string symbol = label.empty() ? "Button" : "Button_" + label;
    return "{\"use\": \"" + symbol + "\", \"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + "}";
}

// The definition that a placement by button refers to. The label is the instance name of the text
// field inside, not a caption: with "play_txt" the button gets a child of that name, with an empty
// label it has only the rectangle.
inline std::string buttonSymbol(const std::string& label) {
    std::string symbol = label.empty() ? "Button" : "Button_" + label;
    std::string out = "\"" + symbol + "\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}";
    if (!label.empty()) out += ", " + text(label, 0, 0, 120, 60);
    return out + "]";
}

inline std::string levelSymbol(int index) {
    auto pranks = snorvel::pranksOf(index);
    std::string objects;
    int i = 0;
    // Names fill a grid of five columns, 220 apart, with rows 140 apart. Object number 7, counted
    // from 0, stands in column 2 of row 1, at x = 140 + 440 = 580 and y = 80 + 140 = 220.
    for (auto& p : pranks)
        for (auto name : {p.firstTap, p.secondTap, p.hideOnFirstTap}) {
            // A row may leave some of its three names empty; skipping before the counter moves
            // keeps the grid without gaps.
            if (name.empty()) continue;
            if (!objects.empty()) objects += ", ";
            objects += box(std::string(name), 140 + (i % 5) * 220, 80 + (i / 5) * 140);
            ++i;
        }
    // Level0 has no labels of its own; Level1 has "event1" to "event5".
    std::string labels =
        index == 0
            ? ""
            : ", \"labels\": {\"event1\": 1, \"event2\": 2, \"event3\": 3, \"event4\": 4, \"event5\": 5}";
    return "\"Level" + std::to_string(index) + "\": {\"frames\": 5" + labels +
           ", \"layers\": [{\"name\": \"scene\", \"keys\": [{\"place\": [" + objects +
           "]}]}, {\"name\": \"hud\", \"keys\": [{\"place\": [{\"use\": \"Holder\", \"name\": "
           "\"container\"}, "
           "{\"use\": \"Clock\", \"name\": \"a_mc\", \"x\": 1100, \"y\": 20}, "
           "{\"use\": \"HintButton\", \"name\": \"hint_btn\", \"x\": 1100, \"y\": 620}, "
           "{\"use\": \"FX_1\", \"name\": \"effect_mc\", \"noInput\": true}]}]}]}";
}

// Frames enough for the last sound and stop; the arm label a little before the last stop, the play label
// two after it, the start label on frame 2, the end label after the last sound.
inline std::string prankSymbol(const common::PrankClipDef& clip, const common::PrankRow& row) {
    int last = clip.lastStop();
    for (auto& s : clip.sounds) last = std::max(last, s.frame);
    // Jump targets count too, as a jump needs its frame to exist. With a last stop on 40, a sound
    // on 50 and a jump to 30, last is 50, the clip has 55 frames and the end label stands on 52.
    for (auto& j : clip.jumps) last = std::max(last, j.to);
    int frames = last + 5;
    int rest = std::max(clip.restFrame(), clip.lastStop());
    // The end label is written for every clip, so the optional labels after it can each begin with
    // a comma.
    std::string labels = "\"" + std::string(clip.endLabel) + "\": " + std::to_string(last + 2);
    if (!row.playFromLabel.empty())
        labels += ", \"" + std::string(row.playFromLabel) + "\": " + std::to_string(rest + 2);
    // The clamp keeps the label on a real frame in short clips: a rest on 40 puts it on 35, a rest
    // on 3 would give -2 and puts it on 1.
    if (!row.armLabel.empty())
        labels += ", \"" + std::string(row.armLabel) + "\": " + std::to_string(std::max(1, rest - 5));
    if (!row.startLabel.empty()) labels += ", \"" + std::string(row.startLabel) + "\": 2";
    return "\"" + std::string(clip.name) + "\": {\"frames\": " + std::to_string(frames) + ", \"labels\": {" +
           labels +
           "}, \"layers\": [[{\"place\": {\"rect\": [0, 0, 10, 10], \"fill\": \"#cc3333\", \"noInput\": "
           "true}}]]}";
}

// Each piece up to the level symbols ends with a comma and a space; the prank clips after them
// bring their comma in front, so the last symbol leaves none behind.
inline std::string libraryText() {
    std::string s = "{\"symbols\": {";
    s += "\"Box\": [{\"rect\": [0, 0, 10, 10], \"fill\": \"#888888\"}], ";
    s += "\"Holder\": [], ";
    // One definition for each label that the screens below pass to button. A new label needs its
    // own buttonSymbol here, or its placements name a symbol that does not exist.
    s += buttonSymbol("") + ", " + buttonSymbol("play_txt") + ", " + buttonSymbol("ru_txt") + ", ";
    s += "\"LevelButton\": {\"frames\": 2, \"layers\": [[{\"frame\": 1, \"place\": {\"rect\": [0, 0, 120, "
         "120], "
         "\"fill\": \"#33aa33\"}}, {\"frame\": 2, \"place\": {\"rect\": [0, 0, 120, 120], \"fill\": "
         "\"#555555\"}}]]}, ";
    s += "\"StartScreenUI\": [" + button("play_btn", 580, 500, "play_txt") + "], ";
    s += "\"SelectionScreenUI\": [" + text("select_txt", 440, 40, 400) +
         ", {\"use\": \"LevelButton\", \"name\": \"level_0\", \"x\": 400, \"y\": 300}, {\"use\": "
         "\"LevelButton\", \"name\": \"level_1\", \"x\": 700, \"y\": 300}], ";
    s += "\"InstructionScreenUI\": [" + text("inst_title_txt", 440, 40, 400) + ", " +
         text("inst_hint", 100, 200) + ", " + text("inst_0", 100, 200, 900) + ", " +
         text("inst_1", 100, 260, 900) + ", " + text("inst_2", 100, 320, 900) + ", " +
         button("start_btn", 580, 560) + "], ";
    // Both end screens share one layout; next_btn is placed on the win screen only.
    for (const char* screen : {"WinScreenUI", "LoseScreenUI"}) {
        // The conversion to std::string compares the characters; two const char pointers would be
        // compared by address.
        bool win = std::string(screen) == "WinScreenUI";
        s += "\"" + std::string(screen) + "\": {\"frames\": 2, \"layers\": [[{\"place\": [" +
             text("go_txt", 440, 40, 400) + ", " + button("rateus_btn", 100, 400, "ru_txt") + ", " +
             button("playagain_btn", 300, 400) + ", " + button("select_btn", 500, 400) + ", " +
             (win ? button("next_btn", 700, 400) + ", " : std::string()) + button("moregames_btn", 900, 400) +
             ", " + button("ach_btn", 1100, 400) + "]}]]}, ";
    }
    s += "\"Clock\": [" + text("timer_txt", 0, 0, 120, 40) + "], ";
    s += "\"HintLabel\": [" + text("hint_txt", 0, 0, 120, 40) + "], ";
    s += "\"PanelAnim\": {\"frames\": 5, \"layers\": [[{\"place\": {\"rect\": [0, 0, 10, 10], \"fill\": "
         "\"#ffffff\"}}]]}, ";
    // A stop on each of the ten frames holds the panel wherever it is sent, while the PanelAnim
    // inside it has no stops.
    s += "\"HintPanel\": {\"frames\": 10, \"stops\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], \"layers\": "
         "[[{\"place\": [" +
         text("hint_txt", 0, 0, 300, 60) + ", {\"use\": \"PanelAnim\", \"name\": \"mc\"}]}]]}, ";
    s += "\"HintButton\": [{\"rect\": [0, 0, 140, 60], \"fill\": \"#ffcc00\"}, {\"use\": \"HintLabel\", "
         "\"name\": \"mc\"}, {\"use\": \"HintPanel\", \"name\": \"panel\", \"x\": 300, \"y\": -100}], ";
    // Frame 1 has no key and the key on frame 6 places nothing, so the circle belongs to frames 2
    // to 5 and the clip stops without it at either end.
    s += "\"FX_1\": {\"frames\": 6, \"stops\": [1, 6], \"layers\": [[{\"frame\": 2, \"place\": {\"circle\": "
         "[0, "
         "0, 20], \"fill\": \"#ffff00\"}}, {\"frame\": 6}]]}, ";
    s += levelSymbol(0) + ", " + levelSymbol(1);
    // Clip k of a level is paired with row k of pranksOf, so both tables must keep the same order
    // and hold at least five entries for each level.
    for (int level = 0; level < 2; ++level)
        for (int k = 0; k < 5; ++k)
            s += ", " + prankSymbol(snorvel::PRANK_CLIPS[level][k], snorvel::pranksOf(level)[k]);
    s += "}, \"sounds\": {";
    bool first = true;
    for (auto name : snorvel::soundNames()) {
        // These three names get 2000 ms, all others 300 ms.
        bool music = name == "IntroSound" || name == "snd_0" || name == "snd_1";
        s += std::string(first ? "" : ", ") + "\"" + std::string(name) +
             "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": " +
             (music ? "2000" : "300") + "}]}";
        first = false;
    }
    // Closes the sound table and the outer object; the symbols were closed before the sounds
    // began.
    return s + "}}";
}

}  // namespace snorvel_placeholder
