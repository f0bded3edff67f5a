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
    using namespace games::requests;
    const ShellConfig& c = config();
    _level = level;
    playMusic();
    setText("go_txt", DocumentClass::levelText('D'));
    setText("rateus_btn.ru_txt", DocumentClass::levelText('E'));

    auto* doc = document();
    if (c.unlocksNextLevel) {
        gotoAndStop(1);
        // Entry `level` is the next level's: winning level 1 unlocks level 2.
        if (!c.isLastLevel(level)) {
            int next = level + 1 - c.firstLevel;
            if (next >= 1 && next < static_cast<int>(GameObj::_levelCompleted.size()))
                GameObj::_levelCompleted[static_cast<std::size_t>(next)] = true;
            else
                runtime::log("timeline shell: " + GameObj::_qloGameId + ": level win: level " +
                             std::to_string(level) + " has no next level to unlock; nothing unlocked");
        }
        if (doc) doc->flushStore();
    }

    auto tap = runtime::listen(this, &QLOLevelWin::onButton);
    wire(c.playAgainButton, tap);
    if (c.hasLevelSelect) wire("select_btn", tap);
    wire("next_btn", tap);
    wire("moregames_btn", tap);
    wire("rateus_btn", tap);
    wire("ach_btn", tap);

    bool achieved = c.isLastLevel(level);
    if (achieved && c.achievementBeforeRequests && doc) doc->unlockAchievement(c.achievement);
    request(CHECKINTERSTITIAL);
    request(SHOWYOYO);
    request(SHOWBANNER);
    if (achieved && !c.achievementBeforeRequests && doc) doc->unlockAchievement(c.achievement);

    logEndScreen("Win", level);
}

void QLOLevelWin::onButton(runtime::TouchEvent& event) {
    using namespace games::requests;
    std::string_view name = buttonName(event);
    const ShellConfig& c = config();
    if (name == c.playAgainButton) {
        if (c.hasLevelSelect) DocumentClass::cameFrom = "End Screen";
        request(HIDEYOYO);
        // Last: the document takes this overlay away.
        if (auto* doc = document()) doc->qloGameOver(false);
    } else if (name == "next_btn") {
        // The hub unloads the whole module on "HOME"; nothing may follow it.
        if (c.isLastLevel(_level)) return request(HOME);
        if (c.hasLevelSelect) DocumentClass::cameFrom = "End Screen";
        request(HIDEYOYO);
        if (auto* doc = document()) doc->qloSkipLevel();
    } else if (name == "select_btn") {
        request(HIDEYOYO);
        if (auto* doc = document()) doc->qloLevelSelect();
    } else if (name == "moregames_btn") {
        request(SHOWMOREGAMES);
    } else if (name == "rateus_btn") {
        request(RATEUS);
    } else if (name == "ach_btn") {
        request(ACHIEVEMENTS);
    }
}

}  // namespace timeline_shell
