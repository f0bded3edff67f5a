/*
 * Carries out a win and then routes the player onward. init unlocks the next level before it wires
 * the buttons, sends the requests and logs the win; it also keeps the level in _level, which
 * onButton needs to tell home from next.
 */
#include "games/timeline_shell/qlo_level_win.h"

#include <string>

#include "games/module/game_module.h"
#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/game_obj.h"
#include "runtime/core/log.h"

namespace timeline_shell {

QLOLevelWin::QLOLevelWin(const ShellConfig& config) : ShellOverlay(config) {
    setName(SYMBOL);
    addFrameScript(1, [this] { stop(); });
}

void QLOLevelWin::init(double score, int level) {
    (void)score;
    const ShellConfig& c = config();
    _level = level;
    openEndScreen('D');

    auto* doc = document();
    if (c.unlocksNextLevel) {
        gotoAndStop(1);
        // Entry `level` is the next level's: winning level 1 unlocks level 2.
        if (!c.isLastLevel(level)) {
            // With firstLevel 3, winning level 3 gives 1, the second entry. The range check below
            // guards against a level under firstLevel and an array with too few entries.
            int next = level + 1 - c.firstLevel;
            if (next >= 1 && next < static_cast<int>(GameObj::_levelCompleted.size()))
                GameObj::_levelCompleted[static_cast<std::size_t>(next)] = true;
            else
                runtime::log("timeline shell: " + GameObj::_qloGameId + ": level win: level " +
                             std::to_string(level) + " has no next level to unlock; nothing unlocked");
        }
        // Also reached after a win of the last level, when no entry was changed.
        if (doc) doc->flushStore();
    }

    wireEndScreenButtons(runtime::listen(this, &QLOLevelWin::onButton), true);
    bool achieved = c.isLastLevel(level);
    // This test and the one after the requests exclude each other, so the achievement is handed
    // over at most once per win.
    if (achieved && c.achievementBeforeRequests && doc) doc->unlockAchievement(c.achievement);
    sendOpeningRequests();
    if (achieved && !c.achievementBeforeRequests && doc) doc->unlockAchievement(c.achievement);
    logEndScreen("Win", level);
}

void QLOLevelWin::onButton(runtime::TouchEvent& event) {
    using namespace games::requests;
    std::string_view name = buttonName(event);
    if (name != "next_btn") return onEndScreenButton(name, false);
    // The hub unloads the whole module on "HOME"; nothing may follow it.
    if (config().isLastLevel(_level)) return request(HOME);
    if (config().hasLevelSelect) DocumentClass::cameFrom = "End Screen";
    request(HIDEYOYO);
    if (auto* doc = document()) doc->qloSkipLevel();
}

}  // namespace timeline_shell
