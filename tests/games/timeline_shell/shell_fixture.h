#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/kelbrin/kelbrin_settings.h"
#include "games/module/game_module.h"
#include "games/plimbo/plimbo_settings.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/game_obj.h"
#include "games/timeline_shell/game_timeline.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"
#include "kit/utils/sound_manager.h"
#include "platform/store_space.h"
#include "platform/value.h"
#include "platform/xml_document.h"
#include "runtime/core/clock.h"
#include "runtime/library/library.h"
#include "runtime/text/text_field.h"
#include "tests/games/timeline_shell/shell_module_test.h"
#include "tests/platform/platform_test_support.h"

namespace shell_test {

// The shell as the two games set it up.
inline const timeline_shell::ShellConfig& PLIMBO = plimbo::SHELL;
inline const timeline_shell::ShellConfig& KELBRIN = kelbrin::SHELL;

using timeline_shell::DocumentClass;
using timeline_shell::GameObj;
using timeline_shell::ShellConfig;

// Everything the module does that the outside sees, in one order: stage requests, achievements handed to
// the host, analytics events and the game timeline's frames.
using Trace = std::vector<std::string>;

// A game timeline as small as the shell needs: its frames record what started them.
class TestGame : public timeline_shell::GameTimeline {
  public:
    explicit TestGame(Trace& trace) : _trace(&trace) {
        addFrameScript(1, [this] {
            titleText = DocumentClass::levelText('A');
            titleHints = DocumentClass::hints.size();
        });
        addFrameScript(2, [this] {
            std::string from = DocumentClass::cameFrom ? " from " + *DocumentClass::cameFrom : "";
            _trace->push_back("game " + std::to_string(level) + from);
        });
        addFrameScript(5, [this] { _trace->push_back("instruction"); });
    }
    std::string titleText;
    std::size_t titleHints = 0;

  private:
    Trace* _trace;
};

// The frames the shell moves the game timeline to; every one stops.
inline constexpr const char* TEST_GAME = R"({
  "frames": 5, "labels": {"game": 2, "next": 3, "gameOver": 4, "instruction": 5}, "stops": [1, 2, 3, 4, 5],
  "layers": [[{"place": {"rect": [0, 0, 1280, 720], "fill": "#336699"}}]]
})";

inline std::string readFile(const std::filesystem::path& path) {
    return platform_test::TempDir::readFile(path);
}

inline std::string moduleName(const ShellConfig& config) {
    return &config == &PLIMBO ? "Plimbo" : "Kelbrin";
}

// The module's shell art, included from assets/ as the shipped library includes it, with the test game
// timeline and a game sound beside it.
inline std::string libraryText(const ShellConfig& config) {
    return R"({"include": ["timeline_shell/)" + moduleName(config) + R"(_shell.json"],
               "symbols": {"mc_game_1": )" +
           TEST_GAME + R"(},
               "sounds": {"GameSound": {"parts": [{"kind": "tone", "pitch": "A4", "durationMs": 5000}]}}})";
}

// The shell of either module with the test game timeline in it, loaded through the module kit as the hub
// loads a module. Both modules share the kit's folders, so their stores lie side by side.
class ShellFixture : public ShellModuleTest<TestGame> {
  protected:
    ShellFixture() : ShellModuleTest("Plimbo") {}

    // Loads the module afresh; with host, the hub's part of a finished load runs before the shell's.
    // created, when set, sees the document as the module's factory made it, before the loader's handling.
    DocumentClass& load(const ShellConfig& config, bool withHost = true) {
        unload();
        if (module != &config) moduleKit.useModule(moduleName(config));
        module = &config;
        moduleKit.useLibrary(libraryText(config));
        moduleKit.useFactory(
            [this, &config](runtime::Library& library) -> std::shared_ptr<runtime::DisplayObject> {
                library.classes().bind("mc_game_1", [this] { return std::make_shared<TestGame>(trace); });
                auto made = timeline_shell::createDocument(library, config);
                if (made && created) created(*made);
                return made;
            });
        host.hints = {"Prankster + Fuel Can", "Prankster + Girl"};
        auto doc = platform::XmlDocument::fromBytes(
            R"(<Record><Row A="PLAY" B="CHOOSE A LEVEL" D="LEVEL COMPLETE" E="Rate&#xD;Us!" F="GAME OVER"/></Record>)",
            "texts.xml");
        host.texts = doc ? doc->root() : platform::XmlElement();
        ShellModuleTest::load(withHost);
        return *document;
    }

    // What the game timeline does when its last prank ends, or when its clock has run out and the delay
    // is over.
    void win(int level) {
        game()->gotoAndStop("next");
        document->doLevelWin(0, level);
    }
    void lose(int level) {
        game()->gotoAndStop("gameOver");
        document->doGameOver("gameOver", level <= 2, 3, level);
        frames(72);
    }

    void tap(runtime::DisplayObject* object) { ASSERT_TRUE(moduleKit.tap(object)); }
    void tap(runtime::DisplayObjectContainer* overlay, std::string_view button) {
        ASSERT_NE(overlay, nullptr);
        tap(overlay->findByPath(button));
    }
    std::string text(runtime::DisplayObjectContainer* in, std::string_view path) const {
        auto* field = in ? dynamic_cast<runtime::TextField*>(in->findByPath(path)) : nullptr;
        return field ? field->text() : "<none>";
    }

    std::filesystem::path storeFile() const { return storeFile(*module); }
    std::filesystem::path storeFile(const ShellConfig& config) const {
        return platform::StoreSpace::folderOf(moduleName(config)) / (std::string(config.storeName) + ".json");
    }
    platform::Value storedData() const {
        auto v = platform::Value::parse(readFile(storeFile()));
        return v ? *v : platform::Value();
    }
    void writeStore(const ShellConfig& config, std::string_view json) const {
        std::filesystem::create_directories(storeFile(config).parent_path());
        std::ofstream(storeFile(config), std::ios::binary) << json;
    }
    Trace takeTrace() { return std::exchange(trace, {}); }

    const ShellConfig* module = nullptr;
    std::function<void(DocumentClass&)> created;
};

}  // namespace shell_test
