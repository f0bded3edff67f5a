/*
 * Runs a round from play to result: GameScreen makes the level clip, shows it and waits for its
 * won or lost event, then logs the outcome and asks the flow for the matching screen. WinScreen
 * unlocks what the win earned and writes the store; LoseScreen does neither. Without a flow main
 * the screens stop after the base set-up.
 */
#include "games/fendrak/fendrak_screens.h"

#include "games/common/main_level.h"
#include "games/fendrak/main.h"
#include "games/module/game_module.h"
#include "kit/utils/sound_manager.h"

namespace fendrak {

namespace req = games::requests;
using Screen = common::FlowMain::Screen;

void GameScreen::initialize() {
    FlowScreen::initialize();
    auto main = std::dynamic_pointer_cast<Main>(flowMain());
    if (!main) return;
    _level = main->createLevel();
    if (_level) setUI(_level);
    main->logEvent(main->levelEventName("Start"), {{"Source", main->vars().INGAME_FROM}});
    main->logEvent("Start Screen");
    // Only a level that was made can be listened to; the music and banner follow either way.
    if (_level) {
        addListener(_level.get(), common::MainLevel::LEVEL_WON, runtime::listen(this, &GameScreen::onWon));
        addListener(_level.get(), LEVEL_LOSE, runtime::listen(this, &GameScreen::onLost));
    }
    kit::SoundManager::callBack().playSound(std::string(main->def().levelMusicPrefix) +
                                            std::to_string(main->currentLevel()));
    request(req::SHOWMINIBANNER);
}

void GameScreen::onWon() {
    auto main = flowMain();
    if (!main) return;
    main->logEvent(main->levelEventName("Win"));
    main->show(Screen::Win);
}

void GameScreen::onLost() {
    auto main = flowMain();
    if (!main) return;
    main->logEvent(main->levelEventName("Lose"));
    main->show(Screen::Lose);
}

void WinScreen::initialize() {
    EndScreen::initialize();
    auto main = std::dynamic_pointer_cast<Main>(flowMain());
    if (!main) return;
    auto* art = showEndArt("WinScreenUI", 'D');
    // The handlers are inherited, so the object pointer is cast to the base to agree with their
    // type.
    auto* self = static_cast<EndScreen*>(this);
    onTap("playagain_btn", runtime::listen(self, &WinScreen::onPlayAgain));
    onTap("select_btn", runtime::listen(self, &WinScreen::onSelect));
    int level = main->currentLevel();
    // Levels count from 0: of three, 0 and 1 unlock the level after them, while 2 earns the
    // achievement and sends next_btn home.
    if (level < main->def().maxLevels - 1) {
        main->unlock(level + 1);
        onTap("next_btn", runtime::listen(self, &WinScreen::onNext));
        if (art) art->gotoAndStop(1);
    } else {
        main->unlockAchievement(main->def().achievement);
        onTap("next_btn", runtime::listen(self, &WinScreen::onHome));
    }
    playMenuMusic();
    // Comes after the unlock so that the write includes it.
    main->flushStore();
    listenToEndButtons(false, true);
    requestEndAdverts();
    main->logEvent("End Screen");
}

void LoseScreen::initialize() {
    EndScreen::initialize();
    auto main = flowMain();
    if (!main) return;
    showEndArt("LoseScreenUI", 'F');
    listenToEndButtons(true, false);
    playMenuMusic();
    listenToEndButtons(false, true);
    requestEndAdverts();
    main->logEvent("End Screen");
}

}  // namespace fendrak
