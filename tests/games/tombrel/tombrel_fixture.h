#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/common/flow_screens.h"
#include "games/tombrel/event_tables.h"
#include "games/tombrel/game_screen.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "platform/local_store.h"
#include "platform/services.h"
#include "tests/games/common/flow_module_test.h"

namespace tombrel_test {

using flow_test::readSourceFile;

// The module as the hub runs it, through the module kit.
class TombrelTest : public flow_test::FlowModuleTest<> {
  protected:
    TombrelTest() : FlowModuleTest("Tombrel") {}

    void load(bool withHost = true) { loadWith({}, withHost); }

    tombrel::GameScreen* game() const { return screenIs<tombrel::GameScreen>(); }
    // The shown screen's art; on the play screen, the scene.
    runtime::DisplayObjectContainer* screenArt() const override {
        if (auto* g = game()) return g->levelUI();
        auto screen = main ? main->currentScreen() : nullptr;
        if (!screen || screen->numChildren() == 0) return nullptr;
        return dynamic_cast<runtime::DisplayObjectContainer*>(screen->getChildAt(screen->numChildren() - 1));
    }
    std::string hudText(std::string_view path) const {
        auto* hud = game() ? game()->hud() : nullptr;
        auto* field = hud ? dynamic_cast<runtime::TextField*>(hud->findByPath(path)) : nullptr;
        return field ? field->text() : "<no field " + std::string(path) + ">";
    }
    runtime::DisplayObject* hudPart(std::string_view path) const {
        auto* hud = game() ? game()->hud() : nullptr;
        return hud ? hud->findByPath(path) : nullptr;
    }

    // The middle of the object, through the stage's hit testing.
    runtime::Point middleOf(const runtime::DisplayObject& o) const {
        auto b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(std::string_view path) {
        auto* o = part(path);
        ASSERT_NE(o, nullptr) << "no " << path;
        auto p = middleOf(*o);
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    void tapHint() {
        auto* o = hudPart("hint_btn.mc");
        ASSERT_NE(o, nullptr);
        auto p = middleOf(*o);
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }
    // A finger going down on the middle of the scene's object (the play screen reacts to the press), then
    // up again a moment later.
    void press(std::string_view name) {
        auto* o = part(name);
        ASSERT_NE(o, nullptr) << "no " << name << " on the scene's frame";
        auto p = middleOf(*o);
        auto* hit = stage->hitTarget(p.x, p.y);
        auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o);
        ASSERT_TRUE(hit == o || (c && hit && c->contains(hit)))
            << name << " at " << p.x << "," << p.y << " is covered by " << (hit ? hit->path() : "nothing");
        stage->press(p.x, p.y);
        stage->release(p.x, p.y);
    }

    const tombrel::EventPair& pair(int prank) const {
        return tombrel::eventsOf(main->vars().LEVEL)[static_cast<std::size_t>(prank)];
    }
    // 0-based number of the prank under way.
    int prankUnderWay() const { return game()->levelUI()->eventID - 1; }
    // Which object of the prank under way takes the next press: 0 the first, 1 the second, 2 neither
    // (both were pressed); -1 when both would.
    int armedObject() const {
        auto* scene = game()->levelUI();
        const auto& p = pair(prankUnderWay());
        bool first = scene->armed(p.first);
        bool second = scene->armed(p.second);
        if (first && second) return -1;
        return first ? 0 : second ? 1 : 2;
    }
    // Frames until the shown prank ends (the play screen moves on or leaves); false when it never does.
    bool playToEnd(int maxFrames = 500) {
        auto* g = game();
        int before = g ? g->levelUI()->eventID : -1;
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            if (game() != g || g->levelUI()->eventID != before) return true;
        }
        return false;
    }
    // The shown level's pranks in hint order at a steady pace; stops before the last second press when
    // holdLast is set.
    void playLevel(bool holdLast = false) {
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("prank " + std::to_string(k + 1));
            ASSERT_NE(game(), nullptr);
            ASSERT_EQ(prankUnderWay(), k);
            frames(12);
            press(pair(k).first);
            frames(6);
            if (holdLast && k == 4) return;
            press(pair(k).second);
            ASSERT_TRUE(playToEnd()) << "prank " << k + 1 << " did not end";
        }
    }
};

}  // namespace tombrel_test
