/*
 * Builds the play screen and the two end screens on the common flow. GameScreen creates the level
 * that LEVEL selects and turns its end event into a change to the win or lose screen. WinScreen
 * unlocks the next level or the achievement, then its next button either advances LEVEL and
 * returns to play or goes home. Each initialize runs its base first and stops there when flowMain
 * gives nothing.
 */
#include "games/wuzzel/screens.h"

#include <string>

#include "games/common/flow_main.h"
#include "games/module/game_module.h"
#include "games/wuzzel/game_event.h"
#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"

namespace wuzzel {

namespace req = games::requests;
using Screen = common::FlowMain::Screen;

// GameScreen

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    const auto& vars = main->vars();
    // LEVEL counts from 0 and the names from 1: LEVEL 1 creates "Level2" and plays "Level_2".
    std::string n = std::to_string(vars.LEVEL + 1);
    auto level = main->library().create("Level" + n);
    if (level) {
        setUI(level);
    } else {
        runtime::log("wuzzel: " + main->library().fileName() + ": Level" + n +
                     ": cannot be made; no level shown");
    }
    main->logEvent(main->levelEventName("Start"), {{"Source", vars.INGAME_FROM}});
    main->logEvent("Start Screen");
    if (level) {
        // Listens on the level itself because its end events do not bubble up to the screen.
        addListener(level.get(), GameEvent::GAME_WIN, runtime::listen(this, &GameScreen::onWin));
        addListener(level.get(), GameEvent::GAME_LOSE, runtime::listen(this, &GameScreen::onLose));
    }
    request(req::SHOWMINIBANNER);
    kit::SoundManager::callBack().playSound("Level_" + n);
}

void GameScreen::onWin() {
    if (auto main = flowMain()) main->show(Screen::Win);
}

void GameScreen::onLose() {
    if (auto main = flowMain()) main->show(Screen::Lose);
}

// WinScreen

void WinScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    auto* art = showEndArt("WinScreenUI", 'D');
    listenToEndButtons(true, false);
    auto& vars = main->vars();
    // With two levels, LEVEL 0 passes (0 < 1) and unlocks level 1; LEVEL 1 is the last, so it
    // earns the achievement and its next button leads home.
    if (static_cast<int>(vars.LEVEL) < main->def().maxLevels - 1) {
        main->unlock(static_cast<int>(vars.LEVEL) + 1);
        onTap("next_btn", runtime::listen(this, &WinScreen::onNext));
        if (art) art->gotoAndStop(1);
    } else {
        onTap("next_btn", runtime::listen(this, &WinScreen::onHome));
        main->unlockAchievement(main->def().achievement);
    }
    playMenuMusic();
    // Follows the unlocking so that whatever it stored is part of this flush.
    main->flushStore();
    requestEndAdverts();
    // The second half of the end buttons, held back until the adverts have been requested;
    // LoseScreen connects both halves in one call.
    listenToEndButtons(false, true);
    main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Win"));
}

void WinScreen::onNext() {
    auto main = flowMain();
    if (!main) return;
    // Both variables must be set before the Game screen is shown, since its initialize reads LEVEL
    // to choose the level and INGAME_FROM for the start event.
    main->vars().LEVEL += 1;
    main->vars().INGAME_FROM = common::GameVariables::FROM_END_SCREEN;
    request(req::HIDEYOYO);
    main->show(Screen::Game);
}

// The hub unloads the whole module while this runs; nothing may follow.
void WinScreen::onHome() {
    request(req::HOME);
}

// LoseScreen

void LoseScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    playMenuMusic();
    showEndArt("LoseScreenUI", 'F');
    listenToEndButtons(true, true);
    requestEndAdverts();
    main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Lose"));
}

}  // namespace wuzzel
