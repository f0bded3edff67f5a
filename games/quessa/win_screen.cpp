/*
 * Sets up the level-complete screen: art and taps first, then the unlock or the achievement, and
 * last the adverts, music and log events.
 */
#include "games/quessa/win_screen.h"

#include "games/quessa/main.h"

namespace quessa {

void WinScreen::initialize() {
    EndScreen::initialize();
    auto main = std::dynamic_pointer_cast<Main>(flowMain());
    // Without Quessa's own Main as the flow, the screen stays empty.
    if (!main) return;
    auto* art = showEndArt("WinScreenUI", 'D');
    auto* self = static_cast<EndScreen*>(this);
    onTap("playagain_btn", runtime::listen(self, &WinScreen::onPlayAgain));
    onTap("levelSelect_btn", runtime::listen(self, &WinScreen::onSelect));
    int level = main->currentLevel();
    // Levels count from 0: with seven, 0 to 5 unlock the next one and 6 takes the else branch,
    // where nextLevel_btn leads home.
    if (level < main->def().maxLevels - 1) {
        onTap("nextLevel_btn", runtime::listen(self, &WinScreen::onNext));
        if (art) art->gotoAndStop(1);
        main->unlock(level + 1);
        main->flushStore();
    } else {
        if (art) art->gotoAndStop(2);
        main->unlockAchievement(main->def().achievement);
        onTap("nextLevel_btn", runtime::listen(self, &WinScreen::onHome));
    }
    listenToEndButtons(false, true);
    requestEndAdverts();
    playMenuMusic();
    main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Win"));
}

}  // namespace quessa
