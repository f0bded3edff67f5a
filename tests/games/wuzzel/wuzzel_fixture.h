#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "games/wuzzel/level1.h"
#include "games/wuzzel/level2.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "platform/local_store.h"
#include "tests/games/common/flow_module_test.h"

namespace wuzzel_test {

using flow_test::readSourceFile;

// The module as the hub runs it, through the module kit.
class WuzzelTest : public flow_test::FlowModuleTest<> {
  protected:
    WuzzelTest() : FlowModuleTest("Wuzzel") {}

    void load(bool withHost = true) { loadWith({}, withHost); }

    using Screen = common::FlowMain::Screen;

    // Straight onto the play screen of a level (0-based), as a start from the level select does.
    void play(unsigned level) {
        load();
        main->vars().LEVEL = level;
        main->vars().INGAME_FROM = common::GameVariables::FROM_LEVEL_SELECTION;
        main->show(Screen::Game);
        requests.clear();
        log->clear();
    }

    wuzzel::Level1* level1() const { return dynamic_cast<wuzzel::Level1*>(screenArt()); }
    wuzzel::Level2* level2() const { return dynamic_cast<wuzzel::Level2*>(screenArt()); }
    int frameOf(std::string_view path) const {
        auto* c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    // The middle of the part on the stage.
    runtime::Point centre(std::string_view path) const {
        auto* o = part(path);
        if (!o) return {-1, -1};
        auto b = o->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void press(std::string_view path) {
        auto p = centre(path);
        ASSERT_GE(p.x, 0) << "no " << path;
        stage->press(p.x, p.y);
    }
    void release(std::string_view path) {
        auto p = centre(path);
        ASSERT_GE(p.x, 0) << "no " << path;
        stage->release(p.x, p.y);
    }
    void tap(std::string_view path) {
        press(path);
        release(path);
    }
    // One stroke: down on the first part, across, up on the second.
    void drag(std::string_view from, std::string_view to) {
        press(from);
        auto p = centre(to);
        stage->move(p.x, p.y);
        release(to);
    }

    // The one-shot and looped sounds started since the last clear, by the sound manager's own lines.
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (auto& line : log->lines())
            if (line.rfind("instance = ", 0) == 0) out.push_back(line.substr(11));
        return out;
    }
    bool played(std::string_view name) {
        for (auto& s : soundsPlayed())
            if (s == name) return true;
        return false;
    }
    std::string hintShown() const {
        auto* f = dynamic_cast<runtime::TextField*>(part("hint_btn.panel.hint_txt"));
        return f ? f->text() : "<none>";
    }
    double panelX() const {
        auto* p = part("hint_btn.panel");
        return p ? p->x() : -1;
    }
    std::vector<std::string> events() const { return analytics->eventNames(); }
};

}  // namespace wuzzel_test
