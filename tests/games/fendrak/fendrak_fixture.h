/*
 * Builds a small art library as JSON text and provides the test fixture that loads the Fendrak
 * module on it. load first registers a factory that makes the module's document, then loads the
 * library, so the factory is in place when the module is built. A test may pass its own library
 * text and its own level binder; a null binder keeps the level classes the module itself bound.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/common/flow_screens.h"
#include "games/fendrak/fendrak_module.h"
#include "kit/utils/sound_manager.h"
#include "runtime/library/library.h"
#include "tests/games/common/flow_module_test.h"

namespace fendraktest {

using flow_test::readSourceFile;

// Plain screens of boxes and empty fields, levels that are bare clips, every sound a short tone. For the
// flow's tests, which must not depend on the drawn art.
namespace placeholder {

inline std::string text(const std::string& name, int x, int y, int w = 200, int h = 40) {
    return "{\"text\": \"\", \"name\": \"" + name + "\", \"box\": [" + std::to_string(x) + ", " +
           std::to_string(y) + ", " + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
inline std::string button(const std::string& name, int x, int y, const std::string& symbol = "Button") {
    return "{\"use\": \"" + symbol + "\", \"name\": \"" + name + "\", \"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + "}";
}
// The result is one object holding a symbols map and then a sounds map. The level and stage tests
// cut and insert at exact pieces of this text, so the order of the two maps and the spacing at
// their joint must stay as they are.
inline std::string libraryText() {
    std::string s = "{\"symbols\": {";
    s += "\"Button\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}], ";
    s += "\"Button_play_txt\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}, " +
         text("play_txt", 0, 0, 120, 60) + "], ";
    s += "\"Button_ru_txt\": [{\"rect\": [0, 0, 120, 60], \"fill\": \"#3366cc\"}, " +
         text("ru_txt", 0, 0, 120, 60) + "], ";
    // Two frames, so that a test can read from the current frame whether a level is open (1) or
    // locked (2).
    s += "\"LevelButton\": {\"frames\": 2, \"layers\": [[{\"frame\": 1, \"place\": {\"rect\": [0, 0, 100, "
         "100], \"fill\": \"#33aa33\"}}, {\"frame\": 2, \"place\": {\"rect\": [0, 0, 100, 100], \"fill\": "
         "\"#555555\"}}]]}, ";
    s += "\"StartScreenUI\": [" + button("play_btn", 580, 500, "Button_play_txt") + "], ";
    s += "\"SelectionScreenUI\": [" + text("select_txt", 440, 40, 400);
    for (int i = 0; i < 3; ++i)
        s += ", " + button("level_" + std::to_string(i), 200 + i * 300, 300, "LevelButton");
    s += "], ";
    s += "\"InstructionScreenUI\": [" + text("inst_title_txt", 440, 40, 400) + ", " +
         text("inst_hint", 100, 200) + ", " + text("inst_0", 100, 200, 900) + ", " +
         text("inst_1", 100, 260, 900) + ", " + text("inst_2", 100, 320, 900) + ", " +
         button("start_btn", 580, 560) + "], ";
    // Shared by the win and lose screens; next_btn is added to the win screen alone.
    std::string common = text("go_txt", 440, 40, 400) + ", " +
                         button("rateus_btn", 150, 400, "Button_ru_txt") + ", " +
                         button("playagain_btn", 300, 400) + ", " + button("select_btn", 500, 400) + ", " +
                         button("moregames_btn", 900, 400) + ", " + button("ach_btn", 1100, 400);
    s += "\"WinScreenUI\": {\"frames\": 2, \"layers\": [[{\"place\": [" + common + ", " +
         button("next_btn", 700, 400) + "]}]]}, ";
    s += "\"LoseScreenUI\": [" + common + "]";
    // The levels come last among the symbols, so one cut from Level0 to the end of the map removes
    // them together.
    for (int level = 0; level < 3; ++level)
        s += ", \"Level" + std::to_string(level) +
             "\": [{\"rect\": [0, 0, 1280, 720], \"fill\": \"#eeeeee\"}]";
    s += "}, \"sounds\": {";
    bool first = true;
    for (const char* name : {"IntroSound", "LevelSnd_0", "LevelSnd_1", "LevelSnd_2", "tap_snd", "Laugh"}) {
        s += std::string(first ? "" : ", ") + "\"" + name +
             "\": {\"parts\": [{\"kind\": \"tone\", \"pitch\": 440, \"durationMs\": 300}]}";
        first = false;
    }
    // The last two characters close sounds and the whole object, so new sounds can be inserted at
    // size() - 2.
    return s + "}}";
}

}  // namespace placeholder

// The module as the hub runs it, through the module kit.
class FendrakTest : public flow_test::FlowModuleTest<> {
  protected:
    FendrakTest() : FlowModuleTest("Fendrak") {}

    // Loads the module afresh on the library text. bindLevels lets a test put its own stand-ins in place
    // of the levels.
    void load(bool withHost = true, const std::string& libraryText = placeholder::libraryText(),
              std::function<void(runtime::Library&)> bindLevels = standInLevels) {
        // The binder is captured by value, so the factory doesn't depend on the life of load's
        // argument. It runs after createModule so that its bindings replace the module's own.
        moduleKit.useFactory([bindLevels](runtime::Library& library) {
            auto document = fendrak::createModule(library);
            if (bindLevels) bindLevels(library);
            return document;
        });
        loadWith(libraryText, withHost);
    }
    // Bare clips in place of the levels: a test ends them by dispatching their events.
    static void standInLevels(runtime::Library& library) {
        for (int level = 0; level < 3; ++level)
            library.classes().bind<runtime::MovieClip>("Level" + std::to_string(level));
    }

    // Null while another screen is shown.
    common::GameScreen* game() const { return screenIs<common::GameScreen>(); }
    runtime::MovieClip* screenArt() const override {
        return dynamic_cast<runtime::MovieClip*>(FlowModuleTest::screenArt());
    }
};

}  // namespace fendraktest
