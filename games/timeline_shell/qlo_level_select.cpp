/*
 * Turns the unlock flags in GameObj into level buttons and hands the chosen level to the document.
 * Reaching the stage triggers start, which sets up music, title and buttons. onLevel reads the
 * level number back out of the tapped button's name, so the two must agree on the name pattern.
 */
#include "games/timeline_shell/qlo_level_select.h"

#include <charconv>
#include <string>

#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/game_obj.h"
#include "runtime/core/log.h"

namespace timeline_shell {

QLOLevelSelect::QLOLevelSelect(const ShellConfig& config) : ShellOverlay(config) {
    setName(SYMBOL);
    addEventListener(runtime::Event::ADDED_TO_STAGE, runtime::listen(this, &QLOLevelSelect::start));
}

void QLOLevelSelect::start() {
    // Being added to the stage again must not wire the buttons a second time.
    if (_started) return;
    _started = true;
    playMusic();
    std::string title = DocumentClass::levelText('B');
    setText("select_txt", DocumentClass::texts ? title : std::string(FALLBACK_TITLE));

    // One button per level of the module, whatever length the stored array had.
    const ShellConfig& c = config();
    for (int i = 0; i < c.levelCount(); ++i) {
        std::string name = "level_" + std::to_string(i + 1);
        auto* button = getChild<runtime::MovieClip>(name);
        if (!button) {
            runtime::log("timeline shell: " + GameObj::_qloGameId + ": " + std::string(SYMBOL) + " " + name +
                         ": no level button; skipped");
            continue;
        }
        // The size test comes first: with 3 entries, level 4 (i = 3) counts as locked instead of
        // reading past the end.
        bool open = static_cast<std::size_t>(i) < GameObj::_levelCompleted.size() &&
                    GameObj::_levelCompleted[static_cast<std::size_t>(i)];
        if (open) {
            button->gotoAndStop(1);
            button->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                                     runtime::listen(this, &QLOLevelSelect::onLevel));
        } else {
            button->gotoAndStop(2);
            button->setMouseEnabled(false);
            button->setMouseChildren(false);
        }
    }
}

void QLOLevelSelect::onLevel(runtime::TouchEvent& event) {
    // "level_12" gives 12, from the digits after the last underscore; a name without an underscore
    // or without digits there is ignored.
    std::string_view name = buttonName(event);
    auto underscore = name.rfind('_');
    int level = 0;
    if (underscore == std::string_view::npos ||
        std::from_chars(name.data() + underscore + 1, name.data() + name.size(), level).ec != std::errc())
        return;
    DocumentClass::cameFrom = "Level Selection";
    // Last: the document takes this overlay away.
    if (auto* doc = document()) doc->levelSelectBtnHandler(level);
}

}  // namespace timeline_shell
