#include "games/quessa/win_screen.h"

#include "games/module/game_module.h"
#include "games/quessa/main.h"

namespace quessa {

namespace req = games::requests;

void WinScreen::initialize() {
    EndScreen::initialize();
    auto main = std::dynamic_pointer_cast<Main>(flowMain());
    if (!main) return;
    auto* art = showArt("WinScreenUI");
    setText("go_txt", main->text('D'));
    setText("rateus_btn.ru_txt", main->text('E'));
    auto* self = static_cast<EndScreen*>(this);
    onTap("playagain_btn", runtime::listen(self, &WinScreen::onPlayAgain));
    onTap("levelSelect_btn", runtime::listen(self, &WinScreen::onSelect));
    int level = main->currentLevel();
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
    request(req::CHECKINTERSTITIAL);
    request(req::SHOWYOYO);
    request(req::SHOWBANNER);
    playMenuMusic();
    main->logEvent("End Screen");
    main->logEvent(main->levelEventName("Win"));
}

}  // namespace quessa
